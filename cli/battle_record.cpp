/*
 * Builds the record of one dice run and reads its outcome table back as shares. MakeRecord stores
 * the run's inputs and tallies beside figures derived from them, and Outcomes turns the outcome
 * counts into shares, each with a Wilson interval, only for settings that HasOutcomes accepts.
 */
#include "battle_record.h"

#include <algorithm>

#include "intervals.h"

namespace velmoran::cli {

BattleRecord MakeRecord(const mMain::RunSettings& settings, std::uint64_t seed, std::int64_t requestedIterations,
                        bool partial, const mMain::RunTallies& tallies)
{
    BattleRecord record;
    record.settings = settings;
    record.seed = seed;
    record.requestedIterations = requestedIterations;
    record.partial = partial;
    record.tallies = tallies;
    // The statistics and exact figures are derived here from the settings and tallies, so a
    // record's parts always match each other.
    record.statistics = mMain::Summarise(settings, tallies);
    record.exact = mMain::ExactLossesPerThrow(settings);
    return record;
}

bool HasOutcomes(const mMain::RunSettings& settings)
{
    // The smaller dice count is the number of compared pairs; an outcome table exists only when it
    // is at most kMaxOutcomePairs.
    return std::min(settings.lngAttackerDice, settings.lngDefenderDice) <= mMain::kMaxOutcomePairs;
}

std::vector<OutcomeShare> Outcomes(const BattleRecord& record)
{
    std::vector<OutcomeShare> shares;
    // With no iterations there is nothing to divide by, so the result stays empty.
    if (!HasOutcomes(record.settings) || record.tallies.lngIterations == 0)
        return shares;
    const std::int32_t pairs = std::min(record.settings.lngAttackerDice, record.settings.lngDefenderDice);
    const auto throws = static_cast<double>(record.tallies.lngIterations);
    for (std::int32_t a = 0; a <= pairs; ++a) {
        // Every pair with a + d no greater than pairs is visited; with 2 pairs that is (0,0),
        // (0,1), (0,2), (1,0), (1,1) and (2,0).
        for (std::int32_t d = 0; a + d <= pairs; ++d) {
            // With defender advantage only cells where a + d equals pairs are kept; with 2 pairs
            // that leaves (0,2), (1,1) and (2,0).
            if (record.settings.blnDefAdvantage && a + d < pairs)
                continue;
            const auto count = record.tallies.outcomes[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
            shares.push_back({a, d, static_cast<double>(count) / throws,
                              mMain::WilsonInterval(count, record.tallies.lngIterations)});
        }
    }
    return shares;
}

}  // namespace velmoran::cli
