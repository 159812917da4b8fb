#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle_odds.h"
#include "chain_settings.h"
#include "defender_play.h"
#include "exact_work.h"

namespace mMain {

// One way an attack through a chain can end.
struct ChainEnd {
    std::int32_t territories = 0;   // taken: all of them, or fewer when the attack ended early
    std::int32_t attackerLeft = 0;  // the fighting armies left (after the last territory, all that took it)
    std::int32_t defenderLeft = 0;  // in the territory where the attack ended; 0 when all were taken
    double probability = 0;
};

// A chain worked out exactly.
struct ExactChain {
    // conquered[k]: the chance to take territory k (from 0), and so every one before it.
    std::vector<double> conquered;
    double territories = 0;  // the expected number taken
    // attackerWins: the chance to take every territory; attackerLeft and defenderLeft: the
    // expected armies left as ChainEnd counts them; throws: the expected throws of the attack.
    BattleOdds odds;
    // Every end with a probability above 0: by territories taken ascending; within the same
    // count, the defender's armies left descending, then the attacker's ascending.
    std::vector<ChainEnd> ends;
    // atLeast[k - 1]: the chance to take every territory with at least k armies left, k from 1
    // to the most the attacker can have left.
    std::vector<double> atLeast;
    double totalError = 0;  // |1 - the sum of all end probabilities|
    double dropped = 0;     // the probability given up as negligible (kNegligibleState), in all
};

// Nothing when a throw the attack can reach has more than kMaxOutcomePairs pairs of dice.
// Throws std::invalid_argument for settings outside their ranges (CheckChain), WorkStopped when
// asked to stop. A chain of one territory gives the figures of ExactWholeBattle. Under the
// defender's best play, the play worked out for the chain (PlanDefence) when given, else worked
// out here.
std::optional<ExactChain> ExactChainOdds(const ChainSettings& settings, const ExactWork& work = {},
                                         std::shared_ptr<const DefenderPlay> play = {});

// The chance to win with at least k armies left, for k from 1 up, from a battle's ends (as
// ExactChain::atLeast).
std::vector<double> WinsWithAtLeast(const std::vector<BattleEnd>& ends);

}  // namespace mMain
