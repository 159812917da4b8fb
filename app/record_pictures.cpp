/*
 * Builds the pictures of single-throw and whole-battle runs, and the defender's card, from their
 * records. A lone battle's record becomes its picture at once. A sweep's picture is first built
 * from the request as an empty grid over the requested ranges, and then each battle's AddToPicture
 * call writes one cell. AtLeastPicture, from the chain pictures, supplies a whole battle's
 * at-least curve.
 */
#include "record_pictures.h"

#include "chain_pictures.h"

#include <algorithm>
#include <variant>

#include "outcomes_picture.h"

namespace velmoran {

plots::ThrowOutcomes OutcomesPicture(const records::BattleRecord& record, bool partial)
{
    return plots::OutcomesPicture(record.settings, record.tallies, record.seed, partial);
}

plots::ThrowSweep SweepPicture(const cli::BatchRequest& request, std::uint64_t seed)
{
    plots::ThrowSweep picture;
    picture.rules = plots::DiceSetup::Of(request.Dice());
    picture.run = {request.iterations, seed, false};
    plots::SweepGrid& grid = picture.attackerPerDefender;
    // The grid spans the attacker dice from low to high by the defender dice from low to high;
    // Resize sizes its cells, which stay unset until a battle writes them.
    grid = {request.attacker.low, request.attacker.high, request.defender.low, request.defender.high, {}};
    grid.Resize();
    return picture;
}

void AddToPicture(plots::ThrowSweep& picture, const records::BattleRecord& record)
{
    // An exact A per D is preferred when it tests true; otherwise the simulated one fills the cell
    // at the battle's attacker and defender dice.
    const auto exact = record.exact.AttackerPerDefender();
    picture.attackerPerDefender.At(record.settings.lngAttackerDice, record.settings.lngDefenderDice) =
        exact ? exact : record.statistics.attackerPerDefender;
}

plots::WholeBattle WholeBattlePicture(const records::WholeBattleRecord& record, bool partial)
{
    const mMain::WholeBattleSettings& settings = record.settings;
    plots::WholeBattle picture;
    picture.dice = plots::DiceSetup::Of(settings.dice);
    picture.attackerArmies = settings.attackerArmies;
    picture.defenderArmies = settings.defenderArmies;
    picture.stopAt = settings.stopAt;
    picture.run = {record.tallies.battles, record.seed, partial};
    if (record.exact)
        picture.exactWin = record.exact->attackerWins;
    picture.simulatedWin = record.statistics.attackerWins;
    for (const records::EndShare& end : record.ends)
        picture.ends.push_back({end.attackerLeft, end.defenderLeft, end.exact, end.share});
    picture.atLeast = AtLeastPicture(record.atLeast);
    return picture;
}

plots::WholeBattleSweep WholeBattleSweepPicture(const cli::BatchRequest& request, std::uint64_t seed)
{
    plots::WholeBattleSweep picture;
    picture.dice = plots::DiceSetup::Of(request.Dice());
    picture.stopAt = request.stopAt;
    // Without -n the battles of each army count vary with its size: the most of them stands for
    // all, counted as the battles come.
    picture.run = {request.iterationsGiven ? request.iterations : 0, seed, false};
    plots::SweepGrid& grid = picture.attackerWins;
    grid = {request.attackerArmies->low, request.attackerArmies->high, request.defenderArmies->low,
            request.defenderArmies->high, {}};
    grid.Resize();
    return picture;
}

void AddToPicture(plots::WholeBattleSweep& picture, const records::WholeBattleRecord& record)
{
    // Each record can only raise runs: with -n giving 1000 and a record asking 2500, runs becomes
    // 2500, and a later record asking 800 leaves it there.
    picture.run.runs = std::max(picture.run.runs, record.requestedBattles);
    // std::optional wraps the exact chance so both branches of the conditional share one type.
    picture.attackerWins.At(record.settings.attackerArmies, record.settings.defenderArmies) =
        record.exact ? std::optional(record.exact->attackerWins) : record.statistics.attackerWins;
}

plots::DefenderCardPicture CardPicture(const records::CardRecord& record, bool partial)
{
    plots::DefenderCardPicture picture;
    picture.dice = plots::DiceSetup::Of(record.settings.dice);
    picture.attackerArmies = record.settings.attackerArmies;
    picture.defenderArmies = record.settings.defenderArmies;
    picture.chain = record.chain;
    picture.leave = record.settings.leave;
    picture.stopAt = record.settings.stopAt;
    // Partial if either the caller's flag or the record's own flag is set.
    picture.partial = partial || record.partial;
    picture.card = record.card;
    return picture;
}

}  // namespace velmoran
