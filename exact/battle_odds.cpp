#include "battle_odds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "compensated_sum.h"
#include "level_band.h"

namespace mMain {

namespace {

std::int64_t EndKey(std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    return std::int64_t{attackerLeft} << 32 | defenderLeft;
}

// The share of the work done after so many of all the levels: a level's band spreads as the
// square root of the levels above it, so the states so far grow as their power 1.5.
double LevelsShare(std::int32_t done, std::int32_t levels)
{
    const double share = static_cast<double>(done) / static_cast<double>(std::max(levels, 1));
    return share * std::sqrt(share);
}

}  // namespace

// The states are worked through level by level, a level being the attacker's plus the
// defender's armies: every throw that changes something lowers it, by up to the pairs, so each
// state is finished once the levels above it are, and only the levels that a throw from the
// current one reaches are kept. A state's probability is that of ever reaching it; it passes on
// to the states its throw leads to, or to an end. Where both sides throw all their dice and no
// outcome ends the battle, every state has the same step, in a straight loop over the level.
std::optional<ExactBattle> ExactWholeBattle(const WholeBattleSettings& settings, const ExactWork& work)
{
    const RunSettings& dice = settings.dice;
    CheckWholeBattle(settings);
    const std::int32_t mostPairs = MostPairs(dice, settings.attackerArmies, settings.defenderArmies);
    if (mostPairs > kMaxOutcomePairs)
        return std::nullopt;

    const std::int32_t stop = settings.stopAt;
    const auto levels = static_cast<std::size_t>(mostPairs) + 1;
    std::vector<Band> ring(levels);
    const auto bandOf = [&](std::int32_t level) -> Band& { return ring[static_cast<std::size_t>(level) % levels]; };
    const std::int32_t top = settings.attackerArmies + settings.defenderArmies;
    bandOf(top).Cover(settings.attackerArmies, settings.attackerArmies);
    *bandOf(top).At(settings.attackerArmies) = 1;

    Steps steps(dice);
    // The states with every die thrown and no end within reach of a throw.
    const std::int32_t fullPairs = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    const Step* full = fullPairs <= kMaxOutcomePairs
                           ? &steps.At(dice.lngAttackerDice, dice.lngDefenderDice)
                           : nullptr;
    const std::int32_t fullLow = std::max(dice.lngAttackerDice, stop + 1 + fullPairs);
    const std::int32_t fullDefenderLow = std::max(dice.lngDefenderDice, fullPairs + 1);

    // The full step's outcomes by the level they lead to.
    std::map<std::int32_t, std::vector<Outcome>> fullByDown;
    if (full)
        for (const Outcome& o : full->outcomes)
            fullByDown[o.attackerLost + o.defenderLost].push_back(o);

    std::unordered_map<std::int64_t, double> ends;
    CompensatedSum throws;
    CompensatedSum dropped;
    // The lowest level with a state left: the attacker above the stop, the defender above 0.
    for (std::int32_t level = top; level >= stop + 2; --level) {
        work.Check();
        work.Report(LevelsShare(top - level, top - stop - 1));
        Band& band = bandOf(level);
        if (band.Empty())
            continue;
        dropped.Add(band.TrimNegligible());
        if (band.Empty())
            continue;
        // The states in low..high take the straight loop; none without a full step.
        std::int32_t low = std::max(band.First(), fullLow);
        std::int32_t high = std::min(band.Last(), level - fullDefenderLow);
        if (!full || low > high) {
            low = band.Last() + 1;
            high = band.Last();
        }
        // Room in the levels the throws reach, and only in those: with the advantage every
        // throw of full dice costs both sides as many armies, and the levels between stay empty.
        std::uint32_t downs = low <= high ? full->downs : 0;
        for (std::int32_t attacker = band.First(); attacker <= band.Last(); ++attacker) {
            if (attacker == low)
                attacker = high + 1;
            if (attacker <= band.Last() && *band.At(attacker) != 0)
                downs |= steps.At(attacker, level - attacker).downs;
        }
        for (std::int32_t down = 1; down <= mostPairs && level - down >= stop + 2; ++down) {
            const std::int32_t from = std::max(band.First() - down, stop + 1);
            const std::int32_t to = std::min(band.Last(), level - down - 1);
            if ((downs >> down & 1U) != 0 && from <= to)
                bandOf(level - down).Cover(from, to);
        }

        double levelThrows = 0;
        const auto general = [&](std::int32_t attacker) {
            const double reached = *band.At(attacker);
            if (reached == 0)
                return;
            const std::int32_t defender = level - attacker;
            const Step& step = steps.At(attacker, defender);
            levelThrows += reached * step.throws;
            for (const Outcome& o : step.outcomes) {
                const std::int32_t attackerLeft = attacker - o.attackerLost;
                const std::int32_t defenderLeft = defender - o.defenderLost;
                const double p = reached * o.probability;
                if (defenderLeft == 0 || attackerLeft <= stop)
                    ends[EndKey(attackerLeft, defenderLeft)] += p;
                else
                    *bandOf(attackerLeft + defenderLeft).At(attackerLeft) += p;
            }
        };
        for (std::int32_t attacker = band.First(); attacker < low; ++attacker)
            general(attacker);
        if (low <= high) {
            const double* from = band.At(low);
            const auto count = static_cast<std::size_t>(high - low + 1);
            levelThrows += SumOf(from, count) * full->throws;
            for (const auto& [down, outcomes] : fullByDown)
                PassOn(from, low, high, outcomes, bandOf(level - down));
        }
        for (std::int32_t attacker = high + 1; attacker <= band.Last(); ++attacker)
            general(attacker);
        throws.Add(levelThrows);
        band.Clear();
    }

    ExactBattle battle;
    battle.ends.reserve(ends.size());
    for (const auto& [key, p] : ends)
        battle.ends.push_back({static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffff), p});
    std::sort(battle.ends.begin(), battle.ends.end(), [](const BattleEnd& x, const BattleEnd& y) {
        const bool xWins = x.defenderLeft == 0;
        const bool yWins = y.defenderLeft == 0;
        if (xWins != yWins)
            return yWins;
        if (x.defenderLeft != y.defenderLeft)
            return x.defenderLeft > y.defenderLeft;
        return x.attackerLeft < y.attackerLeft;
    });
    CompensatedSum total;
    CompensatedSum wins;
    CompensatedSum attackerLeft;
    CompensatedSum defenderLeft;
    for (const BattleEnd& end : battle.ends) {
        total.Add(end.probability);
        if (end.defenderLeft == 0)
            wins.Add(end.probability);
        attackerLeft.Add(end.probability * end.attackerLeft);
        defenderLeft.Add(end.probability * end.defenderLeft);
    }
    battle.odds = {wins.Value(), attackerLeft.Value(), defenderLeft.Value(), throws.Value()};
    battle.totalError = std::abs(1 - total.Value());
    battle.dropped = dropped.Value();
    work.Report(1);
    return battle;
}


}  // namespace mMain
