#include "battle_steps.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "throw_split.h"

namespace mMain {

Step MakeStep(const RunSettings& dice)
{
    const std::optional<ThrowSplit> split = ExactThrowSplit(dice);
    if (!split)
        throw std::logic_error("A whole battle reached a throw of more than " + std::to_string(kMaxOutcomePairs) +
                               " pairs");
    // 1 - p00 as the sum of the other outcomes: p00 can be close to 1 only where ties cost
    // nobody, and a difference would lose the rest.
    double changes = 0;
    for (std::size_t i = 0; i < split->size(); ++i)
        for (std::size_t j = 0; j < split->size(); ++j)
            if (i + j > 0)
                changes += (*split)[i][j];
    Step step;
    for (std::size_t i = 0; i < split->size(); ++i)
        for (std::size_t j = 0; j < split->size(); ++j)
            if (i + j > 0 && (*split)[i][j] > 0)
                step.outcomes.push_back(
                    {static_cast<std::int32_t>(i), static_cast<std::int32_t>(j), (*split)[i][j] / changes});
    step.throws = 1 / changes;
    // The shares, rounded each on its own, sum to 1 within a few units in the last place; a
    // battle of a million armies passes its probability on through a million throws, and a sum
    // off by the same amount each time would drift by as many units. The likeliest outcome takes
    // up what the others leave, so that the shares sum to 1 as closely as doubles can.
    if (!step.outcomes.empty()) {
        const auto likeliest = std::max_element(step.outcomes.begin(), step.outcomes.end(),
                                                [](const Outcome& x, const Outcome& y) {
                                                    return x.probability < y.probability;
                                                });
        double others = 0;
        for (auto o = step.outcomes.begin(); o != step.outcomes.end(); ++o)
            if (o != likeliest)
                others += o->probability;
        likeliest->probability = 1 - others;
    }
    for (const Outcome& o : step.outcomes)
        step.downs |= 1U << (o.attackerLost + o.defenderLost);
    return step;
}

const Step& Steps::At(std::int32_t attackerArmies, std::int32_t defenderArmies)
{
    // The same rules, with as many dice as each side can throw.
    RunSettings thrown = dice_;
    thrown.lngAttackerDice = std::min(dice_.lngAttackerDice, attackerArmies);
    thrown.lngDefenderDice = std::min(dice_.lngDefenderDice, defenderArmies);
    const std::int64_t key = std::int64_t{thrown.lngAttackerDice} << 32 | thrown.lngDefenderDice;
    auto found = steps_.find(key);
    if (found == steps_.end())
        found = steps_.emplace(key, MakeStep(thrown)).first;
    return found->second;
}

}  // namespace mMain
