// The dice and the armies: what battles the arguments ask for.

#include <tuple>
#include <utility>

#include "cli_text.h"
#include "command_options.h"
#include "run_settings.h"
#include "whole_battle_settings.h"

namespace velmoran::cli {

namespace {

std::optional<QString> ReadDice(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    QString error;
    for (const auto& [option, range, side] :
         //: The side whose dice are missing, as it reads in "%1 is missing: the %2's dice, %3."
         {std::tuple{&o.attacker, &request.attacker, CliText::tr("attacker")},
          //: The side whose dice are missing, as it reads in "%1 is missing: the %2's dice, %3."
          std::tuple{&o.defender, &request.defender, CliText::tr("defender")}}) {
        if (!parser.isSet(*option)) {
            //: %1 the option, %2 the side ("attacker" or "defender"), %3 what the option accepts.
            return Error(CliText::tr("%1 is missing: the %2's dice, %3.").arg(Named(*option), side, Accepts(o, *option)));
        }
        const auto dice = ReadRange(o, *option, parser.value(*option), error, mMain::kMaxDice);
        if (!dice)
            return error;
        *range = *dice;
    }
    return std::nullopt;
}

// Whole battles: the dice then single counts, the armies of both sides, the attacker's stop.
std::optional<QString> ReadArmies(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    for (const auto& [option, range] : {std::pair{&o.attacker, &request.attacker}, std::pair{&o.defender, &request.defender}}) {
        if (range->low != range->high) {
            return Error(CliText::tr("%1 accepts a single dice count from 1 to %2 with %3, not \"%4\".")
                             .arg(Named(*option))
                             .arg(mMain::kMaxDice)
                             .arg(Named(o.attackerArmies), parser.value(*option)));
        }
    }
    QString error;
    for (const auto& [option, armies] : {std::pair{&o.attackerArmies, &request.attackerArmies},
                                          std::pair{&o.defenderArmies, &request.defenderArmies}}) {
        *armies = ReadRange(o, *option, parser.value(*option), error, mMain::kMaxArmies);
        if (!*armies)
            return error;
    }
    if (parser.isSet(o.stopAt)) {
        const std::int32_t below = request.attackerArmies->low;
        const auto stop = WholeNumber(parser.value(o.stopAt), static_cast<std::uint64_t>(below - 1));
        if (!stop) {
            return Error(CliText::tr("%1 accepts a whole number from 0 to %2, below the attacker's armies "
                                     "(%3), not \"%4\".")
                             .arg(Named(o.stopAt))
                             .arg(below - 1)
                             .arg(below)
                             .arg(parser.value(o.stopAt)));
        }
        request.stopAt = static_cast<std::int32_t>(*stop);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ReadBattle(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    if (auto error = ReadDice(o, parser, request))
        return error;
    request.advantage = parser.isSet(o.advantage);

    // Whole battles: both sides' armies or neither.
    if (parser.isSet(o.attackerArmies) != parser.isSet(o.defenderArmies)) {
        const QCommandLineOption& given = parser.isSet(o.attackerArmies) ? o.attackerArmies : o.defenderArmies;
        const QCommandLineOption& missing = parser.isSet(o.attackerArmies) ? o.defenderArmies : o.attackerArmies;
        //: %1 the option given, %2 the one missing, %3 what that accepts.
        return Error(CliText::tr("%1 needs %2 too: %3.").arg(Named(given), Named(missing), Accepts(o, missing)));
    }
    if (parser.isSet(o.attackerArmies))
        return ReadArmies(o, parser, request);
    if (parser.isSet(o.stopAt)) {
        return Error(CliText::tr("%1 is for whole battles: give %2 and %3 too.")
                         .arg(Named(o.stopAt), Named(o.attackerArmies), Named(o.defenderArmies)));
    }
    return std::nullopt;
}

}  // namespace velmoran::cli
