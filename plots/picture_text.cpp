/*
 * Text helpers for the pictures' captions, built through PlotText::tr and the system locale.
 */
#include "picture_text.h"

#include <cmath>

#include <QLocale>

#include "plot_text.h"
#include "rules_text.h"

namespace velmoran::plots {

QString Number(std::int64_t value) { return QLocale::system().toString(qlonglong(value)); }

QString Ties(const DiceSetup& dice)
{
    const RulesWords words = RulesInWords(dice.Rules(), QLocale::system());
    QString text = words.ties;
    // The sides and the defender's choice are joined on with "; " only where they are not empty.
    for (const QString& part : {words.sides, words.choiceShort})
        if (!part.isEmpty())
            text = PlotText::tr("%1; %2").arg(text, part);
    return text;
}

QString Runs(const RunSetup& run, const QString& perBattle)
{
    // perBattle must hold %1 for the count; with no runs the seed is left out too.
    QString text = run.runs > 0 ? perBattle.arg(Number(run.runs)) : PlotText::tr("exact values only");
    if (run.runs > 0 && run.seed)
        text = PlotText::tr("%1, seed %2").arg(text, QString::number(*run.seed));
    return text;
}

QString Titled(const QString& title, bool partial)
{
    return partial ? PlotText::tr("%1 (partial)").arg(title) : title;
}

QString Percent(double share, int decimals)
{
    // A share that is neither none nor all is never written as 0 or 100 %: "> 99.9 %" instead.
    const QLocale locale = QLocale::system();
    const double step = std::pow(10.0, -decimals);  // in percent
    // With decimals 1, step is 0.1: a share of 0.0004 (0.04 %) reads "< 0.1 %", and 0.9996 (99.96
    // %) reads "> 99.9 %".
    if (share > 0 && share * 100 < step / 2)
        return PlotText::tr("< %1 %").arg(locale.toString(step, 'f', decimals));
    if (share < 1 && share * 100 >= 100 - step / 2)
        return PlotText::tr("> %1 %").arg(locale.toString(100 - step, 'f', decimals));
    return PlotText::tr("%1 %").arg(locale.toString(share * 100, 'f', decimals));
}

QString DiceLimits(const DiceSetup& dice)
{
    return PlotText::tr("At most %1 against %2 dice; %3")
        .arg(Number(dice.attacker), Number(dice.defender), Ties(dice));
}

}  // namespace velmoran::plots
