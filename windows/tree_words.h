#pragma once

#include <cstdint>

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "territory_tree.h"

namespace velmoran {

// A tree of territories said in words, for the line under the inputs and the plan's rows.
class TreeWords {
    Q_DECLARE_TR_FUNCTIONS(velmoran::TreeWords)

public:
    // "6 territories: 5, then 3 and 2 from it; 4 from home".
    static QString AsRead(const mMain::TerritoryTree& tree, const QLocale& locale);
    // A territory as the plan and the picture name it: "#2 (3)", with its own defence.
    static QString Territory(const mMain::TerritoryTree& tree, std::int32_t index, const QLocale& locale);
    // What is wrong with a tree as typed, naming the place: "an empty branch at character 3: 4(▸+2)".
    static QString Problem(const mMain::TreeText& read, const QString& typed);
};

}  // namespace velmoran
