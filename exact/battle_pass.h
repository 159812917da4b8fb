#pragma once

// The pass forward over a whole battle's states, from one start or from a mixture of starts
// (the attacker armies left over from taking the territory before, in a chain).

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battle_steps.h"
#include "exact_work.h"
#include "run_settings.h"
#include "throw_jump.h"

namespace mMain {

inline std::int64_t EndKey(std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    return std::int64_t{attackerLeft} << 32 | defenderLeft;
}

// Where a pass forward ends up.
struct PassEnds {
    std::vector<double> wins;                        // [k]: the attacker wins with winsFirst + k armies left
    std::int32_t winsFirst = 0;
    std::unordered_map<std::int64_t, double> stops;  // the attacker stopped, by EndKey(attacker, defender left)
    double throws = 0;                               // the expected throws
    double dropped = 0;                              // given up as negligible (kNegligibleState)
    std::int32_t fewest = 0;                         // the fewest attacker armies of a state thrown from
};

// The share of the work that one pass takes: it reports done + share * (its part done).
struct PassShare {
    double done = 0;
    double share = 1;
};

// Probabilities passed on to the states of one level from elsewhere, by attacker armies from
// firstAttacker on, for a pass to go on from.
struct LevelSeed {
    std::int32_t level = 0;
    std::int32_t firstAttacker = 0;
    std::vector<double> reached;
};

// A battle against `defender` armies whose attacker starts with firstAttacker + k armies with
// probability start[k]; every start above the stop, and no throw of more than kMaxOutcomePairs
// pairs within reach. Each start enters at its own level, since the pass is linear in them.
// Under a play, each state's step is that of the defender's choice there. From one start
// without a play, where it costs less, the states where both sides throw all their dice and no
// throw ends the battle are jumped over (JumpPass), and only those beyond are passed on level
// by level.
PassEnds ForwardPass(const RunSettings& dice, std::int32_t stop, std::int32_t firstAttacker,
                     const std::vector<double>& start, std::int32_t defender, const ExactWork& work = {},
                     PassShare share = {}, TerritoryPlay play = {});

// A battle of `attacker` against `defender` armies (no play) with the states where both sides
// throw all their dice and no throw ends the battle jumped over, whatever that costs; nothing
// where they are too few for a jump, or a jump fails to account for every path (then the pass
// level by level must be taken).
std::optional<PassEnds> JumpPass(const RunSettings& dice, std::int32_t stop, std::int32_t attacker,
                                 std::int32_t defender, const ExactWork& work = {}, PassShare share = {},
                                 JumpRoute route = JumpRoute::Cheaper);

// The same, level by level throughout: the reference that the jumps are checked against. With
// seeds instead of the start, each passed on from as the pass reaches its level, as though
// every level above had been (the start then only sets the battle's first armies, for the most
// pairs of dice a throw has).
PassEnds LevelPass(const RunSettings& dice, std::int32_t stop, std::int32_t firstAttacker,
                   const std::vector<double>& start, std::int32_t defender, const ExactWork& work = {},
                   PassShare share = {}, TerritoryPlay play = {}, const std::vector<LevelSeed>& seeds = {});

}  // namespace mMain
