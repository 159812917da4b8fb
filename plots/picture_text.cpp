#include "picture_text.h"

#include <QLocale>

#include "plot_text.h"
#include "rules_text.h"

namespace velmoran::plots {

QString Number(std::int64_t value) { return QLocale::system().toString(qlonglong(value)); }

QString Ties(const DiceSetup& dice)
{
    const RulesWords words = RulesInWords(dice.Rules(), QLocale::system());
    QString text = words.ties;
    for (const QString& part : {words.sides, words.choiceShort})
        if (!part.isEmpty())
            text = PlotText::tr("%1; %2").arg(text, part);
    return text;
}

QString Runs(const RunSetup& run, const QString& perBattle)
{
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
    return PlotText::tr("%1 %").arg(QLocale::system().toString(share * 100, 'f', decimals));
}

QString DiceLimits(const DiceSetup& dice)
{
    return PlotText::tr("At most %1 against %2 dice; %3")
        .arg(Number(dice.attacker), Number(dice.defender), Ties(dice));
}

}  // namespace velmoran::plots
