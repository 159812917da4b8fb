/*
 * Builds a battle's record from its settings and tallies, adding the summary statistics and exact
 * figures, and lists the throws' loss splits, each with its simulated share, Wilson interval and
 * exact share.
 */
#include "battle_record.h"

#include <algorithm>

#include "dice_rules.h"
#include "intervals.h"

namespace velmoran::records {

BattleRecord MakeRecord(const mMain::RunSettings& settings, std::uint64_t seed, std::int64_t requestedIterations,
                        bool partial, const mMain::RunTallies& tallies)
{
    BattleRecord record;
    record.settings = settings;
    record.seed = seed;
    record.requestedIterations = requestedIterations;
    record.partial = partial;
    record.tallies = tallies;
    record.statistics = mMain::Summarise(settings, tallies);
    record.exact = mMain::ExactLossesPerThrow(settings);
    record.split = mMain::ExactThrowSplit(settings);
    return record;
}

bool HasOutcomes(const mMain::RunSettings& settings)
{
    // The pairs are the fewer of the two sides' dice: 3 against 2 gives 2.
    return std::min(settings.lngAttackerDice, settings.lngDefenderDice) <= mMain::kMaxOutcomePairs;
}

std::vector<OutcomeShare> Outcomes(const BattleRecord& record)
{
    std::vector<OutcomeShare> shares;
    if (!HasOutcomes(record.settings))
        return shares;
    const std::int32_t pairs = std::min(record.settings.lngAttackerDice, record.settings.lngDefenderDice);
    const auto throws = static_cast<double>(record.tallies.lngIterations);
    for (std::int32_t a = 0; a <= pairs; ++a) {
        for (std::int32_t d = 0; a + d <= pairs; ++d) {
            // Where every pair costs someone, only splits adding up to the pairs are kept: for 2
            // pairs these are 0–2, 1–1 and 2–0, and otherwise 0–0, 0–1 and 1–0 come too.
            if (mMain::EveryPairCosts(record.settings) && a + d < pairs)
                continue;
            const auto i = static_cast<std::size_t>(a);
            const auto j = static_cast<std::size_t>(d);
            OutcomeShare outcome{a, d, std::nullopt, std::nullopt, std::nullopt};
            // With no throws, share and interval stay empty rather than dividing by zero.
            if (throws > 0) {
                const std::int64_t count = record.tallies.outcomes[i][j];
                outcome.share = static_cast<double>(count) / throws;
                outcome.ci95 = mMain::WilsonInterval(count, record.tallies.lngIterations);
            }
            // The exact split is read at the same losses, a and d.
            if (record.split)
                outcome.exact = (*record.split)[i][j];
            shares.push_back(outcome);
        }
    }
    return shares;
}

}  // namespace velmoran::records
