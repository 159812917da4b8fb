#pragma once

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "battle_answers.h"
#include "card_picture.h"
#include "pictures.h"
#include "run_model.h"

namespace velmoran {

// One row of the window's figures: what it is, the exact value, and beside it in columns of
// their own the simulated value and its 95 % interval (empty when nothing was simulated).
struct FigureRow {
    QString key;        // names the row's labels: "Win" gives lblWin, lblWinSimulated, lblWinInterval
    QString name;       // "Chance to win"
    QString exact;      // "72.40 %", or "n/a"
    QString simulated;  // "72.13 %"
    QString interval;   // "71.97 % to 72.29 %"
};

// The whole-battle window's figures, formatted from the core's answers; no arithmetic here
// beyond choosing what to show.
struct BattleReport {
    FigureRow win;              // to win, or for a chain to take everything
    QList<FigureRow> goal;      // the armies the goal needs, the chance with them and with one fewer
    QList<FigureRow> figures;   // armies left, throws, and for a chain the chance to take each territory
    QString note;               // when exact figures are missing, why

    // The settings and figures as lines of text, each figure as "name: exact (simulated s,
    // 95 %: lo to hi)".
    QStringList Lines(const BattleQuestion& question, const QLocale& locale) const;
};

class BattleReports {
    Q_DECLARE_TR_FUNCTIONS(velmoran::BattleReports)

public:
    // simulated: only when it ran the answer's own question.
    static BattleReport Make(const ExactAnswer& answer, const SimulatedTallies* simulated, const QLocale& locale);
    static QString Settings(const BattleQuestion& question, const QLocale& locale);
    // A chance as the window shows it: "72.40 %", but never "100.00 %" or "0.00 %" for one
    // that is not exactly 1 or 0: "> 99.99 %", "< 0.01 %".
    static QString Percent(const QLocale& locale, double share);
    static plots::Picture Picture(const ExactAnswer& answer, const SimulatedTallies* simulated);
    // Whether the picture has anything to draw: exact figures, or simulated battles.
    static bool HasBars(const plots::Picture& picture);
    // The defender's card of an answer under best play, as --advice --plot draws it, all but
    // its rows, which are worked out after the figures (CardFor).
    static plots::DefenderCardPicture CardPicture(const ExactAnswer& answer);
    // A file name for the picture: battle-10v8.png, chain-15v5-3-2.png.
    static QString FileName(const BattleQuestion& question);
    // A results window's outcome bars, as --plot draws them.
    static plots::ThrowOutcomes Outcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies);
};

}  // namespace velmoran
