/*
 * Reads the end a player gives, finds the exact ends of the battle or chain, and looks that end up
 * to rate its luck. ReadEndedAt parses the text, and ExactEndsOf returns the ends as a variant.
 * FindLuck matches the two, picking the territory count when the text gave none.
 */
#include "luck_record.h"

#include <string>

#include "number_text.h"
#include "whole_battle_settings.h"

namespace velmoran::records {

std::optional<EndedAt> ReadEndedAt(std::string_view text, bool chain)
{
    std::vector<std::string_view> parts;
    // Splits at every colon and keeps empty pieces: "3::1" gives three parts.
    for (std::size_t from = 0;;) {
        const std::size_t colon = text.find(':', from);
        parts.push_back(text.substr(from, colon == std::string_view::npos ? std::string_view::npos : colon - from));
        if (colon == std::string_view::npos)
            break;
        from = colon + 1;
    }
    // Two parts for a battle; a third part, the territories, only in a chain.
    if (parts.size() != 2 && !(chain && parts.size() == 3))
        return std::nullopt;
    const auto read = [](std::string_view part, std::uint64_t most) -> std::optional<std::int32_t> {
        const mMain::WholeText whole = mMain::ReadWhole(part, 0, most);
        if (whole.problem != mMain::NumberProblem::None)
            return std::nullopt;
        return std::int32_t(whole.value);
    };
    const auto attacker = read(parts[0], mMain::kMaxArmies);
    const auto defender = read(parts[1], mMain::kMaxArmies);
    if (!attacker || !defender)
        return std::nullopt;
    EndedAt end{*attacker, *defender, std::nullopt};
    if (parts.size() == 3) {
        end.territories = read(parts[2], mMain::kMaxTerritories);
        if (!end.territories)
            return std::nullopt;
    }
    return end;
}

std::optional<LuckEnds> ExactEndsOf(const mMain::ChainSettings& settings, const mMain::ExactWork& work)
{
    // A single defender count is a whole battle with battle ends; the variant alternative held
    // tells FindLuck which lookup to use.
    if (settings.defenderArmies.size() == 1) {
        if (auto battle = mMain::ExactWholeBattle(settings.FirstBattle(), work))
            return LuckEnds{std::move(battle->ends)};
    } else if (auto chain = mMain::ExactChainOdds(settings, work)) {
        return LuckEnds{std::move(chain->ends)};
    }
    return std::nullopt;
}

LuckFound FindLuck(const mMain::ChainSettings& settings, bool chain, const LuckEnds& ends, const EndedAt& at)
{
    // territories starts at 1, the count a whole battle takes.
    LuckRecord record{settings, chain, 1, at.attackerLeft, at.defenderLeft, {}};
    std::optional<mMain::EndLuck> luck;
    LuckFound found;
    if (const auto* battle = std::get_if<std::vector<mMain::BattleEnd>>(&ends)) {
        luck = mMain::BattleEndLuck(*battle, at.attackerLeft, at.defenderLeft);
    } else {
        const auto& list = std::get<std::vector<mMain::ChainEnd>>(ends);
        // Every territory count with an end of these armies is kept, so a caller can report an end
        // that fits none or several.
        found.fits = mMain::ChainEndTerritories(list, at.attackerLeft, at.defenderLeft);
        if (at.territories) {
            record.territories = *at.territories;
            luck = mMain::ChainEndLuck(list, *at.territories, at.attackerLeft, at.defenderLeft);
        } else if (found.fits.size() == 1) {
            record.territories = found.fits.front();
            luck = mMain::ChainEndLuck(list, record.territories, at.attackerLeft, at.defenderLeft);
        }
    }
    if (luck) {
        record.luck = *luck;
        found.record = record;
    } else if (at.territories) {
        found.fits.clear();  // that end, after those territories, cannot happen
    }
    return found;
}

}  // namespace velmoran::records
