#include "batch_request.h"

#include <limits>
#include <utility>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QThread>

#include "cli_text.h"
#include "run_settings.h"
#include "whole_battle_settings.h"

namespace velmoran::cli {

namespace {

// The options, with what each accepts as the error messages and the usage word it.
struct Options {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            CliText::tr("Shows this help and exits.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               CliText::tr("Shows the program's name and version and exits.")};
    QCommandLineOption attacker{
        {QStringLiteral("a"), QStringLiteral("attacker")},
        CliText::tr("The dice the attacker throws: a count from 1 to %1, or a range LO-HI of counts for a "
                    "sweep over each of them. Required.")
            .arg(mMain::kMaxDice),
        CliText::tr("count|LO-HI")};
    QCommandLineOption defender{
        {QStringLiteral("d"), QStringLiteral("defender")},
        CliText::tr("The dice the defender throws, as for --attacker. Required."), CliText::tr("count|LO-HI")};
    QCommandLineOption advantage{
        QStringLiteral("advantage"),
        CliText::tr("The defender's advantage: a tie costs the attacker a die. Without it a tie costs nobody.")};
    QCommandLineOption attackerArmies{
        {QStringLiteral("A"), QStringLiteral("attacker-armies")},
        CliText::tr("Whole battles, fought throw after throw to the end: the attacker's armies that fight, "
                    "from 1 to %1, or a range LO-HI for a sweep. Needs --defender-armies; --attacker and "
                    "--defender are then single counts, the most dice a side throws at once (never more "
                    "than it has armies).")
            .arg(mMain::kMaxArmies),
        CliText::tr("N")};
    QCommandLineOption defenderArmies{
        {QStringLiteral("D"), QStringLiteral("defender-armies")},
        CliText::tr("The defender's armies, as for --attacker-armies. The attacker wins when they are gone."),
        CliText::tr("N")};
    QCommandLineOption stopAt{
        QStringLiteral("stop-at"),
        CliText::tr("With whole battles: the attacker stops once it has S armies or fewer left, S below its "
                    "armies (below the low end of a range). Default 0: it fights to its last army."),
        CliText::tr("S")};
    QCommandLineOption iterations{
        {QStringLiteral("n"), QStringLiteral("iterations")},
        CliText::tr("Throws per battle, from 0 to %1 (default %2); 0 gives the exact figures alone. With "
                    "whole battles, the battles to simulate: by default %3, or fewer where they would "
                    "draw more than about 10^9 dice (the mean throws a battle, times the dice of a full "
                    "throw, times the battles), but at least %4; the output's iterations say how many "
                    "ran. Up to "
                    "that limit every tally is exact: a throw's squared losses are at most 32767², and "
                    "10^9 × 32767² < 2^63.")
            .arg(kMaxIterations)
            .arg(mMain::RunModel::kIterationLimit)
            .arg(kDefaultBattles)
            .arg(kFewestDefaultBattles),
        CliText::tr("N")};
    QCommandLineOption seed{
        {QStringLiteral("s"), QStringLiteral("seed")},
        CliText::tr("Makes the run repeatable: a whole number from 0 to %1. Default: drawn from the system's "
                    "random device, and printed, so that any run can be repeated. In a sweep each battle "
                    "has its own seed, printed with it in csv and json; the first battle's is S itself.")
            .arg(std::numeric_limits<std::uint64_t>::max()),
        CliText::tr("S")};
    QCommandLineOption format{{QStringLiteral("f"), QStringLiteral("format")},
                              CliText::tr("The output: text, csv or json (default text). See below."),
                              CliText::tr("text|csv|json")};
    QCommandLineOption jobs{
        {QStringLiteral("j"), QStringLiteral("jobs")},
        CliText::tr("The battles of a sweep run side by side on J threads, 1 or more (default: every core, "
                    "here %1). The figures do not depend on it.")
            .arg(DefaultJobs()),
        CliText::tr("J")};
    QCommandLineOption plot{
        QStringLiteral("plot"),
        CliText::tr("Also draws the figures into FILE, as its extension names: .png, .svg or .pdf. One "
                    "battle: the share of each outcome of a throw (at most %1 pairs of dice), or of each end "
                    "of a whole battle; a sweep: a heatmap of A per D, or of the attacker's chance to win "
                    "whole battles. Works without a display.")
            .arg(mMain::kMaxOutcomePairs),
        CliText::tr("FILE")};
    QCommandLineOption quiet{{QStringLiteral("q"), QStringLiteral("quiet")},
                             CliText::tr("No progress bar. (It shows only on a terminal, once the work has "
                                         "taken more than half a second.)")};

    static int DefaultJobs() { return std::max(1, QThread::idealThreadCount()); }

    QList<QCommandLineOption> All() const
    {
        return {help,  version,   attacker,   defender, attackerArmies, defenderArmies, stopAt,
                advantage, iterations, seed, format,   jobs,           plot,           quiet};
    }
};

QString ProgramName() { return QStringLiteral("velmoran"); }

// How an option is named in a message: "-a/--attacker", or "--advantage".
QString Named(const QCommandLineOption& option)
{
    QStringList names;
    for (const QString& name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    return names.join(QLatin1Char('/'));
}

// What an option with a value accepts, as the error messages say it.
QString Accepts(const Options& o, const QCommandLineOption& option)
{
    if (&option == &o.attacker || &option == &o.defender)
        return CliText::tr("a dice count from 1 to %1, or a range LO-HI of such counts").arg(mMain::kMaxDice);
    if (&option == &o.attackerArmies || &option == &o.defenderArmies)
        return CliText::tr("a number of armies from 1 to %1, or a range LO-HI of such numbers").arg(mMain::kMaxArmies);
    if (&option == &o.iterations)
        return CliText::tr("a whole number from 0 to %1").arg(kMaxIterations);
    if (&option == &o.stopAt)
        return CliText::tr("a whole number from 0, below the attacker's armies");
    if (&option == &o.seed)
        return CliText::tr("a whole number from 0 to %1").arg(std::numeric_limits<std::uint64_t>::max());
    if (&option == &o.format)
        return CliText::tr("text, csv or json");
    if (&option == &o.plot)
        return CliText::tr("a file name ending in .png, .svg or .pdf");
    return CliText::tr("a whole number, 1 or more");
}

QString Error(const QString& message)
{
    return CliText::tr("%1: %2").arg(ProgramName(), message);
}

QString NotAccepted(const Options& o, const QCommandLineOption& option, const QString& value)
{
    return Error(CliText::tr("%1 accepts %2, not \"%3\".").arg(Named(option), Accepts(o, option), value));
}

const QCommandLineOption* WithValue(const Options& o, const QString& name)
{
    for (const QCommandLineOption* option : {&o.attacker, &o.defender, &o.attackerArmies, &o.defenderArmies, &o.stopAt,
                                             &o.iterations, &o.seed, &o.format, &o.jobs, &o.plot})
        if (option->names().contains(name))
            return option;
    return nullptr;
}

// The parser's own message names an option that lacks its value but not what it accepts:
// when the arguments end in such an option ("-a", "--seed", "-qa"), say that too.
QString ParserError(const Options& o, const QStringList& arguments, const QCommandLineParser& parser)
{
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    const QCommandLineOption* option = nullptr;
    if (last.startsWith(QLatin1String("--")))
        option = WithValue(o, last.mid(2));
    else if (last.startsWith(QLatin1Char('-')) && last.size() >= 2)
        option = WithValue(o, last.right(1));
    if (option)
        return Error(CliText::tr("%1 needs a value: %2.").arg(Named(*option), Accepts(o, *option)));
    return Error(CliText::tr("%1 (%2 --help lists the options.)").arg(parser.errorText(), ProgramName()));
}

// A whole number in decimal digits only (no sign, no blanks) up to the largest value given.
// (Checked by hand: the first regular expression of a process costs more than a whole
// small battle.)
std::optional<std::uint64_t> WholeNumber(QStringView text, std::uint64_t largest)
{
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || value > largest)
        return std::nullopt;
    return value;
}

// Reads a count or a range; the message when it is not one.
std::optional<DiceRange> ReadDice(const Options& o, const QCommandLineOption& option, const QString& text,
                                  QString& error, std::uint64_t largest = mMain::kMaxDice)
{
    // A count, or two counts joined by one dash.
    const qsizetype dash = text.indexOf(QLatin1Char('-'));
    const QStringView whole(text);
    const auto low = WholeNumber(dash < 0 ? whole : whole.left(dash), largest);
    const auto high = dash < 0 ? low : WholeNumber(whole.mid(dash + 1), largest);
    if (!low || !high || *low < 1 || *high < 1) {
        error = NotAccepted(o, option, text);
        return std::nullopt;
    }
    if (*high < *low) {
        error = Error(CliText::tr("%1: the range %2 runs backwards; the lower count comes first, as in %3-%4.")
                          .arg(Named(option), text)
                          .arg(*high)
                          .arg(*low));
        return std::nullopt;
    }
    return DiceRange{static_cast<std::int32_t>(*low), static_cast<std::int32_t>(*high)};
}

// The extensions the pictures are drawn in (plots/picture_file.cpp picks the format by them).
bool IsPictureFile(const QString& file)
{
    for (const char* extension : {".png", ".svg", ".pdf"})
        if (file.endsWith(QLatin1String(extension), Qt::CaseInsensitive) && file.size() > 4)
            return true;
    return false;
}

QString HelpText(QCommandLineParser& parser)
{
    // The parser names the program as it was started, path and all; the usage reads better
    // with its name alone.
    QString usage = parser.helpText();
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype firstLineEnd = usage.indexOf(QLatin1Char('\n'));
    const qsizetype at = started.isEmpty() ? -1 : usage.indexOf(started);
    if (at >= 0 && at < firstLineEnd)
        usage.replace(at, started.size(), ProgramName());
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
        "\n"
        "Examples:\n"
        "  %1 -a 3 -d 2 --advantage\n"
        "  %1 -a 1-6 -d 1-6 -n 1000000 -s 42 -f csv > sweep.csv\n"
        "  %1 -a 3 -d 2 --advantage -A 10 -D 8\n"
        "  %1 -a 3 -d 2 --advantage -A 1-20 -D 1-20 -n 0 -f json\n"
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
    return usage + more.arg(ProgramName());
}

}  // namespace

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
                                .arg(parser.positionalArguments().first(), ProgramName()));
        return result;
    }
    for (const QCommandLineOption& option : o.All()) {
        if (!option.valueName().isEmpty() && parser.values(option).size() > 1) {
            result.text = Error(CliText::tr("%1 is given more than once; give it once.").arg(Named(option)));
            return result;
        }
    }

    BatchRequest& request = result.request;
    QString error;
    for (const auto& [option, range, side] :
         //: The side whose dice are missing, as it reads in "%1 is missing: the %2's dice, %3."
         {std::tuple{&o.attacker, &request.attacker, CliText::tr("attacker")},
          //: The side whose dice are missing, as it reads in "%1 is missing: the %2's dice, %3."
          std::tuple{&o.defender, &request.defender, CliText::tr("defender")}}) {
        if (!parser.isSet(*option)) {
            //: %1 the option, %2 the side ("attacker" or "defender"), %3 what the option accepts.
            result.text = Error(CliText::tr("%1 is missing: the %2's dice, %3.")
                                    .arg(Named(*option), side, Accepts(o, *option)));
            return result;
        }
        const auto dice = ReadDice(o, *option, parser.value(*option), error);
        if (!dice) {
            result.text = error;
            return result;
        }
        *range = *dice;
    }
    request.advantage = parser.isSet(o.advantage);
    request.quiet = parser.isSet(o.quiet);

    // Whole battles: both sides' armies or neither; the dice then single counts.
    if (parser.isSet(o.attackerArmies) != parser.isSet(o.defenderArmies)) {
        const QCommandLineOption& given = parser.isSet(o.attackerArmies) ? o.attackerArmies : o.defenderArmies;
        const QCommandLineOption& missing = parser.isSet(o.attackerArmies) ? o.defenderArmies : o.attackerArmies;
        //: %1 the option given, %2 the one missing, %3 what that accepts.
        result.text = Error(CliText::tr("%1 needs %2 too: %3.").arg(Named(given), Named(missing), Accepts(o, missing)));
        return result;
    }
    if (parser.isSet(o.attackerArmies)) {
        for (const auto& [option, range] : {std::pair{&o.attacker, &request.attacker}, std::pair{&o.defender, &request.defender}}) {
            if (range->low != range->high) {
                result.text = Error(CliText::tr("%1 accepts a single dice count from 1 to %2 with %3, not \"%4\".")
                                        .arg(Named(*option))
                                        .arg(mMain::kMaxDice)
                                        .arg(Named(o.attackerArmies), parser.value(*option)));
                return result;
            }
        }
        for (const auto& [option, armies] : {std::pair{&o.attackerArmies, &request.attackerArmies},
                                              std::pair{&o.defenderArmies, &request.defenderArmies}}) {
            *armies = ReadDice(o, *option, parser.value(*option), error, mMain::kMaxArmies);
            if (!*armies) {
                result.text = error;
                return result;
            }
        }
        if (parser.isSet(o.stopAt)) {
            const std::int32_t below = request.attackerArmies->low;
            const auto stop = WholeNumber(parser.value(o.stopAt), static_cast<std::uint64_t>(below - 1));
            if (!stop) {
                result.text = Error(CliText::tr("%1 accepts a whole number from 0 to %2, below the attacker's armies "
                                                "(%3), not \"%4\".")
                                        .arg(Named(o.stopAt))
                                        .arg(below - 1)
                                        .arg(below)
                                        .arg(parser.value(o.stopAt)));
                return result;
            }
            request.stopAt = static_cast<std::int32_t>(*stop);
        }
    } else if (parser.isSet(o.stopAt)) {
        result.text = Error(CliText::tr("%1 is for whole battles: give %2 and %3 too.")
                                .arg(Named(o.stopAt), Named(o.attackerArmies), Named(o.defenderArmies)));
        return result;
    }

    if (parser.isSet(o.iterations)) {
        const auto n = WholeNumber(parser.value(o.iterations), kMaxIterations);
        if (!n) {
            result.text = NotAccepted(o, o.iterations, parser.value(o.iterations));
            return result;
        }
        request.iterations = static_cast<std::int64_t>(*n);
        request.iterationsGiven = true;
    }
    if (parser.isSet(o.seed)) {
        request.seed = WholeNumber(parser.value(o.seed), std::numeric_limits<std::uint64_t>::max());
        if (!request.seed) {
            result.text = NotAccepted(o, o.seed, parser.value(o.seed));
            return result;
        }
    }
    if (parser.isSet(o.format)) {
        const QString format = parser.value(o.format);
        if (format == QLatin1String("text"))
            request.format = OutputFormat::Text;
        else if (format == QLatin1String("csv"))
            request.format = OutputFormat::Csv;
        else if (format == QLatin1String("json"))
            request.format = OutputFormat::Json;
        else {
            result.text = NotAccepted(o, o.format, format);
            return result;
        }
    }
    request.jobs = Options::DefaultJobs();
    if (parser.isSet(o.jobs)) {
        const auto jobs = WholeNumber(parser.value(o.jobs), std::numeric_limits<std::int64_t>::max());
        if (!jobs || *jobs < 1) {
            result.text = NotAccepted(o, o.jobs, parser.value(o.jobs));
            return result;
        }
        request.jobs = static_cast<std::int64_t>(*jobs);
    }
    if (parser.isSet(o.plot)) {
        const QString file = parser.value(o.plot);
        if (!IsPictureFile(file)) {
            result.text = NotAccepted(o, o.plot, file);
            return result;
        }
        const std::int32_t pairs = std::min(request.attacker.low, request.defender.low);
        if (!request.WholeBattles() && request.Battles() == 1 && pairs > mMain::kMaxOutcomePairs) {
            result.text = Error(CliText::tr("%1 draws the outcomes of a battle of at most %2 pairs of dice; %3 "
                                            "against %4 dice make %5 pairs.")
                                    .arg(Named(o.plot))
                                    .arg(mMain::kMaxOutcomePairs)
                                    .arg(request.attacker.low)
                                    .arg(request.defender.low)
                                    .arg(pairs));
            return result;
        }
        request.plot = file;
    }
    result.action = ParsedCommandLine::Action::Batch;
    return result;
}

}  // namespace velmoran::cli
