/*
 * Builds the command line's options with their help texts, and the small helpers that the argument
 * readers share to name an option, say what it accepts and word an error. Each help and error text
 * takes its limits from the core's constants, so the usage and the messages quote the same bounds
 * that the readers check. Accepts tells options apart by address, so it needs the members of the
 * very Options object it is given, not copies of them. Error puts the program's name before every
 * message, and NotAccepted and ParserError build on it together with Named, Accepts and Shortened.
 * WholeNumber and ReadRange hand the text to the core's number readers and turn the verdict into
 * an optional value or a message.
 */
#include "command_options.h"

#include <algorithm>
#include <limits>

#include <QThread>

#include "chain_settings.h"
#include "cli_text.h"
#include "territory_tree.h"
#include "number_text.h"
#include "defender_play.h"
#include "run_settings.h"
#include "whole_battle_settings.h"

namespace velmoran::cli {

// Options with both a short and a long name get both in a list; the rest have only a long name.
// The limits in the texts are filled in by arg() here, once, from the core's constants and from
// DefaultJobs(), so the help for --jobs shows the thread count of the machine that runs it. The
// third argument, where given, is the value's name in the usage, and it makes the option take a
// value; options without one are flags.
Options::Options()
    : help({QStringLiteral("h"), QStringLiteral("help")}, CliText::tr("Shows this help and exits.")),
      version({QStringLiteral("v"), QStringLiteral("version")},
              CliText::tr("Shows the program's name and version and exits.")),
      attacker({QStringLiteral("a"), QStringLiteral("attacker")},
               CliText::tr("The dice the attacker throws: a count from 1 to %1, or a range LO-HI of counts for a "
                           "sweep over each of them. Required.")
                   .arg(mMain::kMaxDice),
               CliText::tr("count|LO-HI")),
      defender({QStringLiteral("d"), QStringLiteral("defender")},
               CliText::tr("The dice the defender throws, as for --attacker. Required."), CliText::tr("count|LO-HI")),
      advantage(QStringLiteral("advantage"),
                CliText::tr("The defender's advantage: a tie costs the attacker a die. Short for --ties defender.")),
      ties(QStringLiteral("ties"),
           CliText::tr("Whom ties go to: nobody (a tie costs neither side; the default), defender (a tie costs "
                       "the attacker, as --advantage) or attacker (a tie costs the defender)."),
           CliText::tr("WHO")),
      attackerFaces(QStringLiteral("attacker-faces"),
                    CliText::tr("The faces of the attacker's dice, numbered 1 to F, each as likely, F from %1 to "
                                "%2 (default 6).")
                        .arg(mMain::kMinFaces)
                        .arg(mMain::kMaxFaces),
                    CliText::tr("F")),
      defenderFaces(QStringLiteral("defender-faces"),
                    CliText::tr("The faces of the defender's dice, as for --attacker-faces."), CliText::tr("F")),
      attackerBonus(QStringLiteral("attacker-bonus"),
                    CliText::tr("After the dice are ranked, 1 is added to the attacker's highest die (high) or "
                                "to each of its dice (all); only the comparisons see it. Default: no bonus."),
                    CliText::tr("high|all")),
      defenderBonus(QStringLiteral("defender-bonus"),
                    CliText::tr("The defender's bonus, as for --attacker-bonus: high for a fortress, all for a "
                                "fortified territory."),
                    CliText::tr("high|all")),
      defenderChoice(QStringLiteral("defender-choice"),
                     CliText::tr("With whole battles and chains: how many dice the defender throws. most (the "
                                 "default): always its most. best: having seen the attacker's dice, the number "
                                 "from 1 to its most that leaves the attacker the least chance to take all it "
                                 "attacks; in a chain each territory's defender minds the territories behind it. "
                                 "Worked out exactly for every state, for up to %1 attacker armies and %1 defender "
                                 "armies in all, a defender of at most %2 dice and at most %3 patterns of the "
                                 "attacker's highest dice (any faces with 2 defender dice, up to 30 faces with 3). "
                                 "The attacker always throws its most dice.")
                         .arg(mMain::kMaxBestArmies)
                         .arg(mMain::kMaxOutcomePairs)
                         .arg(mMain::kMaxBestPatterns),
                     //: The value of --defender-choice in the usage: most or best.
                     CliText::tr("choice")),
      advice(QStringLiteral("advice"),
             CliText::tr("With -A and -D of one battle or chain: prints the defender's card in place of the "
                         "figures. For each defender count from its armies down to 2 (each territory's, in a "
                         "chain): the attacker's highest dice against which fewer dice do better for the "
                         "defender, and by how much they lower the attacker's chance to win; each row for the "
                         "attacker armies those defenders most likely meet, with the counts it holds for. "
                         "The defender's best play (--defender-choice best, within its limits), worked out "
                         "exactly: no -n, --seed or --jobs. With --plot, a lookup card that prints on one "
                         "A4 page.")),
      attackerArmies({QStringLiteral("A"), QStringLiteral("attacker-armies")},
                     CliText::tr("Whole battles, fought throw after throw to the end: the attacker's armies that "
                                 "fight, from 1 to %1, or a range LO-HI for a sweep. Needs --defender-armies; "
                                 "--attacker and --defender are then single counts, the most dice a side throws at "
                                 "once (never more than it has armies).")
                         .arg(mMain::kMaxArmies),
                     CliText::tr("N")),
      defenderArmies({QStringLiteral("D"), QStringLiteral("defender-armies")},
                     CliText::tr("The defender's armies, as for --attacker-armies. The attacker wins when they are "
                                 "gone. A list such as 5,3,2 is a chain: territories attacked in that order, each "
                                 "taken on to the next with the armies left (at most %1 territories, %2 armies "
                                 "in all). A tree such as 5,3(2+1)+4 branches: 2 and 1 are attacked from the 3, "
                                 "4 from home, in the order and with the moves that take everything most likely; "
                                 "8d3h is a territory whose defenders throw up to 3 dice, +1 on the highest "
                                 "(at most %3 territories, %4 from one).")
                         .arg(mMain::kMaxTerritories)
                         .arg(mMain::kMaxChainDefenders)
                         .arg(qlonglong(mMain::kMaxTreeTerritories))
                         .arg(qlonglong(mMain::kMaxBranches)),
                     CliText::tr("N")),
      stopAt(QStringLiteral("stop-at"),
             CliText::tr("With whole battles: the attacker stops once it has S armies or fewer left, S below its "
                         "armies (below the low end of a range). Default 0: it fights to its last army."),
             CliText::tr("S")),
      leave(QStringLiteral("leave"),
            CliText::tr("With a chain: the armies the attacker leaves in each territory it takes, 1 or more "
                        "(default 1); the others fight on against the next territory."),
            CliText::tr("L")),
      goal(QStringLiteral("goal"),
           CliText::tr("In place of --attacker-armies: the fewest attacker armies, up to %1, whose exact chance "
                       "to take every territory of --defender-armies is at least P (0.8 or 80 %, above 0 and "
                       "below 1); then the usual figures with that many. With a range LO-HI of defender "
                       "armies: a table, one answer for each.")
               .arg(mMain::kMaxArmies),
           CliText::tr("P")),
      iterations({QStringLiteral("n"), QStringLiteral("iterations")},
                 CliText::tr("Throws per battle, from 0 to %1 (default %2); 0 gives the exact figures alone. With "
                             "whole battles and chains, the battles to simulate: by default %3, or fewer where they "
                             "would draw more than about 6×10^8 dice (the mean throws a battle, times the dice of "
                             "a full throw, times the battles), a die of a bigger throw counting more as it costs "
                             "more (1 up to 5 dice a throw, 5.5 at 22, 6.4 at 40, 3.6 at 100, 2 at 400, 1.2 from "
                             "4000), but at least %4; the output's iterations say how many ran. Up to that limit "
                             "every tally is exact: a throw's squared losses are at most 32767², and "
                             "10^9 × 32767² < 2^63.")
                     .arg(kMaxIterations)
                     .arg(mMain::RunModel::kIterationLimit)
                     .arg(kDefaultBattles)
                     .arg(kFewestDefaultBattles),
                 CliText::tr("N")),
      seed({QStringLiteral("s"), QStringLiteral("seed")},
           CliText::tr("Makes the run repeatable: a whole number from 0 to %1. Default: drawn from the system's "
                       "random device, and printed, so that any run can be repeated. In a sweep each battle "
                       "has its own seed, printed with it in csv and json; the first battle's is S itself.")
               .arg(std::numeric_limits<std::uint64_t>::max()),
           CliText::tr("S")),
      format({QStringLiteral("f"), QStringLiteral("format")},
             CliText::tr("The output: text, csv or json (default text). See below."), CliText::tr("text|csv|json")),
      jobs({QStringLiteral("j"), QStringLiteral("jobs")},
           CliText::tr("The battles of a sweep run side by side on J threads, 1 or more (default: every core, "
                       "here %1). The figures do not depend on it.")
               .arg(DefaultJobs()),
           CliText::tr("J")),
      plot(QStringLiteral("plot"),
           CliText::tr("Also draws the figures into FILE, as its extension names: .png, .svg or .pdf. One "
                       "battle: the share of each outcome of a throw (at most %1 pairs of dice), or of each end "
                       "of a whole battle; a sweep: a heatmap of A per D, or of the attacker's chance to win "
                       "whole battles. Works without a display.")
               .arg(mMain::kMaxOutcomePairs),
           CliText::tr("FILE")),
      window(QStringLiteral("window"),
             CliText::tr("Opens the whole-battle window instead, filled in from -a, -d, -A, -D (one count or a "
                         "chain), --advantage or --ties, --defender-choice, --stop-at, --leave, --goal and the dice's "
                         "rules where given.")),
      quiet({QStringLiteral("q"), QStringLiteral("quiet")},
            CliText::tr("No progress bar. (It shows only on a terminal, once the work has "
                        "taken more than half a second.)"))
{
}

// The max keeps the default at one thread or more, whatever count Qt reports.
int Options::DefaultJobs() { return std::max(1, QThread::idealThreadCount()); }

// Returns copies of the options, in the order written here. Being copies, they sit at other
// addresses than the members, so Accepts, which compares addresses, would give its fallback text
// for them; pass it the members themselves.
QList<QCommandLineOption> Options::All() const
{
    return {help,          version,       attacker,      defender,      attackerArmies, defenderArmies,
            stopAt,        leave,         goal,          advantage,     ties,           attackerFaces,
            defenderFaces, attackerBonus, defenderBonus, defenderChoice, advice,        iterations,
            seed,          format,        jobs,          plot,          window,         quiet};
}

// The name that every message starts with, a fixed text rather than the running file's name.
QString ProgramName() { return QStringLiteral("velmoran"); }

// Puts one dash before a one-character name and two before a longer one, joined in the declared
// order: {"a", "attacker"} gives "-a/--attacker", and {"advantage"} gives "--advantage".
QString Named(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return names.join(QLatin1Char('/'));
}

// Compares the option's address with the members of o, so only those members match, and each test
// picks out exactly one or two options. Any option with no test of its own falls through to the
// last line.
QString Accepts(const Options& o, const QCommandLineOption& option)
{
    if (&option == &o.attacker || &option == &o.defender)
        return CliText::tr("a dice count from 1 to %1, or a range LO-HI of such counts").arg(mMain::kMaxDice);
    if (&option == &o.attackerArmies)
        return CliText::tr("a number of armies from 1 to %1, or a range LO-HI of such numbers").arg(mMain::kMaxArmies);
    // Besides a count or a range, --defender-armies also takes a list, whose length is capped at
    // kMaxTerritories.
    if (&option == &o.defenderArmies)
        return CliText::tr("a number of armies from 1 to %1, or a range LO-HI of such numbers, or a list such as "
                           "5,3,2 of at most %2 territories' armies")
            .arg(mMain::kMaxArmies)
            .arg(mMain::kMaxTerritories);
    if (&option == &o.attackerFaces || &option == &o.defenderFaces)
        return CliText::tr("a number of faces from %1 to %2").arg(mMain::kMinFaces).arg(mMain::kMaxFaces);
    if (&option == &o.attackerBonus || &option == &o.defenderBonus)
        return CliText::tr("high or all");
    if (&option == &o.ties)
        return CliText::tr("nobody, defender or attacker");
    if (&option == &o.defenderChoice)
        return CliText::tr("most or best");
    if (&option == &o.leave)
        return CliText::tr("a number of armies from 1 to %1").arg(mMain::kMaxArmies);
    if (&option == &o.goal)
        return CliText::tr("a share above 0 and below 1, as 0.8 or 80%");
    if (&option == &o.iterations)
        return CliText::tr("a whole number from 0 to %1").arg(kMaxIterations);
    // The upper bound depends on the value of another option, so it is described here rather than
    // given as a number.
    if (&option == &o.stopAt)
        return CliText::tr("a whole number from 0, below the attacker's armies");
    if (&option == &o.seed)
        return CliText::tr("a whole number from 0 to %1").arg(std::numeric_limits<std::uint64_t>::max());
    if (&option == &o.format)
        return CliText::tr("text, csv or json");
    if (&option == &o.plot)
        return CliText::tr("a file name ending in .png, .svg or .pdf");
    // The fallback, worded for --jobs; any option not tested above gets this text too.
    return CliText::tr("a whole number, 1 or more");
}

QString Error(const QString& message)
{
    // Error("bad") gives "velmoran: bad"; the pattern with its separator goes through translation
    // along with the rest.
    return CliText::tr("%1: %2").arg(ProgramName(), message);
}

QString Shortened(const QString& value)
{
    // A value over 40 characters keeps its first 37 and gains "...", so the quoted text is never
    // longer than 40: a 50-character value becomes its first 37 characters plus "...". Up to 40
    // characters it is quoted whole.
    constexpr qsizetype kLongest = 40;
    return value.size() > kLongest ? value.left(kLongest - 3) + QStringLiteral("...") : value;
}

QString NotAccepted(const Options& o, const QCommandLineOption& option, const QString& value)
{
    // For example, "xml" given to --format gives: velmoran: -f/--format accepts text, csv or json,
    // not "xml".
    return Error(CliText::tr("%1 accepts %2, not \"%3\".").arg(Named(option), Accepts(o, option), Shortened(value)));
}

namespace {

// Looks a name up among the options that take a value and returns the first whose names contain
// it, or null. Flags such as --quiet or --advantage are left out, so a flag at the end is never
// reported as needing a value.
const QCommandLineOption* WithValue(const Options& o, const QString& name)
{
    for (const QCommandLineOption* option :
         {&o.attacker, &o.defender, &o.attackerArmies, &o.defenderArmies, &o.stopAt, &o.leave, &o.goal, &o.attackerFaces,
          &o.defenderFaces, &o.attackerBonus, &o.defenderBonus, &o.ties, &o.defenderChoice, &o.iterations, &o.seed,
          &o.format, &o.jobs, &o.plot})
        if (option->names().contains(name))
            return option;
    return nullptr;
}

}  // namespace

// The parser's own message names an option that lacks its value but not what it accepts:
// when the arguments end in such an option ("-a", "--seed", "-qa"), say that too.
QString ParserError(const Options& o, const QStringList& arguments, const QCommandLineParser& parser)
{
    // The last argument is examined only when there are two or more; with one or none, the
    // parser's own text is used.
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    const QCommandLineOption* option = nullptr;
    // A long form compares the whole text after the dashes, so "--seed" matches but "--seed=5"
    // does not.
    if (last.startsWith(QLatin1String("--")))
        option = WithValue(o, last.mid(2));
    else if (last.startsWith(QLatin1Char('-')) && last.size() >= 2)
        option = WithValue(o, last.right(1));
    // An option that takes a value and stands at the very end can only be missing that value, so
    // the message names it and what it accepts instead of repeating the parser's text.
    if (option)
        return Error(CliText::tr("%1 needs a value: %2.").arg(Named(*option), Accepts(o, *option)));
    // Each unknown name that the parser quotes is replaced with its shortened form, so a long
    // stray argument does not fill the line; replace changes every occurrence of that name in the
    // text.
    QString text = parser.errorText();
    for (const QString& unknown : parser.unknownOptionNames())
        text.replace(unknown, Shortened(unknown));
    // Ends with a pointer to --help, naming the program as the other messages do.
    return Error(CliText::tr("%1 (%2 --help lists the options.)").arg(text, ProgramName()));
}

// Through the core's readers, which the windows share: the same texts are accepted everywhere.
std::optional<std::uint64_t> WholeNumber(QStringView text, std::uint64_t largest)
{
    // The view is copied into a std::string for the core's reader, with 0 as the lowest accepted
    // value and largest as the highest.
    const mMain::WholeText read = mMain::ReadWhole(text.toString().toStdString(), 0, largest);
    // Any problem the reader reports, of whatever kind, becomes an empty result; the caller words
    // the message.
    if (read.problem != mMain::NumberProblem::None)
        return std::nullopt;
    return read.value;
}

std::optional<DiceRange> ReadRange(const Options& o, const QCommandLineOption& option, const QString& text,
                                   QString& error, std::uint64_t largest)
{
    // A count, or two counts joined by one dash.
    const mMain::RangeText read = mMain::ReadRange(text.toStdString(), 1, largest);
    // A text that the core rejects against the bounds 1 to largest is reported through
    // NotAccepted, which quotes it shortened.
    if (read.problem != mMain::NumberProblem::None) {
        error = NotAccepted(o, option, text);
        return std::nullopt;
    }
    // A range that reads well but has its first count above its second gets a message of its own,
    // because the user need only swap the counts.
    if (read.backwards) {
        // The suggestion puts read.high before read.low, giving the same two counts lower first:
        // "5-2" is answered with "2-5".
        error = Error(CliText::tr("%1: the range %2 runs backwards; the lower count comes first, as in %3-%4.")
                          .arg(Named(option), text)
                          .arg(read.high)
                          .arg(read.low));
        return std::nullopt;
    }
    // The casts to std::int32_t keep the counts whole only while largest fits in that type.
    return DiceRange{static_cast<std::int32_t>(read.low), static_cast<std::int32_t>(read.high)};
}

}  // namespace velmoran::cli
