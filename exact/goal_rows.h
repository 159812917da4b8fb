#pragma once

// The goal's pass backward under either play of the defender: under best play each attacker
// count's choices are worked out just before the pass reaches it, and the pass takes its
// states' steps from them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle_steps.h"
#include "best_defence.h"
#include "chain_settings.h"
#include "goal_pass.h"
#include "run_settings.h"

namespace mMain {

// The most attacker armies a goal may ask for under these dice's rules: kMaxArmies, or under
// best play kMaxBestArmies.
std::int32_t GoalArmiesLimit(const RunSettings& dice);

// Throws std::invalid_argument unless a goal can be worked out for the chain with every attacker
// count up to GoalArmiesLimit (the settings' attackerArmies ignored): CheckChain, and under best
// play CheckBestPlay.
void CheckGoalChain(const ChainSettings& settings);

// ChainBackward under the dice's defender choice (settings checked by the caller).
class GoalRows {
public:
    GoalRows(const RunSettings& dice, const std::vector<std::int32_t>& defenders, std::int32_t leave,
             std::int32_t stopAt, double negligible);

    void Advance();
    std::int32_t Armies() const { return pass_.Armies(); }
    const BandRow& Row(std::size_t territory, std::int32_t back = 0) const { return pass_.Row(territory, back); }
    Chance Start() const { return pass_.Start(); }

private:
    std::optional<BestDefence> defence_;
    std::optional<ChoiceSteps> chosen_;
    ChainBackward pass_;
};

}  // namespace mMain
