/*
 * Lists a card's attacker dice patterns and writes one as text. CardPatterns walks the
 * AttackPatterns numbering for the attacker's faces and the card's pattern dice, and PatternText
 * joins the faces with hyphens, so {6, 4, 1} gives "6-4-1".
 */
#include "card_record.h"

#include <QStringList>

#include "attack_patterns.h"

namespace velmoran::cli {

std::vector<std::vector<std::int32_t>> CardPatterns(const CardRecord& record)
{
    std::vector<std::vector<std::int32_t>> patterns;
    // A pattern dice count below 1 gives no patterns.
    if (record.card.patternDice < 1)
        return patterns;
    const mMain::AttackPatterns numbering(record.settings.dice.attackerFaces, record.card.patternDice);
    for (std::int32_t p = 0; p < numbering.Count(); ++p)
        patterns.push_back(numbering.Dice(p));
    return patterns;
}

QString PatternText(const std::vector<std::int32_t>& faces)
{
    QStringList each;
    for (const std::int32_t face : faces)
        each << QString::number(face);
    return each.join(QLatin1Char('-'));
}

}  // namespace velmoran::cli
