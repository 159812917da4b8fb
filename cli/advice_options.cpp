// --advice: the defender's card of one battle or chain.

#include "cli_text.h"
#include "command_options.h"

namespace velmoran::cli {

// Returns no message when --advice is not asked for or the request fits it. Otherwise it returns
// the first message that applies: a run option the card does not take, an army range of more than
// one count, or a defender that throws fewer than 2 dice.
std::optional<QString> CheckAdvice(const Options& o, const QCommandLineParser& parser, const BatchRequest& request)
{
    if (!request.advice)
        return std::nullopt;
    // The card is worked out exactly, for the battle given, on the command line.
    for (const QCommandLineOption* option : {&o.window, &o.goal, &o.iterations, &o.seed, &o.jobs}) {
        if (parser.isSet(*option)) {
            return Error(CliText::tr("%1 does not go with %2, which prints the defender's card of the battle "
                                     "given, worked out exactly.")
                             .arg(Named(*option), Named(o.advice)));
        }
    }
    // A side with no armies given is skipped, and only ranges wider than one count are refused: -A
    // 5-7 has Size 3 and stops here, while 5-5 has Size 1 and passes.
    for (const auto& [option, given] : {std::pair{&o.attackerArmies, request.attackerArmies},
                                        std::pair{&o.defenderArmies, request.defenderArmies}}) {
        if (given && given->Size() > 1) {
            return Error(CliText::tr("%1 takes one battle or chain, not the range \"%2\" of %3.")
                             .arg(Named(o.advice), Shortened(parser.value(*option)), Named(*option)));
        }
    }
    // The low end of the defender's dice is checked, since with 1 die it has nothing to choose.
    if (request.defender.low < 2) {
        return Error(CliText::tr("%1 needs a defender that may throw 2 dice or more: with one it has no choice.")
                         .arg(Named(o.advice)));
    }
    return std::nullopt;
}

}  // namespace velmoran::cli
