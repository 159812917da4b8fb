#include "battle_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>

#include "battle_steps.h"
#include "compensated_sum.h"
#include "level_band.h"

namespace mMain {

namespace {

// The share of a pass done after so many of all its levels: a level's band spreads as the square
// root of the levels above it, so the states so far grow as their power 1.5.
double LevelsShare(std::int32_t done, double levels)
{
    const double share = std::min(1.0, static_cast<double>(done) / levels);
    return share * std::sqrt(share);
}

}  // namespace

// The states are worked through level by level, a level being the attacker's plus the
// defender's armies: every throw that changes something lowers it, by up to the pairs, so each
// state is finished once the levels above it are, and only the levels that a throw from the
// current one reaches are kept. A state's probability is that of ever reaching it; it passes on
// to the states its throw leads to, or to an end. Where both sides throw all their dice and no
// outcome ends the battle, every state has the same step, in a straight loop over the level.
PassEnds LevelPass(const RunSettings& dice, std::int32_t stop, std::int32_t firstAttacker,
                   const std::vector<double>& start, std::int32_t defender, const ExactWork& work, PassShare share,
                   TerritoryPlay play, const std::vector<LevelSeed>& seeds)
{
    PassEnds result;
    const auto startCount = static_cast<std::int32_t>(start.size());
    const std::int32_t lastAttacker = firstAttacker + startCount - 1;
    result.fewest = lastAttacker;
    if (start.empty())
        return result;
    const std::int32_t mostPairs = MostPairs(dice, lastAttacker, defender);
    const auto levels = static_cast<std::size_t>(mostPairs) + 1;
    std::vector<Band> ring(levels);
    const auto bandOf = [&](std::int32_t level) -> Band& { return ring[static_cast<std::size_t>(level) % levels]; };

    Steps steps(dice, play);
    // The states with every die thrown and no end within reach of a throw; under a play the
    // choices differ from state to state, and none share one step.
    const std::int32_t fullPairs = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    const Step* full = fullPairs <= kMaxOutcomePairs && play.steps == nullptr
                           ? &steps.At(dice.lngAttackerDice, dice.lngDefenderDice)
                           : nullptr;
    const std::int32_t fullLow = std::max(dice.lngAttackerDice, stop + 1 + fullPairs);
    const std::int32_t fullDefenderLow = std::max(dice.lngDefenderDice, fullPairs + 1);

    // The full step's outcomes by the level they lead to.
    std::map<std::int32_t, std::vector<Outcome>> fullByDown;
    if (full)
        for (const Outcome& o : full->outcomes)
            fullByDown[o.attackerLost + o.defenderLost].push_back(o);

    CompensatedSum throws;
    CompensatedSum dropped;
    Band wins;  // grows to fewer armies as throws reach them, in room kept
    const std::int32_t top = lastAttacker + defender;
    const double allLevels = std::max(1, top - stop - 1);
    // Seeds enter as the pass reaches their levels, highest first.
    std::vector<const LevelSeed*> waiting;
    for (const LevelSeed& seed : seeds)
        if (!seed.reached.empty())
            waiting.push_back(&seed);
    std::sort(waiting.begin(), waiting.end(),
              [](const LevelSeed* x, const LevelSeed* y) { return x->level < y->level; });
    const std::int32_t firstLevel = seeds.empty() ? top : waiting.empty() ? stop + 1 : waiting.back()->level;
    // The lowest level with a state left: the attacker above the stop, the defender above 0.
    for (std::int32_t level = firstLevel; level >= stop + 2; --level) {
        work.Check();
        if ((level & 1023) == 0)
            work.Report(share.done + share.share * LevelsShare(top - level, allLevels));
        while (!waiting.empty() && waiting.back()->level == level) {
            const LevelSeed& seed = *waiting.back();
            const std::int32_t last = seed.firstAttacker + static_cast<std::int32_t>(seed.reached.size()) - 1;
            Band& seeded = bandOf(level);
            seeded.Cover(seed.firstAttacker, last);
            double* to = seeded.At(seed.firstAttacker);
            for (const double p : seed.reached)
                *to++ += p;
            waiting.pop_back();
        }
        if (const std::int32_t starting = level - defender;
            seeds.empty() && starting >= firstAttacker && starting <= lastAttacker) {
            if (const double p = start[static_cast<std::size_t>(starting - firstAttacker)]; p != 0) {
                bandOf(level).Cover(starting, starting);
                *bandOf(level).At(starting) += p;
            }
        }
        Band& band = bandOf(level);
        if (band.Empty()) {
            // Far above every end, once the last start is in and every band empty, nothing is left.
            if ((level - defender < firstAttacker || !seeds.empty()) &&
                std::all_of(ring.begin(), ring.end(), [](const Band& b) { return b.Empty(); })) {
                if (waiting.empty())
                    break;
                level = waiting.back()->level + 1;  // nothing in between
            }
            continue;
        }
        dropped.Add(band.TrimNegligible());
        if (band.Empty())
            continue;
        result.fewest = std::min(result.fewest, band.First());
        // The states in low..high take the straight loop; none without a full step.
        std::int32_t low = std::max(band.First(), fullLow);
        std::int32_t high = std::min(band.Last(), level - fullDefenderLow);
        if (!full || low > high) {
            low = band.Last() + 1;
            high = band.Last();
        }
        // Room in the levels the throws reach, and only in those: where a tie costs someone every
        // throw of full dice costs as many armies in all, and the levels between stay empty.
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
            const std::int32_t defenderNow = level - attacker;
            const Step& step = steps.At(attacker, defenderNow);
            levelThrows += reached * step.throws;
            for (const Outcome& o : step.outcomes) {
                const std::int32_t attackerLeft = attacker - o.attackerLost;
                const std::int32_t defenderLeft = defenderNow - o.defenderLost;
                const double p = reached * o.probability;
                if (defenderLeft == 0) {
                    wins.Cover(attackerLeft, attackerLeft);
                    *wins.At(attackerLeft) += p;
                } else if (attackerLeft <= stop) {
                    result.stops[EndKey(attackerLeft, defenderLeft)] += p;
                } else {
                    *bandOf(attackerLeft + defenderLeft).At(attackerLeft) += p;
                }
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
    work.Report(share.done + share.share);
    if (!wins.Empty()) {
        result.winsFirst = wins.First();
        result.wins.assign(wins.At(wins.First()), wins.At(wins.Last()) + 1);
    }
    result.throws = throws.Value();
    result.dropped = dropped.Value();
    return result;
}

}  // namespace mMain
