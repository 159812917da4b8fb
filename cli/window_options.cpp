// --window: the whole-battle window, filled in from the battle the arguments give.

#include <utility>

#include "cli_text.h"
#include "command_options.h"

namespace velmoran::cli {

std::optional<QString> CheckWindow(const Options& o, const QCommandLineParser& parser, const BatchRequest& request)
{
    // The window shows one battle or one chain; the run and the output are its own.
    for (const QCommandLineOption* option : {&o.iterations, &o.seed, &o.format, &o.jobs, &o.plot, &o.quiet}) {
        if (parser.isSet(*option)) {
            return Error(CliText::tr("%1 does not go with %2, which takes only -a, -d, -A, -D, --advantage, "
                                     "--ties, --defender-choice, --stop-at, --leave, --goal and the dice's rules.")
                             .arg(Named(*option), Named(o.window)));
        }
    }
    const auto range = [&](const QCommandLineOption& option, const std::optional<DiceRange>& given) {
        return given && given->Size() > 1 && parser.isSet(option);
    };
    for (const auto& [option, given] :
         {std::pair{&o.attacker, std::optional{request.attacker}}, std::pair{&o.defender, std::optional{request.defender}},
          std::pair{&o.attackerArmies, request.attackerArmies}, std::pair{&o.defenderArmies, request.defenderArmies}}) {
        if (range(*option, given)) {
            return Error(CliText::tr("%1 takes one count with %2, not the range \"%3\".")
                             .arg(Named(*option), Named(o.window), Shortened(parser.value(*option))));
        }
    }
    return std::nullopt;
}

}  // namespace velmoran::cli
