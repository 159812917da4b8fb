/*
 * Reads the program's arguments into one ParsedCommandLine: an action, together with its request
 * or its text. Qt's parser handles the syntax, then the checks follow in a fixed order. The first
 * check that fails ends the reading with an error text, and the action stays Error, its default.
 */
#include "parsed_command_line.h"

#include "cli_text.h"
#include "command_options.h"

namespace velmoran::cli {

ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    const Options o;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CliText::tr("Estimates by simulation how a dice battle turns out: both sides throw their\n"
                    "dice, rank them highest first and pair them, and the lower die of each pair\n"
                    "costs its side."));
    parser.addOptions(o.All());

    ParsedCommandLine result;
    if (!parser.parse(arguments)) {
        result.text = ParserError(o, arguments, parser);
        return result;
    }
    // Help and version are answered before the other checks, so --help works even beside a stray
    // argument or a repeated option.
    if (parser.isSet(o.help)) {
        result.action = ParsedCommandLine::Action::Help;
        result.text = HelpText(parser);
        return result;
    }
    if (parser.isSet(o.version)) {
        result.action = ParsedCommandLine::Action::Version;
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        result.text = Error(CliText::tr("unexpected argument \"%1\"; %2 takes options only (%2 --help lists them).")
                                .arg(Shortened(parser.positionalArguments().first()), ProgramName()));
        return result;
    }
    // Only options that take a value are counted here; a flag given twice is not refused.
    for (const QCommandLineOption& option : o.All()) {
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1) {
            result.text = Error(CliText::tr("%1 is given more than once; give it once.").arg(Named(option)));
            return result;
        }
    }
    // ReadOutput uses the dice that ReadBattle set, so the order of the readers matters; the first
    // reader to return an error stops the rest, and --window is checked only after all of them
    // pass.
    for (const auto reader : {ReadBattle, ReadRun, ReadOutput, ReadEnded}) {
        if (const auto error = reader(o, parser, result.request)) {
            result.text = *error;
            return result;
        }
    }
    if (parser.isSet(o.window)) {
        if (const auto error = CheckWindow(o, parser, result.request)) {
            result.text = *error;
            return result;
        }
        result.action = ParsedCommandLine::Action::Window;
        return result;
    }
    result.action = ParsedCommandLine::Action::Batch;
    return result;
}

}  // namespace velmoran::cli
