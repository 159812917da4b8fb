#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "exact_answers.h"
#include "run_model.h"
#include "pictures.h"
#include "simulated_battles.h"

namespace velmoran {

// One figure of the window: what it shows and what a screen reader or the clipboard adds.
struct ShownFigure {
    QString name;   // "Chance to win"
    QString value;  // "61.2 %" or "61.2 % (simulated 61.0 %, 95 %: 60.8 % to 61.2 %)"
};

// The whole-battle window's figures, formatted from the core's answers; no arithmetic here
// beyond choosing what to show.
struct BattleReport {
    ShownFigure win;  // to win, or for a chain to take everything
    ShownFigure attackerLeft, defenderLeft, throws;
    QList<ShownFigure> territories;  // a chain's chance to take each
    QList<ShownFigure> goal;         // the answer, its chance, and the chance with one fewer
    QString note;                    // when exact figures are missing, why

    // The settings and figures as lines of text, as the command line writes them.
    QStringList Lines(const BattleQuestion& question, const QLocale& locale) const;
};

class BattleReports {
    Q_DECLARE_TR_FUNCTIONS(velmoran::BattleReports)

public:
    // simulated: only when it ran the answer's own question.
    static BattleReport Make(const ExactAnswer& answer, const SimulatedTallies* simulated, const QLocale& locale);
    static QString Settings(const BattleQuestion& question, const QLocale& locale);
    static plots::Picture Picture(const ExactAnswer& answer, const SimulatedTallies* simulated);
    // A results window's outcome bars, as --plot draws them.
    static plots::ThrowOutcomes Outcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies);
};

}  // namespace velmoran
