#pragma once

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "battle_answers.h"
#include "battle_report.h"

namespace velmoran {

// One decision of the attacker's plan over a tree, in words for the Plan tab.
struct PlanLine {
    QString chance;     // "83.20 %": the chance the attack comes to it
    QString where;      // "home", "#1 (3)"
    QString toTake;     // the territories still to be taken from there
    QString armies;     // the armies there, or left after the conquest
    QString plan;       // "attack #2 (2) next", "move 5 into #2 (2), keep 3 here"
};

// A tree's figures under the attacker's best plan, and the plan itself, formatted from the core's
// answer.
class TreeReports {
    Q_DECLARE_TR_FUNCTIONS(velmoran::TreeReports)

public:
    static BattleReport Make(const ExactAnswer& answer, const QLocale& locale);
    static QList<PlanLine> Plan(const ExactAnswer& answer, const QLocale& locale);
};

}  // namespace velmoran
