// The help: the usage the parser writes, then the formats, examples and exit codes.

#include <QCoreApplication>

#include "cli_text.h"
#include "command_options.h"

namespace velmoran::cli {

// Builds the help from the parser's usage, with the program's started path swapped for
// ProgramName, followed by one translatable text of formats, examples and exit codes.
QString HelpText(QCommandLineParser& parser)
{
    // The parser names the program as it was started, path and all; the usage reads better
    // with its name alone.
    QString usage = parser.helpText();
    // value(0) gives an empty string when there are no arguments, instead of reading past the
    // list.
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype firstLineEnd = usage.indexOf(QLatin1Char('\n'));
    // An empty name would be found at position 0 of any text, so it is treated as not found.
    const qsizetype at = started.isEmpty() ? -1 : usage.indexOf(started);
    // Only a match on the usage line is replaced, and only the first one, so the same path in an
    // option's description stays as it is; with no newline at all, firstLineEnd is -1 and nothing
    // is replaced. For example, "Usage: ./build/prog [options]" becomes "Usage: " plus
    // ProgramName() plus " [options]".
    if (at >= 0 && at < firstLineEnd)
        usage.replace(at, started.size(), ProgramName());
    // Each %1 in this text, in the examples and the exit-code lines, stands for the program's
    // name; the limits it states (10 pairs of dice, the 95 % intervals, the exit codes) describe
    // behaviour kept elsewhere and must be changed with it.
    const QString more = CliText::tr(
        "\n"
        "Output formats:\n"
        "  text  For people: numbers as your locale writes them. One battle gets a block\n"
        "        with its figures and the share of each outcome per throw; a sweep one\n"
        "        row per battle. A whole battle gets the share the attacker wins and the\n"
        "        end states of at least 0.1 %; a sweep of them one row per battle.\n"
        "  csv   A header line, then one row per battle: scalar figures only, C locale,\n"
        "        each number the shortest that reads back exactly, RFC 4180 with CRLF\n"
        "        line ends. A figure that does not exist (a ratio whose divisor is 0,\n"
        "        an interval from one throw) is empty.\n"
        "  json  JSON Lines: one object per battle and line, C locale, each number the\n"
        "        shortest that reads back exactly, null for a figure that does not\n"
        "        exist; with the outcomes per throw, each with its 95 % interval, for\n"
        "        battles of at most 10 pairs of dice, and for one whole battle its end\n"
        "        states.\n"
        "The 95 % intervals hold on short runs too. A ratio's interval has no high end\n"
        "while its divisor cannot be told apart from 0: text shows it as \u221E, csv as\n"
        "an empty field, json as null.\n"
        "Exact outcome shares and whole battles need at most 10 pairs of dice in a\n"
        "throw; beyond that they are n/a (text), empty (csv) or null (json), as are\n"
        "the simulated figures with -n 0.\n"
        "Battles of a sweep are printed attacker count first, then defender count, each\n"
        "as soon as it and those before it are done.\n"
        "--goal counts a chance as reaching P when it is at least P, or below P by no\n"
        "more than its own rounding error: (2n + 4) x 2.2e-16 for each army of either\n"
        "side, n the outcomes of a throw (5 for 3 dice against 2), 1e-12 more where a\n"
        "throw's dice are too many to count in 128 bits. Equal dice whose ties cost\n"
        "nobody so reach 50 % with as many armies as the defender has.\n"
        "\n"
        "Examples:\n"
        "  %1 -a 3 -d 2 --advantage\n"
        "  %1 -a 1-6 -d 1-6 -n 1000000 -s 42 -f csv > sweep.csv\n"
        "  %1 -a 3 -d 2 --advantage -A 10 -D 8\n"
        "  %1 -a 3 -d 2 --advantage -A 1-20 -D 1-20 -n 0 -f json\n"
        "  %1 -a 3 -d 2 --advantage -A 10 -D 8 --advice --plot card.pdf\n"
        "\n"
        "Exit codes:\n"
        "  0    done\n"
        "  1    any other failure, such as output that could not be written\n"
        "  2    bad arguments\n"
        "  130  interrupted by Ctrl+C: what was computed is printed, marked partial\n"
        "  143  ended by SIGTERM, 129 by SIGHUP: the same as Ctrl+C\n"
        "A reader that closes the output early (as head does) ends %1 quietly.\n"
        "\n"
        "Without options %1 opens its windows.\n");
    // A single arg call fills every %1 in the text with the same name.
    return usage + more.arg(ProgramName());
}

}  // namespace velmoran::cli
