#include "record_pictures.h"

#include "chain_pictures.h"

#include <algorithm>
#include <variant>

#include "outcomes_picture.h"

namespace velmoran {

plots::ThrowOutcomes OutcomesPicture(const cli::BattleRecord& record, bool partial)
{
    return plots::OutcomesPicture(record.settings, record.tallies, record.seed, partial);
}

plots::ThrowSweep SweepPicture(const cli::BatchRequest& request, std::uint64_t seed,
                               const std::vector<cli::SweepRecord>& records, bool partial)
{
    plots::ThrowSweep picture;
    picture.advantage = request.advantage;
    picture.run = {request.iterations, seed, partial};
    plots::SweepGrid& grid = picture.attackerPerDefender;
    grid = {request.attacker.low, request.attacker.high, request.defender.low, request.defender.high, {}};
    grid.Resize();
    for (const cli::SweepRecord& sweepRecord : records) {
        const auto& record = std::get<cli::BattleRecord>(sweepRecord);
        const auto exact = record.exact.AttackerPerDefender();
        grid.At(record.settings.lngAttackerDice, record.settings.lngDefenderDice) =
            exact ? exact : record.statistics.attackerPerDefender;
    }
    return picture;
}

plots::WholeBattle WholeBattlePicture(const cli::WholeBattleRecord& record, bool partial)
{
    const mMain::WholeBattleSettings& settings = record.settings;
    plots::WholeBattle picture;
    picture.dice = {settings.dice.lngAttackerDice, settings.dice.lngDefenderDice, settings.dice.blnDefAdvantage};
    picture.attackerArmies = settings.attackerArmies;
    picture.defenderArmies = settings.defenderArmies;
    picture.stopAt = settings.stopAt;
    picture.run = {record.tallies.battles, record.seed, partial};
    if (record.exact)
        picture.exactWin = record.exact->attackerWins;
    picture.simulatedWin = record.statistics.attackerWins;
    for (const cli::EndShare& end : record.ends)
        picture.ends.push_back({end.attackerLeft, end.defenderLeft, end.exact, end.share});
    picture.atLeast = AtLeastPicture(record.atLeast);
    return picture;
}

plots::WholeBattleSweep WholeBattleSweepPicture(const cli::BatchRequest& request, std::uint64_t seed,
                                                const std::vector<cli::SweepRecord>& records, bool partial)
{
    plots::WholeBattleSweep picture;
    picture.dice = {request.attacker.low, request.defender.low, request.advantage};
    picture.stopAt = request.stopAt;
    // Without -n the battles of each army count vary with its size: the most of them stands for all.
    std::int64_t runs = request.iterations;
    if (!request.iterationsGiven) {
        runs = 0;
        for (const cli::SweepRecord& record : records)
            runs = std::max(runs, std::get<cli::WholeBattleRecord>(record).requestedBattles);
    }
    picture.run = {runs, seed, partial};
    plots::SweepGrid& grid = picture.attackerWins;
    grid = {request.attackerArmies->low, request.attackerArmies->high, request.defenderArmies->low,
            request.defenderArmies->high, {}};
    grid.Resize();
    for (const cli::SweepRecord& sweepRecord : records) {
        const auto& record = std::get<cli::WholeBattleRecord>(sweepRecord);
        grid.At(record.settings.attackerArmies, record.settings.defenderArmies) =
            record.exact ? std::optional(record.exact->attackerWins) : record.statistics.attackerWins;
    }
    return picture;
}

}  // namespace velmoran
