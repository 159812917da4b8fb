#include "battle_steps.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace mMain {

namespace {

// The step of a throw split so, where `changes` is the chance that it costs someone.
Step StepOf(const ThrowSplit& split, double changes)
{
    Step step;
    for (std::size_t i = 0; i < split.size(); ++i)
        for (std::size_t j = 0; j < split.size(); ++j)
            if (i + j > 0 && split[i][j] > 0)
                step.outcomes.push_back(
                    {static_cast<std::int32_t>(i), static_cast<std::int32_t>(j), split[i][j] / changes});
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

Step MakeStepOnce(const RunSettings& dice)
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
    return StepOf(*split, changes);
}

}  // namespace

Step MakeStep(const RunSettings& dice)
{
#if defined(__EMSCRIPTEN__)
    return MakeStepOnce(dice);  // the page's module stays small
#else
    // A tree's battles from every start make the same few steps hundreds of times over: each
    // thread keeps the last ones it made.
    thread_local std::vector<std::pair<RunSettings, Step>> made;
    for (const auto& [settings, step] : made)
        if (settings == dice)
            return step;
    if (made.size() == 16)
        made.erase(made.begin());
    made.emplace_back(dice, MakeStepOnce(dice));
    return made.back().second;
#endif
}

ChoiceSteps::ChoiceSteps(std::shared_ptr<const DefenderPlay> play)
    : play_(std::move(play)), outcomes_(play_->Dice()), steps_(play_->ChoiceCount())
{
}

const Step& ChoiceSteps::Of(std::uint32_t choice)
{
    if (choice >= steps_.size())
        steps_.resize(play_->ChoiceCount());  // a play still growing
    if (steps_[choice])
        return *steps_[choice];
    const DefenceChoice& chosen = play_->Choice(choice);
    const std::vector<double>& patternOdds = outcomes_.PatternOdds(chosen.attackerDice);
    const std::int32_t size = outcomes_.PatternsOf(chosen.attackerDice).Size();
    ThrowSplit split{};
    double changes = 0;
    for (std::size_t p = 0; p < patternOdds.size(); ++p) {
        const LossTable& table = outcomes_.Losses(size, chosen.dice[p]);
        const std::size_t splits = table.splits.size();
        const auto row = static_cast<std::size_t>(table.rowOf[p]);
        const double odds = patternOdds[p];
        for (std::size_t s = 0; s < splits; ++s) {
            const auto [i, j] = table.splits[s];
            split[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] += odds * table.odds[row * splits + s];
        }
        split[0][0] += odds * table.stays[row];
        changes += odds * table.changes[row];
    }
    steps_[choice] = std::make_unique<Step>(StepOf(split, changes));
    return *steps_[choice];
}

const Step& Steps::ByDice(std::int32_t attackerArmies, std::int32_t defenderArmies)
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
