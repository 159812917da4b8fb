#pragma once

// The steps of a whole battle's states: what one throw from a state leads to, once it changes
// something. Shared by the passes forward and backward over a battle's states.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "choice_outcomes.h"
#include "defender_play.h"
#include "run_model.h"
#include "run_settings.h"
#include "throw_split.h"

namespace mMain {

// One outcome of a throw that changes something: the dice each side loses.
struct Outcome {
    std::int32_t attackerLost;
    std::int32_t defenderLost;
    double probability;
};

// A throw from a state, until it changes something. A throw of all ties (only where ties cost
// nobody) leaves the state as it was: the state is thrown from again until some outcome
// changes it, which takes 1 / (1 - p00) throws on average and then gives each other outcome in
// proportion to its share.
struct Step {
    std::vector<Outcome> outcomes;
    double throws = 1;
    std::uint32_t downs = 0;  // bit k set: some outcome costs k armies in all
};

// A state of a battle whose probability falls below this, at the edge of the states a throw can
// have reached, is given up. A battle has at most 10^12 states (a million armies a side), each
// dropped at most once, so all that is dropped stays below 1e-18.
inline constexpr double kNegligibleState = 1e-30;

// The step of a throw of so many dice a side; throws std::logic_error beyond kMaxOutcomePairs
// pairs.
Step MakeStep(const RunSettings& dice);

// The steps of a defender's play: in each state the throw of the choice it makes there, the
// attacker's patterns mixed by their chances, each with the dice chosen against it. Made once
// per choice when first needed, and shared by every pass over the play's states.
class ChoiceSteps {
public:
    explicit ChoiceSteps(std::shared_ptr<const DefenderPlay> play);

    const DefenderPlay& Play() const { return *play_; }
    const Step& Of(std::uint32_t choice);
    const Step& At(std::size_t territory, std::int32_t attackerArmies, std::int32_t defenderArmies)
    {
        return Of(play_->ChoiceAt(territory, attackerArmies, defenderArmies));
    }

private:
    std::shared_ptr<const DefenderPlay> play_;
    ChoiceOutcomes outcomes_;
    std::vector<std::unique_ptr<Step>> steps_;  // by choice
};

// Which steps a pass over one territory's states takes: those of a play's choices there, or,
// without steps, the defender's most dice.
struct TerritoryPlay {
    ChoiceSteps* steps = nullptr;
    std::size_t territory = 0;
};

// The steps of every state a battle reaches, one per count of dice thrown (or, under a play, per
// choice), made when first needed.
class Steps {
public:
    explicit Steps(const RunSettings& dice, TerritoryPlay play = {}) : dice_(dice), play_(play) {}

    const Step& At(std::int32_t attackerArmies, std::int32_t defenderArmies)
    {
        if (play_.steps != nullptr)
            return play_.steps->At(play_.territory, attackerArmies, defenderArmies);
        return ByDice(attackerArmies, defenderArmies);
    }

private:
    const Step& ByDice(std::int32_t attackerArmies, std::int32_t defenderArmies);

    RunSettings dice_;
    TerritoryPlay play_;
    std::unordered_map<std::int64_t, Step> steps_;  // its elements stay where they are
};

// The most pairs of dice any throw of a battle has: those of its first throw, since armies only
// fall.
inline std::int32_t MostPairs(const RunSettings& dice, std::int32_t attackerArmies, std::int32_t defenderArmies)
{
    return std::min({dice.lngAttackerDice, dice.lngDefenderDice, attackerArmies, defenderArmies});
}

}  // namespace mMain
