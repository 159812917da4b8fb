#pragma once

#include <QCoreApplication>

namespace velmoran::plots {

// Every text the pictures show is translated in this one context.
class PlotText {
    Q_DECLARE_TR_FUNCTIONS(velmoran::plots)
};

}  // namespace velmoran::plots
