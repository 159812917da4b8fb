#include "record_pictures.h"

#include "intervals.h"
#include "throw_split.h"

namespace velmoran {

plots::ThrowOutcomes OutcomesPicture(const cli::BattleRecord& record, bool partial)
{
    plots::ThrowOutcomes picture;
    const mMain::RunSettings& settings = record.settings;
    picture.dice = {settings.lngAttackerDice, settings.lngDefenderDice, settings.blnDefAdvantage};
    const std::int64_t throws = record.tallies.lngIterations;
    picture.run = {throws, record.seed, partial};
    const auto exact = mMain::ExactThrowSplit(settings);
    // Every split a throw can give, as the text output lists them.
    const std::int32_t pairs = std::min(settings.lngAttackerDice, settings.lngDefenderDice);
    for (std::int32_t a = 0; a <= pairs; ++a) {
        for (std::int32_t d = 0; a + d <= pairs; ++d) {
            if (settings.blnDefAdvantage && a + d < pairs)
                continue;
            plots::OutcomeBar bar;
            bar.attackerLosses = a;
            bar.defenderLosses = d;
            if (throws > 0) {
                const std::int64_t count = record.tallies.outcomes[std::size_t(a)][std::size_t(d)];
                bar.simulated = double(count) / double(throws);
                bar.simulated95 = mMain::WilsonInterval(count, throws);
            }
            if (exact)
                bar.exact = (*exact)[std::size_t(a)][std::size_t(d)];
            picture.bars.push_back(bar);
        }
    }
    return picture;
}

plots::ThrowSweep SweepPicture(const cli::BatchRequest& request, std::uint64_t seed,
                               const std::vector<cli::BattleRecord>& records, bool partial)
{
    plots::ThrowSweep picture;
    picture.advantage = request.advantage;
    picture.run = {request.iterations, seed, partial};
    plots::SweepGrid& grid = picture.attackerPerDefender;
    grid = {request.attacker.low, request.attacker.high, request.defender.low, request.defender.high, {}};
    grid.Resize();
    for (const cli::BattleRecord& record : records) {
        const auto exact = record.exact.AttackerPerDefender();
        grid.At(record.settings.lngAttackerDice, record.settings.lngDefenderDice) =
            exact ? exact : record.statistics.attackerPerDefender;
    }
    return picture;
}

}  // namespace velmoran
