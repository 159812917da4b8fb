#include "picture_text.h"

#include <QLocale>

#include "plot_text.h"

namespace velmoran::plots {

QString Number(std::int64_t value) { return QLocale::system().toString(qlonglong(value)); }

QString Ties(bool advantage)
{
    return advantage ? PlotText::tr("a tie costs the attacker") : PlotText::tr("a tie costs nobody");
}

QString Ties(const DiceSetup& dice)
{
    if (dice.PlainDice())
        return Ties(dice.advantage);
    const auto side = [](std::int32_t faces, mMain::DieBonus bonus) {
        //: A side's dice by their faces: d8 is an eight-sided die.
        const QString die = PlotText::tr("d%1").arg(faces);
        switch (bonus) {
        case mMain::DieBonus::High: return PlotText::tr("%1, +1 on the highest").arg(die);
        case mMain::DieBonus::All: return PlotText::tr("%1, +1 on every die").arg(die);
        case mMain::DieBonus::None: break;
        }
        return die;
    };
    //: %1 who a tie costs, %2 and %3 the attacker's and the defender's dice (as "d8, +1 on the highest").
    return PlotText::tr("%1; attacker %2; defender %3")
        .arg(Ties(dice.advantage), side(dice.attackerFaces, dice.attackerBonus),
             side(dice.defenderFaces, dice.defenderBonus));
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
