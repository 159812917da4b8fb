// A whole battle's pass forward that jumps over the throws of full dice far from every end.

#include <algorithm>
#include <cstddef>

#include "battle_pass.h"
#include "battle_steps.h"
#include "throw_jump.h"

namespace mMain {

namespace {

// The seeds of the pass on from a jump's landing, from a start of `attacker` against `defender`
// armies reached with probability `reached`; nothing where some landing lies outside the region
// of full dice (then the jump went too far, and the pass goes level by level instead).
std::vector<LevelSeed> SeedsOf(const JumpLanding& jump, std::int32_t attacker, std::int32_t defender, double reached,
                               std::int32_t attackerLow, std::int32_t defenderLow)
{
    std::vector<LevelSeed> seeds;
    for (std::size_t e = 0; e < jump.landing.size(); ++e) {
        const Series& lost = jump.landing[e];
        if (lost.Empty())
            continue;
        const std::int64_t level = (jump.levels + static_cast<std::int64_t>(e)) * jump.unit;  // armies lost in all
        if (attacker - lost.Last() < attackerLow || defender - (level - lost.first) < defenderLow)
            return {};
        LevelSeed seed;
        seed.level = static_cast<std::int32_t>(attacker + defender - level);
        seed.firstAttacker = attacker - lost.Last();
        seed.reached.assign(lost.terms.rbegin(), lost.terms.rend());
        for (double& p : seed.reached)
            p *= reached;
        seeds.push_back(std::move(seed));
    }
    return seeds;
}

}  // namespace

// One start, no play: the throws of full dice away from every end are jumped over at once.
PassEnds ForwardPass(const RunSettings& dice, std::int32_t stop, std::int32_t firstAttacker,
                     const std::vector<double>& start, std::int32_t defender, const ExactWork& work, PassShare share,
                     TerritoryPlay play)
{
    const std::int32_t pairs = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    if (play.steps != nullptr || start.size() != 1 || start.front() <= 0 || pairs > kMaxOutcomePairs)
        return LevelPass(dice, stop, firstAttacker, start, defender, work, share, play);
    const Step full = MakeStep(dice);
    const std::int32_t attackerLow = std::max(dice.lngAttackerDice, stop + 1 + pairs);
    const std::int32_t defenderLow = std::max(dice.lngDefenderDice, pairs + 1);
    const std::int64_t levels = full.outcomes.empty()
                                    ? 0
                                    : SafeJump(full, std::int64_t{firstAttacker} - attackerLow,
                                               std::int64_t{defender} - defenderLow);
    if (levels == 0)
        return LevelPass(dice, stop, firstAttacker, start, defender, work, share, play);
    const JumpLanding jump = Jump(full, levels, work);
    const std::vector<LevelSeed> seeds =
        SeedsOf(jump, firstAttacker, defender, start.front(), attackerLow, defenderLow);
    if (seeds.empty())
        return LevelPass(dice, stop, firstAttacker, start, defender, work, share, play);
    PassEnds ends = LevelPass(dice, stop, firstAttacker, start, defender, work, share, play, seeds);
    ends.throws += start.front() * jump.throws;
    ends.dropped += start.front() * jump.dropped;
    return ends;
}

}  // namespace mMain
