#pragma once

#include <QCoreApplication>

namespace velmoran::cli {

// Every text the command line shows a user is translated in this one context.
class CliText {
    Q_DECLARE_TR_FUNCTIONS(velmoran::cli)
};

}  // namespace velmoran::cli
