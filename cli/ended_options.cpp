// --ended: the end one battle or chain came to, for how lucky it was.

#include "cli_text.h"
#include "command_options.h"
#include "luck_record.h"

namespace velmoran::cli {

// Leaves the request untouched and reports nothing when --ended is absent. It reads
// request.attackerArmies and defenderArmies, so those must be filled in before it runs.
std::optional<QString> ReadEnded(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    if (!parser.isSet(o.ended))
        return std::nullopt;
    // The end's luck is worked out exactly, for the one battle given, on the command line.
    for (const QCommandLineOption* option : {&o.window, &o.advice, &o.goal, &o.iterations, &o.seed, &o.jobs, &o.plot}) {
        // When several of these options conflict, the first in this list's order is the one named.
        if (parser.isSet(*option)) {
            return Error(CliText::tr("%1 does not go with %2, which tells how lucky the end of the battle given "
                                     "was, worked out exactly.")
                             .arg(Named(*option), Named(o.ended)));
        }
    }
    // Without armies the request is a single throw, which has no end to read.
    if (!request.attackerArmies) {
        return Error(CliText::tr("%1 is the end of a whole battle or chain, which a single throw is not: give %2 "
                                 "and %3 too.")
                         .arg(Named(o.ended), Named(o.attackerArmies), Named(o.defenderArmies)));
    }
    // A range of armies on either side means several battles, so a Size() above 1 is refused, and
    // the message quotes the typed value shortened.
    for (const auto& [option, given] : {std::pair{&o.attackerArmies, request.attackerArmies},
                                        std::pair{&o.defenderArmies, request.defenderArmies}}) {
        if (given && given->Size() > 1) {
            return Error(CliText::tr("%1 takes one battle or chain, not the range \"%2\" of %3.")
                             .arg(Named(o.ended), Shortened(parser.value(*option)), Named(*option)));
        }
    }
    // The reader is told whether the defender's armies form a chain of more than one territory,
    // which decides the shape of end it accepts.
    const auto end =
        records::ReadEndedAt(parser.value(o.ended).toStdString(), request.ChainSettings().defenderArmies.size() > 1);
    if (!end)
        return NotAccepted(o, o.ended, parser.value(o.ended));
    // The end is stored only once every check has passed.
    request.ended = end;
    return std::nullopt;
}

}  // namespace velmoran::cli
