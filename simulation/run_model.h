#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "bounded_array.h"
#include "dice_rules.h"
#include "random_source.h"
#include "run_settings.h"

namespace mMain {

// What the window that owns a run supplies: the parts of a run that need the toolkit.
class RunView {
public:
    virtual void YieldToEvents() = 0;  // between two iterations: handle pending events
    virtual void ShowDone() = 0;       // the modal "Done!" notice at the iteration limit
    virtual void ShowState() = 0;      // the run paused or resumed: show caption, Back, results

protected:
    ~RunView() = default;
};

// Throws are split by their outcome only in battles of at most this many pairs of dice.
inline constexpr std::int32_t kMaxOutcomePairs = 10;

// outcomes[i][j]: how many throws cost the attacker i dice and the defender j (i + j <= pairs).
using OutcomeTable = std::array<std::array<std::int64_t, kMaxOutcomePairs + 1>, kMaxOutcomePairs + 1>;

struct RunTallies {
    std::int64_t lngAttackerLosses = 0;
    std::int64_t lngDefenderLosses = 0;
    std::int64_t lngIterations = 0;
    // Sums over throws of each side's losses squared and of their product: the spread of a run.
    std::int64_t attackerSquares = 0;
    std::int64_t defenderSquares = 0;
    std::int64_t lossProducts = 0;
    OutcomeTable outcomes{};  // kept only while the battle has at most kMaxOutcomePairs pairs
};

// One run of the simulation: the dice arrays, the tallies and the running flag, from the
// load of a results window to its unload.
class RunModel {
public:
    static constexpr std::int64_t kIterationLimit = 300000;
    static constexpr std::string_view kPauseCaption = "&Pause";
    static constexpr std::string_view kResumeCaption = "&Resume";

    // Throws std::invalid_argument unless both dice counts lie in 1..kMaxDice and the
    // iteration limit is at least 1.
    RunModel(const RunSettings& settings, RunView& view, RandomSource& random = RandomSource::Process(),
             std::int64_t iterationLimit = kIterationLimit);

    const RunSettings& Settings() const { return settings_; }
    std::int64_t IterationLimit() const { return iterationLimit_; }
    const RunTallies& Tallies() const;
    // The iterations so far, without the work Tallies() may do.
    std::int64_t Iterations() const { return tallies_.lngIterations; }
    bool IsRunning() const { return blnRunning_; }
    std::string_view ToggleCaption() const { return blnRunning_ ? kPauseCaption : kResumeCaption; }
    bool BackEnabled() const { return !blnRunning_; }

    // Attacker losses per defender loss and the reverse; nothing while the divisor is 0.
    std::optional<double> AttackerPerDefender() const;
    std::optional<double> DefenderPerAttacker() const;

    // Sets the run going and returns only once it has paused or finished.
    void Start();
    // The toggle button: pauses a running run, resumes a paused one (returning, again, only
    // once it pauses or finishes).
    void PauseResume();
    // Stops a running run between two iterations; does nothing while paused.
    void Pause();

    // One throw of all dice, added to the tallies.
    void Iterate();

    // The dice of the latest throw, highest first.
    const BoundedArray& AttackRanked() const { return lngAttackRanked_; }
    const BoundedArray& DefendRanked() const { return lngDefendRanked_; }

private:
    using IterationStep = void (RunModel::*)();
    static IterationStep StepFor(const RunSettings& settings);
    // One iteration for kAttackers against kDefenders dice (0 takes the count from the settings)
    // with the throw the rules chose (rules_throw.h).
    template <std::int32_t kAttackers, std::int32_t kDefenders, typename Throw>
    void IterateWith();
    void RunIterations();

    RunSettings settings_;
    RunView& view_;
    RandomSource& random_;
    std::int64_t iterationLimit_;
    bool blnRunning_ = false;
    // Battles that keep the outcome of each throw have their sums of squares and products
    // worked out from it when read (Tallies), sparing the iteration three sums.
    mutable RunTallies tallies_;
    bool keepsOutcomes_;
    BoundedArray lngAttackRolls_;
    BoundedArray lngDefendRolls_;
    BoundedArray lngAttackRanked_;
    BoundedArray lngDefendRanked_;
    DiceRules rules_;
    IterationStep iterate_;
};

}  // namespace mMain
