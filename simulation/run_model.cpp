/*
 * Runs the simulation's throws for one results window. The constructor checks the dice counts and
 * the limit, sizes the roll arrays and picks, once, the member pointer each Iterate call goes
 * through. IterateWith throws inside one burst of draws, copies the rolls highest first and adds
 * the losses to the tallies, either as one outcome cell or as three sums. Start and PauseResume
 * loop in RunIterations until the flag drops or the limit is met, yielding to the view between
 * iterations; Tallies derives the sums from the outcome table when it is kept.
 */
#include "run_model.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "rules_throw.h"
#include "whole_battle_settings.h"

namespace mMain {

namespace {

// Returns the count unchanged so it can sit inside the constructor's initializer list; 0 or 40000
// dice throw here.
std::int32_t CheckedDice(std::int32_t dice, const char* side)
{
    if (dice < 1 || dice > kMaxDice)
        throw std::invalid_argument(std::string(side) + " dice must be from 1 to " + std::to_string(kMaxDice) +
                                    ", not " + std::to_string(dice));
    return dice;
}

std::int64_t CheckedLimit(std::int64_t limit)
{
    if (limit < 1)
        throw std::invalid_argument("the iteration limit must be at least 1, not " + std::to_string(limit));
    return limit;
}

// A zero divisor gives nothing rather than an infinity or NaN, so a run with no losses on one side
// shows no ratio.
std::optional<double> Ratio(std::int64_t dividend, std::int64_t divisor)
{
    if (divisor == 0)
        return std::nullopt;
    return static_cast<double>(dividend) / static_cast<double>(divisor);
}

}  // namespace

// Members are built in declaration order, so settings_ exists before StepFor reads it and the roll
// arrays exist before the ranked arrays copy their bounds. With 3 dice against 20, the pairs
// number 3, so outcomes are kept.
RunModel::RunModel(const RunSettings& settings, RunView& view, RandomSource& random, std::int64_t iterationLimit)
    : settings_(settings),
      view_(view),
      random_(random),
      iterationLimit_(CheckedLimit(iterationLimit)),
      keepsOutcomes_(std::min(settings.lngAttackerDice, settings.lngDefenderDice) <= kMaxOutcomePairs),
      lngAttackRolls_(BoundedArray::WithBounds(1, CheckedDice(settings.lngAttackerDice, "Attacker"))),
      lngDefendRolls_(BoundedArray::WithBounds(1, CheckedDice(settings.lngDefenderDice, "Defender"))),
      lngAttackRanked_(lngAttackRolls_),
      lngDefendRanked_(lngDefendRolls_),
      rules_(RulesOf(settings)),
      iterate_(StepFor(settings_))
{
}

const RunTallies& RunModel::Tallies() const
{
    // While outcomes are kept, IterateWith never adds to the three sums, so they are rebuilt here
    // from the table each time; two throws costing 1 and 1 give squares of 2 and products of 2.
    if (keepsOutcomes_) {
        std::int64_t attackerSquares = 0;
        std::int64_t defenderSquares = 0;
        std::int64_t lossProducts = 0;
        for (std::int64_t a = 0; a <= kMaxOutcomePairs; ++a)
            for (std::int64_t d = 0; d <= kMaxOutcomePairs; ++d) {
                const std::int64_t throws = tallies_.outcomes[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
                attackerSquares += throws * a * a;
                defenderSquares += throws * d * d;
                lossProducts += throws * a * d;
            }
        tallies_.attackerSquares = attackerSquares;
        tallies_.defenderSquares = defenderSquares;
        tallies_.lossProducts = lossProducts;
    }
    return tallies_;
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
    (this->*iterate_)();
}

template <std::int32_t kAttackers, std::int32_t kDefenders, typename Throw>
void RunModel::IterateWith()
{
    // Built on every iteration; SixSidedThrow ignores the rules it is given.
    const Throw thrower(rules_);
    const std::int32_t attackers = kAttackers != 0 ? kAttackers : settings_.lngAttackerDice;
    const std::int32_t defenders = kDefenders != 0 ? kDefenders : settings_.lngDefenderDice;
    std::int32_t* attackRolls = lngAttackRolls_.data();
    std::int32_t* defendRolls = lngDefendRolls_.data();
    ThrowLosses losses;
    // The throw runs inside one burst of draws, and its losses leave through the capture.
    random_.Burst([&](auto& draws) {
        losses = thrower.template Throw<kAttackers, kDefenders>(attackers, defenders, attackRolls, defendRolls, draws);
    });
    // The dice of the latest throw, highest first, for the window to show.
    std::int32_t* attack = lngAttackRanked_.data();
    std::int32_t* defend = lngDefendRanked_.data();
    // The throw leaves its rolls lowest first, so reading them backwards lists them highest first.
    for (std::int32_t i = 0; i < attackers; ++i)
        attack[i] = attackRolls[attackers - 1 - i];
    for (std::int32_t i = 0; i < defenders; ++i)
        defend[i] = defendRolls[defenders - 1 - i];

    const std::int32_t pairs = std::min(attackers, defenders);
    const std::int64_t attackerLosses = losses.attacker;
    const std::int64_t defenderLosses = losses.defender;
    tallies_.lngAttackerLosses += attackerLosses;
    tallies_.lngDefenderLosses += defenderLosses;
    // One increment for the small battles, whose spread follows from their outcomes; the test
    // is settled at compile time for those with an iteration of their own.
    if (pairs <= kMaxOutcomePairs) {
        // Both losses are at most pairs, which is at most kMaxOutcomePairs, so the indices stay
        // inside the table.
        ++tallies_.outcomes[static_cast<std::size_t>(attackerLosses)][static_cast<std::size_t>(defenderLosses)];
    } else {
        // Losses of 5 and 7 add 25, 49 and 35.
        tallies_.attackerSquares += attackerLosses * attackerLosses;
        tallies_.defenderSquares += defenderLosses * defenderLosses;
        tallies_.lossProducts += attackerLosses * defenderLosses;
    }
    ++tallies_.lngIterations;
}

RunModel::IterationStep RunModel::StepFor(const RunSettings& settings)
{
    // Only dice with other faces or bonuses are checked here, and an exception leaves the
    // constructor.
    if (!settings.PlainDice())
        CheckDice(settings);
    return WithThrowFor(settings, [&](auto kind) -> IterationStep {
        using Throw = typename decltype(kind)::type;
        if constexpr (Throw::kCountsCompiled) {
            // The usual battles, up to three dice a side, get the iteration compiled for their
            // dice counts: its loops unroll and the small sorts inline, which more than halves
            // its cost.
            using Row = std::array<IterationStep, 3>;
            // One static table per Throw type, indexed by count minus one: 3 against 2 picks
            // IterateWith<3, 2, Throw>.
            static constexpr std::array<Row, 3> kFixed = {
                Row{&RunModel::IterateWith<1, 1, Throw>, &RunModel::IterateWith<1, 2, Throw>,
                    &RunModel::IterateWith<1, 3, Throw>},
                Row{&RunModel::IterateWith<2, 1, Throw>, &RunModel::IterateWith<2, 2, Throw>,
                    &RunModel::IterateWith<2, 3, Throw>},
                Row{&RunModel::IterateWith<3, 1, Throw>, &RunModel::IterateWith<3, 2, Throw>,
                    &RunModel::IterateWith<3, 3, Throw>},
            };
            const auto a = settings.lngAttackerDice;
            const auto d = settings.lngDefenderDice;
            if (a <= 3 && d <= 3)
                return kFixed[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(d - 1)];
        }
        // Counts above three, and every AnyDiceThrow, take their counts from the settings at run
        // time.
        return &RunModel::IterateWith<0, 0, Throw>;
    });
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
    // A second Pause, or one at the limit after the run has stopped, shows nothing again.
    if (!blnRunning_)
        return;
    blnRunning_ = false;
    view_.ShowState();
}

void RunModel::RunIterations()
{
    // The flag is read before every iteration, so a pause that arrives while events are being
    // handled always falls between two whole iterations.
    const std::int64_t limit = iterationLimit_;
    while (blnRunning_) {
        Iterate();
        // Checked after the iteration, so a limit of 1 runs exactly one; the notice comes before
        // Pause, which then shows the paused state.
        if (tallies_.lngIterations >= limit) {
            view_.ShowDone();
            Pause();
            return;
        }
        // A Pause handled here clears the flag that the loop reads next.
        view_.YieldToEvents();
    }
}

}  // namespace mMain
