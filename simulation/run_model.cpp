#include "run_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "dice_sort.h"

namespace mMain {

namespace {

std::int32_t CheckedDice(std::int32_t dice, const char* side)
{
    if (dice < 1 || dice > kMaxDice)
        throw std::invalid_argument(std::string(side) + " dice must be from 1 to " + std::to_string(kMaxDice) +
                                    ", not " + std::to_string(dice));
    return dice;
}

void Throw(BoundedArray& rolls, RandomSource& random)
{
    ThrowDice(rolls.data(), rolls.Values().size(), random);
}

void RankHighestFirst(const BoundedArray& ascending, BoundedArray& ranked)
{
    const std::int32_t* from = ascending.Values().data();
    std::int32_t* to = ranked.data();
    const std::size_t n = ascending.Values().size();
    for (std::size_t i = 0; i < n; ++i)
        to[i] = from[n - 1 - i];
}

std::optional<double> Ratio(std::int64_t dividend, std::int64_t divisor)
{
    if (divisor == 0)
        return std::nullopt;
    return static_cast<double>(dividend) / static_cast<double>(divisor);
}

}  // namespace

RunModel::RunModel(const RunSettings& settings, RunView& view, RandomSource& random)
    : settings_(settings),
      view_(view),
      random_(random),
      lngAttackRolls_(BoundedArray::WithBounds(1, CheckedDice(settings.lngAttackerDice, "Attacker"))),
      lngDefendRolls_(BoundedArray::WithBounds(1, CheckedDice(settings.lngDefenderDice, "Defender"))),
      lngAttackRanked_(lngAttackRolls_),
      lngDefendRanked_(lngDefendRolls_)
{
}

std::optional<double> RunModel::AttackerPerDefender() const
{
    return Ratio(tallies_.lngAttackerLosses, tallies_.lngDefenderLosses);
}

std::optional<double> RunModel::DefenderPerAttacker() const
{
    return Ratio(tallies_.lngDefenderLosses, tallies_.lngAttackerLosses);
}

void RunModel::Iterate()
{
    Throw(lngAttackRolls_, random_);
    Throw(lngDefendRolls_, random_);
    SortArray(lngAttackRolls_, random_);
    SortArray(lngDefendRolls_, random_);
    RankHighestFirst(lngAttackRolls_, lngAttackRanked_);
    RankHighestFirst(lngDefendRolls_, lngDefendRanked_);

    const std::int32_t* attack = lngAttackRanked_.data();
    const std::int32_t* defend = lngDefendRanked_.data();
    const std::int32_t pairs = std::min(settings_.lngAttackerDice, settings_.lngDefenderDice);
    std::int64_t attackerLosses = 0;
    std::int64_t defenderLosses = 0;
    for (std::int32_t i = 0; i < pairs; ++i) {
        defenderLosses += attack[i] > defend[i];
        attackerLosses += attack[i] < defend[i] || (attack[i] == defend[i] && settings_.blnDefAdvantage);
    }
    tallies_.lngAttackerLosses += attackerLosses;
    tallies_.lngDefenderLosses += defenderLosses;
    ++tallies_.lngIterations;
}

void RunModel::Start()
{
    blnRunning_ = true;
    RunIterations();
}

void RunModel::PauseResume()
{
    if (blnRunning_) {
        Pause();
        return;
    }
    blnRunning_ = true;
    view_.ShowState();
    RunIterations();
}

void RunModel::Pause()
{
    if (!blnRunning_)
        return;
    blnRunning_ = false;
    view_.ShowState();
}

void RunModel::RunIterations()
{
    // The flag is read before every iteration, so a pause that arrives while events are being
    // handled always falls between two whole iterations.
    while (blnRunning_) {
        Iterate();
        if (tallies_.lngIterations >= kIterationLimit) {
            view_.ShowDone();
            Pause();
            return;
        }
        view_.YieldToEvents();
    }
}

}  // namespace mMain
