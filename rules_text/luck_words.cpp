#include "luck_words.h"

#include <cmath>

#include "rules_text.h"

namespace velmoran {

QString LuckPercent(double share, const QLocale& locale)
{
    // A sum of every end lacks its last units in the last place: that is still every battle.
    if (share > 1 - 1e-12)
        share = 1;
    const double percent = 100 * share;
    int decimals = 2;
    // An exact tail far out needs its digits: never round a chance to nothing or to certainty.
    const auto misleads = [&](int d) {
        const double scale = std::pow(10.0, d);
        const double shown = std::round(percent * scale) / scale;
        return (share > 0 && shown == 0) || (share < 1 && shown >= 100);
    };
    while (decimals < 10 && misleads(decimals))
        ++decimals;
    if (misleads(decimals) && share > 0 && share < 0.5)
        return RulesText::tr("%1 %").arg(locale.toString(percent, 'g', 3));
    return RulesText::tr("%1 %").arg(locale.toString(percent, 'f', decimals));
}

LuckWords LuckInWords(const EndNamed& end, double atMostAsGood, double atLeastAsGood, const QLocale& locale)
{
    const bool chain = end.of > 1;
    const QString named =
        chain ? RulesText::tr("Territories taken: %1 of %2; armies left: attacker %3, defender %4.")
                    .arg(locale.toString(end.territories), locale.toString(end.of), locale.toString(end.attackerLeft),
                         locale.toString(end.defenderLeft))
              : RulesText::tr("Armies left: attacker %1, defender %2.")
                    .arg(locale.toString(end.attackerLeft), locale.toString(end.defenderLeft));
    const QString worse = LuckPercent(atMostAsGood, locale);
    const QString better = LuckPercent(atLeastAsGood, locale);
    if (chain)
        return {named, RulesText::tr("%1 of attacks go this badly or worse.").arg(worse),
                RulesText::tr("%1 of attacks go this well or better.").arg(better)};
    return {named, RulesText::tr("%1 of battles go this badly or worse.").arg(worse),
            RulesText::tr("%1 of battles go this well or better.").arg(better)};
}

}  // namespace velmoran
