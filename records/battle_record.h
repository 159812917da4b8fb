#pragma once

#include <cstdint>
#include <vector>

#include "exact_expectation.h"
#include "run_model.h"
#include "run_settings.h"
#include "run_statistics.h"
#include "throw_split.h"

namespace velmoran::records {

// One battle of a batch run, as every output format prints it.
struct BattleRecord {
    mMain::RunSettings settings;
    std::uint64_t seed = 0;                 // the battle's own seed: --seed with it repeats the battle
    std::int64_t requestedIterations = 0;
    bool partial = false;                   // stopped by Ctrl+C before its iterations were done
    mMain::RunTallies tallies;
    mMain::RunStatistics statistics;
    mMain::ExactExpectation exact;
    std::optional<mMain::ThrowSplit> split;  // nothing beyond kMaxOutcomePairs pairs
};

BattleRecord MakeRecord(const mMain::RunSettings& settings, std::uint64_t seed, std::int64_t requestedIterations,
                        bool partial, const mMain::RunTallies& tallies);

// How often the throws cost the attacker attackerLosses dice and the defender defenderLosses.
struct OutcomeShare {
    std::int32_t attackerLosses = 0;
    std::int32_t defenderLosses = 0;
    std::optional<double> share;  // of all throws; nothing before the first
    std::optional<mMain::Interval> ci95;  // Wilson's; nothing before the first throw
    std::optional<double> exact;
};

// Whether a battle's throws are split by their outcome (at most kMaxOutcomePairs pairs).
bool HasOutcomes(const mMain::RunSettings& settings);

// Every split a throw of the battle can give, the attacker's losses rising, then the
// defender's: where a tie costs someone every pair costs one side, so the losses add up to the
// pairs; where it costs nobody, they add up to at most the pairs.
std::vector<OutcomeShare> Outcomes(const BattleRecord& record);

}  // namespace velmoran::records
