/*
 * Turns a defender's card into the attacker's dice patterns it covers, numbered by AttackPatterns
 * so that pattern p matches cell p of every row.
 */
#include "card_record.h"


#include "attack_patterns.h"

namespace velmoran::records {

std::vector<std::vector<std::int32_t>> CardPatterns(const CardRecord& record)
{
    std::vector<std::vector<std::int32_t>> patterns;
    // A card with fewer than one pattern die has no patterns, and AttackPatterns is never built.
    if (record.card.patternDice < 1)
        return patterns;
    const mMain::AttackPatterns numbering(record.settings.dice.attackerFaces, record.card.patternDice);
    for (std::int32_t p = 0; p < numbering.Count(); ++p)
        patterns.push_back(numbering.Dice(p));
    return patterns;
}

std::string PatternText(const std::vector<std::int32_t>& faces)
{
    std::string text;
    for (const std::int32_t face : faces)
        text += (text.empty() ? "" : "-") + std::to_string(face);
    return text;
}

}  // namespace velmoran::records
