// What the program answers to its arguments: help, version, the choice between the windows
// and the command line, and a clear one-line error for every kind of bad argument list.

#include <csignal>

#include <QTemporaryDir>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#include "cli_test_support.h"
#include "front_end_choice.h"
#include "program_identity.h"

using namespace velmoran::test;

// Runs the program with many argument lists and checks its exit status, exit code and both output
// streams. frontEndFollowsTheArguments instead calls WantsCommandLine inside the test process.
class ArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void helpListsEveryOptionAndExitsNormally()
    {
        // The long and the short form must print byte for byte the same help.
        const Finished longForm = Run({QStringLiteral("--help")});
        const Finished shortForm = Run({QStringLiteral("-h")});
        QCOMPARE(longForm.status, QProcess::NormalExit);
        QCOMPARE(longForm.code, 0);
        QVERIFY(longForm.err.isEmpty());
        QCOMPARE(shortForm.out, longForm.out);
        QCOMPARE(shortForm.code, 0);

        const QString help = QString::fromUtf8(longForm.out);
        // Only the first 80 characters are shown on failure, which is enough to see the usage
        // line.
        QVERIFY2(help.startsWith(QLatin1String("Usage: velmoran [options]\n")), qPrintable(help.left(80)));
        // Each fragment must appear somewhere in the help: every option with its value form; the
        // limits, such as 32767 dice, 10^9 iterations and 2^64 - 1 for a seed; the defaults; the
        // formats; the examples; and the exit codes 0, 1, 2 and 130.
        const QStringList mentions{
            "-h, --help", "-v, --version", "-a, --attacker <count|LO-HI>", "-d, --defender <count|LO-HI>",
            "--advantage", "--ties <WHO>", "-n, --iterations <N>", "-s, --seed <S>", "-f, --format <text|csv|json>",
            "-j, --jobs <J>", "-q, --quiet", "-A, --attacker-armies <N>", "-D, --defender-armies <N>",
            "--stop-at <S>", "0 gives the exact figures", "about 6×10^8", "velmoran -a 3 -d 2 --advantage -A 10 -D 8",
            // what the values may be, and the defaults
            "32767", "1000000000", "(default 300000)", "18446744073709551615", "(default text)",
            "default: every core",
            // the formats, two examples and the exit codes
            "Output formats:", "  text ", "  csv ", "  json ", "RFC 4180", "JSON Lines", "Examples:",
            "velmoran -a 3 -d 2", "velmoran -a 1-6 -d 1-6", "Exit codes:", "  0 ", "  1 ", "  2 ", "  130 "};
        // Each missing fragment fails with its own message.
        for (const QString& mention : mentions)
            QVERIFY2(help.contains(mention), qPrintable(QStringLiteral("help lacks \"%1\"").arg(mention)));
    }

    void versionIsTheNameAndNumber_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("--version") << QStringList{"--version"};
        QTest::newRow("-v") << QStringList{"-v"};
        // -v after Qt's window options must still print the version; it does not open the windows.
        QTest::newRow("beside Qt's window options") << QStringList{"-platform", "offscreen", "-reverse", "-v"};
    }

    void versionIsTheNameAndNumber()
    {
        QFETCH(QStringList, arguments);
        const Finished run = Run(arguments);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 0);
        // The exact bytes are checked: one line, ended by a newline.
        QCOMPARE(run.out, QByteArray("VELMORAN 1.00\n"));
        // The program's own name and version, which the windows carry too.
        QCOMPARE(QString::fromUtf8(run.out),
                 velmoran::ProgramTitle() + QLatin1Char(' ') + velmoran::ProgramVersion() + QLatin1Char('\n'));
        QVERIFY(run.err.isEmpty());
    }

    // Qt's own window options, in one-dash, two-dash and = forms, keep the windows. Anything else
    // sends the arguments to the command line: an unknown -x, --help, a battle, a bare word, or a
    // program option placed after window options.
    void frontEndFollowsTheArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("commandLine");
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("-style fusion") << QStringList{"-style", "fusion"} << false;
        QTest::newRow("--style fusion") << QStringList{"--style", "fusion"} << false;
        QTest::newRow("-style=fusion") << QStringList{"-style=fusion"} << false;
        QTest::newRow("-platform offscreen -reverse") << QStringList{"-platform", "offscreen", "-reverse"} << false;
        QTest::newRow("window title and style sheet")
            << QStringList{"-qwindowtitle", "Dice", "-stylesheet=dice.qss"} << false;
        QTest::newRow("-x") << QStringList{"-x"} << true;
        QTest::newRow("--help") << QStringList{"--help"} << true;
        QTest::newRow("a battle") << QStringList{"-a", "3", "-d", "2"} << true;
        QTest::newRow("-style fusion -v") << QStringList{"-style", "fusion", "-v"} << true;
        QTest::newRow("a word") << QStringList{"fusion"} << true;
    }

    void frontEndFollowsTheArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, commandLine);
        // argv is built as main would receive it: the program name first, each argument in the
        // local 8-bit encoding, and a null pointer last. All bytes are pushed into storage before
        // any pointer is taken, since growing storage afterwards could move them.
        std::vector<QByteArray> storage{QByteArray("velmoran")};
        for (const QString& argument : arguments)
            storage.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& argument : storage)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // argc counts the name and the arguments but not the closing null pointer.
        QCOMPARE(velmoran::cli::WantsCommandLine(static_cast<int>(storage.size()), argv.data()), commandLine);
    }

    void windowOptionsAloneOpenTheWindows()
    {
        // The command line would have answered at once; the windows wait for their user.
        QProcess process;
        Start(process, {"-platform", "offscreen", "-style", "fusion"});
        QVERIFY(process.waitForStarted());
        // A false return after 1500 ms means the program is still running, waiting for its user.
        // If it ended early, its error output is shown.
        QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
        QVERIFY(process.readAllStandardOutput().isEmpty());
        // The program is killed and then waited for, so no process outlives the test.
        process.kill();
        process.waitForFinished();
    }

    void withoutADisplayTheWindowsSaySoInOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM, or empty for none
        QTest::addColumn<bool>("emptyDisplay");  // DISPLAY and WAYLAND_DISPLAY set, but empty
        QTest::newRow("no arguments") << QStringList{} << QString() << false;
        QTest::newRow("window options only") << QStringList{"-style", "fusion"} << QString() << false;
        QTest::newRow("X11 asked for") << QStringList{} << QStringLiteral("xcb") << false;
        // The command line's -platform xcb overrides the environment's offscreen, so this run also
        // needs a display it cannot have.
        QTest::newRow("X11 on the command line") << QStringList{"-platform", "xcb"} << QStringLiteral("offscreen")
                                                 << false;
        QTest::newRow("DISPLAY set but empty") << QStringList{} << QString() << true;
    }

    void withoutADisplayTheWindowsSaySoInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(bool, emptyDisplay);
        QProcessEnvironment environment = WithoutDisplay();
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));  // no default Wayland socket either
        // The variables are set to empty values after WithoutDisplay, so they exist but name no
        // display.
        if (emptyDisplay) {
            environment.insert(QStringLiteral("DISPLAY"), QString());
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString());
        }
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        const Finished run = Run(arguments, environment);
        QCOMPARE(run.status, QProcess::NormalExit);  // no abort, no core
        // A missing display exits with 1, as an unwritable output does; bad arguments exit with 2.
        QCOMPARE(run.code, 1);
        QVERIFY(run.out.isEmpty());
        // The whole message is compared: one line that points to the command line's help.
        QCOMPARE(run.err, QByteArray("velmoran: there is no display to open the windows on; see velmoran --help for "
                                     "the command line.\n"));
    }

    // The offscreen platform needs no display, so the windows open and wait just as they do with a
    // display.
    void anOffscreenPlatformNeedsNoDisplay()
    {
        QProcessEnvironment environment = WithoutDisplay();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess process;
        Start(process, {}, environment);
        QVERIFY(process.waitForStarted());
        QVERIFY2(!process.waitForFinished(1500), process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished();
    }

    // Each row gives an argument list, a piece naming what is at fault, and a piece naming what is
    // accepted. badArgumentsGetOneClearLine checks that both pieces appear in a single line.
    void badArgumentsGetOneClearLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("names");    // the option or argument at fault
        QTest::addColumn<QString>("accepts");  // what it accepts, where it takes a value

        // The dice, iteration and seed messages each state the full range, the same limits the
        // help lists.
        const QString dice = QStringLiteral("a dice count from 1 to 32767, or a range LO-HI");
        const QString iterations = QStringLiteral("a whole number from 0 to 1000000000");
        const QString seed = QStringLiteral("a whole number from 0 to 18446744073709551615");
        QTest::newRow("unknown long option") << QStringList{"--bogus", "-a", "3", "-d", "2"} << "bogus" << "";
        // A short option is quoted by its letter, 'x', whether it stands alone or is packed behind
        // -q.
        QTest::newRow("unknown short option") << QStringList{"-x"} << "'x'" << "";
        QTest::newRow("unknown among compacted short options")
            << QStringList{"-qx", "-a", "3", "-d", "2"} << "'x'" << "";
        // Qt's window options do not excuse a stray option; -x still fails as a bad argument.
        QTest::newRow("Qt's window option and a stray one") << QStringList{"-style", "fusion", "-x"} << "'x'" << "";
        // A missing value names both forms of the option, -d/--defender, together with the range
        // it takes.
        QTest::newRow("value missing at the end") << QStringList{"-a", "3", "-d"} << "-d/--defender" << dice;
        QTest::newRow("long option's value missing") << QStringList{"-d", "3", "--attacker"} << "-a/--attacker" << dice;
        QTest::newRow("seed's value missing") << QStringList{"-a", "3", "-d", "2", "--seed"} << "-s/--seed" << seed;
        // A switch given a value with = is refused.
        QTest::newRow("value for a switch") << QStringList{"-a", "3", "-d", "2", "--quiet=yes"} << "--quiet" << "";
        QTest::newRow("extra argument") << QStringList{"-a", "3", "-d", "2", "extra"} << "\"extra\"" << "";
        // Giving an option twice is an error; the later value does not replace the earlier one.
        QTest::newRow("option given twice") << QStringList{"-a", "3", "-a", "4", "-d", "2"} << "-a/--attacker" << "";
        QTest::newRow("no attacker") << QStringList{"-d", "2"} << "-a/--attacker" << dice;
        QTest::newRow("no defender") << QStringList{"-a", "3", "-q"} << "-d/--defender" << dice;
        QTest::newRow("no dice at all") << QStringList{"--advantage"} << "-a/--attacker" << dice;
        QTest::newRow("no attacker dice") << QStringList{"-a", "0", "-d", "2"} << "-a/--attacker" << dice;
        QTest::newRow("too many dice") << QStringList{"-a", "3", "-d", "32768"} << "-d/--defender" << dice;
        // A value that is no number or range, such as "three", "3-" or "1-2-3", is quoted as
        // typed. A count that reads but is out of range names the option instead.
        QTest::newRow("a word for dice") << QStringList{"-a", "three", "-d", "2"} << "\"three\"" << dice;
        QTest::newRow("negative dice") << QStringList{"-a", "-3", "-d", "2"} << "-a/--attacker" << dice;
        QTest::newRow("empty dice") << QStringList{"-a", "", "-d", "2"} << "-a/--attacker" << dice;
        QTest::newRow("open range") << QStringList{"-a", "3-", "-d", "2"} << "\"3-\"" << dice;
        QTest::newRow("range of three") << QStringList{"-a", "1-2-3", "-d", "2"} << "\"1-2-3\"" << dice;
        QTest::newRow("range past the limit") << QStringList{"-a", "3", "-d", "1-32768"} << "-d/--defender" << dice;
        QTest::newRow("range from 0") << QStringList{"-a", "0-3", "-d", "2"} << "-a/--attacker" << dice;
        // A reversed range is named as typed and the message offers its reversal, 3-5.
        QTest::newRow("reversed range") << QStringList{"-a", "5-3", "-d", "2"} << "5-3" << "3-5";
        QTest::newRow("negative iterations") << QStringList{"-a", "3", "-d", "2", "-n", "-1"} << "-n/--iterations" << iterations;
        QTest::newRow("too many iterations")
            << QStringList{"-a", "3", "-d", "2", "-n", "1000000001"} << "-n/--iterations" << iterations;
        // Exponent form is not a whole number, so 1e6 is quoted.
        QTest::newRow("iterations in exponent form")
            << QStringList{"-a", "3", "-d", "2", "--iterations=1e6"} << "\"1e6\"" << iterations;
        QTest::newRow("negative seed") << QStringList{"-a", "3", "-d", "2", "-s", "-1"} << "-s/--seed" << seed;
        // One more than 2^64 - 1, the largest seed.
        QTest::newRow("seed past 64 bits")
            << QStringList{"-a", "3", "-d", "2", "-s", "18446744073709551616"} << "-s/--seed" << seed;
        QTest::newRow("fractional seed") << QStringList{"-a", "3", "-d", "2", "-s", "1.5"} << "\"1.5\"" << seed;
        QTest::newRow("no jobs") << QStringList{"-a", "3", "-d", "2", "-j", "0"} << "-j/--jobs" << "1 or more";
        QTest::newRow("unknown format") << QStringList{"-a", "3", "-d", "2", "-f", "xml"} << "-f/--format"
                                        << "text, csv or json";
        // Control characters in what was typed are quoted escaped, and the message stays one line.
        QTest::newRow("a newline in a value") << QStringList{"-a", "3\nx", "-d", "2"} << "\"3\\nx\"" << dice;
        // The escape sequence would act on a terminal if printed raw. The message shows it spelled
        // out as \x1b, as it shows the tab as \t.
        QTest::newRow("a tab and an escape in a value")
            << QStringList{"-a", "3", "-d", "2", "-f", "te\txt\x1b[2J"} << "\"te\\txt\\x1b[2J\"" << "text, csv or json";
        QTest::newRow("a newline in an option") << QStringList{"--bo\ngus", "-a", "3", "-d", "2"} << "bo\\ngus" << "";
        QTest::newRow("a newline in an extra argument")
            << QStringList{"-a", "3", "-d", "2", "ex\r\ntra"} << "\"ex\\r\\ntra\"" << "";
        // Whole battles.
        const QString armies = QStringLiteral("a number of armies from 1 to 1000000, or a range LO-HI");
        // A whole battle needs both armies; giving either alone names the other as missing.
        QTest::newRow("attacker's armies alone")
            << QStringList{"-a", "3", "-d", "2", "-A", "10"} << "-D/--defender-armies" << armies;
        QTest::newRow("defender's armies alone")
            << QStringList{"-a", "3", "-d", "2", "-D", "10"} << "-A/--attacker-armies" << armies;
        // With armies given, the dice must be a single count, not a range.
        QTest::newRow("a range of dice with armies")
            << QStringList{"-a", "1-3", "-d", "2", "-A", "10", "-D", "8"} << "-a/--attacker"
            << "a single dice count from 1 to 32767";
        QTest::newRow("armies 0") << QStringList{"-a", "3", "-d", "2", "-A", "0", "-D", "8"} << "-A/--attacker-armies"
                                  << armies;
        QTest::newRow("armies past a million")
            << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "1-1000001"} << "-D/--defender-armies" << armies;
        // The stop must lie below the attacker's armies. With a range of armies, the bound comes
        // from the range's low end, so 4-10 allows 0 to 3.
        QTest::newRow("stop at the attacker's armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "8", "--stop-at", "10"} << "--stop-at"
            << "from 0 to 9, below the attacker's armies";
        QTest::newRow("stop at a range's low end")
            << QStringList{"-a", "3", "-d", "2", "-A", "4-10", "-D", "8", "--stop-at", "4"} << "--stop-at"
            << "from 0 to 3, below the attacker's armies";
        // A stop without armies names the attacker's armies option it needs.
        QTest::newRow("stop without armies")
            << QStringList{"-a", "3", "-d", "2", "--stop-at", "1"} << "--stop-at" << "-A/--attacker-armies";
        // The dice's rules, for every kind of run.
        const QString faces = QStringLiteral("a number of faces from 2 to 100");
        const QString bonus = QStringLiteral("high or all");
        // Faces and bonuses are checked in every kind of run: single throws, sweeps, battles and
        // the window.
        QTest::newRow("a die of one face")
            << QStringList{"-a", "3", "-d", "2", "--attacker-faces", "1"} << "--attacker-faces" << faces;
        QTest::newRow("a die of 101 faces")
            << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", "4", "--defender-faces", "101"} << "--defender-faces"
            << faces;
        QTest::newRow("faces as a word") << QStringList{"-a", "3", "-d", "2", "--attacker-faces", "eight"}
                                         << "\"eight\"" << faces;
        QTest::newRow("faces without a number")
            << QStringList{"-a", "3", "-d", "2", "--defender-faces"} << "--defender-faces" << faces;
        QTest::newRow("faces with an empty number")
            << QStringList{"-a", "3", "-d", "2", "--attacker-faces="} << "--attacker-faces" << faces;
        QTest::newRow("an unknown bonus")
            << QStringList{"-a", "3", "-d", "2", "--defender-bonus", "fort"} << "--defender-bonus" << bonus;
        // Bonus names are lower case only, so HIGH is refused. The option accepts only high or
        // all, so none is refused too.
        QTest::newRow("a bonus in capitals") << QStringList{"-a", "1-3", "-d", "2", "--attacker-bonus", "HIGH"}
                                             << "--attacker-bonus" << bonus;
        QTest::newRow("a bonus of none") << QStringList{"-a", "3", "-d", "2", "-A", "9", "-D", "5,3", "--attacker-bonus",
                                                        "none"}
                                         << "--attacker-bonus" << bonus;
        QTest::newRow("the window with a die of 101 faces")
            << QStringList{"--window", "-a", "3", "-d", "2", "--defender-faces", "101"} << "--defender-faces" << faces;
        QTest::newRow("a bonus without a value")
            << QStringList{"-a", "3", "-d", "2", "--attacker-bonus"} << "--attacker-bonus" << bonus;
        const QString ties = QStringLiteral("nobody, defender or attacker");
        QTest::newRow("an unknown tie rule") << QStringList{"-a", "3", "-d", "2", "--ties", "both"} << "--ties" << ties;
        QTest::newRow("a tie rule in capitals")
            << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", "4", "--ties", "Attacker"} << "--ties" << ties;
        QTest::newRow("a tie rule without a value") << QStringList{"-a", "3", "-d", "2", "--ties"} << "--ties" << ties;
        // The advantage cannot be combined with ties going to the attacker or to nobody; the
        // message names both options.
        QTest::newRow("the advantage and ties to the attacker")
            << QStringList{"-a", "3", "-d", "2", "--advantage", "--ties", "attacker"} << "--advantage" << "--ties";
        QTest::newRow("the advantage and ties to nobody")
            << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", "4", "--ties", "nobody", "--advantage"}
            << "--advantage" << "--ties";
        // The defender's choice: a battle's rule, best play within its limits.
        const QString choice = QStringLiteral("most or best");
        const QStringList battle{"-a", "3", "-d", "2", "-A", "10", "-D", "8"};
        QTest::newRow("an unknown choice")
            << (QStringList(battle) << "--defender-choice" << "good") << "--defender-choice" << choice;
        QTest::newRow("a choice in capitals")
            << (QStringList(battle) << "--defender-choice" << "BEST") << "\"BEST\"" << choice;
        QTest::newRow("a choice without a value")
            << QStringList{"-a", "3", "-d", "2", "--defender-choice"} << "--defender-choice" << choice;
        // Best play needs whole battles, so single throws and sweeps of them are refused, naming
        // the armies they lack.
        QTest::newRow("best play of a single throw")
            << QStringList{"-a", "3", "-d", "2", "--defender-choice", "best"} << "--defender-choice best"
            << "-A/--attacker-armies";
        QTest::newRow("best play of a sweep of single throws")
            << QStringList{"-a", "1-3", "-d", "2", "--defender-choice", "best"} << "--defender-choice best"
            << "-D/--defender-armies";
        // Best play has its own limits: 10000 attacker armies, 10000 defender armies over all
        // territories (6000 + 4001 = 10001 is refused), 10 defender dice and 5050 patterns.
        QTest::newRow("best play past its attacker armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "9000-10001", "-D", "8", "--defender-choice", "best"}
            << "--defender-choice best" << "at most 10000 attacker armies, not 10001";
        QTest::newRow("best play past its defender armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "6000,4001", "--defender-choice", "best"}
            << "--defender-choice best" << "at most 10000 defender armies in all, not 10001";
        QTest::newRow("a goal of best play past its defender armies")
            << QStringList{"-a", "3", "-d", "2", "--goal", "0.5", "-D", "1-10001", "--defender-choice", "best"}
            << "--defender-choice best" << "at most 10000 defender armies in all";
        QTest::newRow("best play of eleven defender dice")
            << QStringList{"-a", "3", "-d", "11", "-A", "10", "-D", "20", "--defender-choice", "best"}
            << "--defender-choice best" << "at most 10 dice, not 11";
        QTest::newRow("best play of too many patterns")
            << QStringList{"-a", "3", "-d", "3", "--attacker-faces", "31", "-A", "10", "-D", "8", "--defender-choice",
                           "best"}
            << "--defender-choice best" << "more than 5050 patterns";
        // The defender's card: best play's, of one battle or chain, worked out exactly.
        QTest::newRow("a card of the most dice")
            << (QStringList(battle) << "--advice" << "--defender-choice" << "most") << "--advice"
            << "--defender-choice most";
        // The card is worked out exactly for one battle or chain under best play. Single throws,
        // sweeps of either armies, goals, iterations, seeds, jobs, the window and a one-die
        // defender are each refused, naming what conflicts with --advice.
        QTest::newRow("a card of a single throw")
            << QStringList{"-a", "3", "-d", "2", "--advice"} << "--advice" << "-A/--attacker-armies";
        QTest::newRow("a card of a sweep of attacker armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "5-10", "-D", "8", "--advice"} << "--advice" << "\"5-10\"";
        QTest::newRow("a card of a sweep of defender armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "1-8", "--advice"} << "--advice" << "\"1-8\"";
        QTest::newRow("a card of a goal")
            << QStringList{"-a", "3", "-d", "2", "--goal", "0.8", "-D", "8", "--advice"} << "--goal" << "--advice";
        QTest::newRow("a card simulated")
            << (QStringList(battle) << "--advice" << "-n" << "1000") << "-n/--iterations" << "--advice";
        QTest::newRow("a card with a seed")
            << (QStringList(battle) << "-s" << "5" << "--advice") << "-s/--seed" << "--advice";
        QTest::newRow("a card on threads")
            << (QStringList(battle) << "--advice" << "-j" << "2") << "-j/--jobs" << "--advice";
        QTest::newRow("a card in the window")
            << QStringList{"--window", "-A", "10", "-D", "8", "--advice"} << "--window" << "--advice";
        QTest::newRow("a card of a defender of one die")
            << QStringList{"-a", "3", "-d", "1", "-A", "10", "-D", "8", "--advice"} << "--advice" << "2 dice or more";
        QTest::newRow("a card past best play's attacker armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "10001", "-D", "8", "--advice"} << "--advice"
            << "at most 10000 attacker armies, not 10001";
        // A value too long to read back in one line is quoted by its start, as a long list is.
        const QString nines(100000, QLatin1Char('9'));
        // A value too long to read is quoted by its first 37 characters and an ellipsis, which
        // keeps the message within 320 characters.
        const QString start = QLatin1Char('"') + QString(37, QLatin1Char('9')) + QLatin1String("...\"");
        QTest::newRow("100000 digits of defender armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", nines} << start << armies;
        QTest::newRow("100000 digits of attacker armies")
            << QStringList{"-a", "3", "-d", "2", "-A", nines, "-D", "5"} << start << armies;
        QTest::newRow("100000 digits of dice") << QStringList{"-a", nines, "-d", "2"} << start << dice;
        QTest::newRow("100000 digits of throws") << QStringList{"-a", "3", "-d", "2", "-n", nines} << start << iterations;
        QTest::newRow("100000 digits of a stop")
            << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", "4", "--stop-at", nines} << start << "--stop-at";
        // Inside a range the quotation still starts at the value's start, so only its head "1-999
        // is checked.
        QTest::newRow("100000 digits of dice with armies")
            << QStringList{"-a", "1-" + nines, "-d", "2", "-A", "5", "-D", "4"} << "\"1-999" << dice;
        // An unknown option is shown by its first 37 letters without quotes, as a short unknown
        // option is shown by its letter.
        QTest::newRow("an unknown option of 100000 letters")
            << QStringList{"--" + QString(100000, QLatin1Char('x')), "-a", "3", "-d", "2"}
            << QString(37, QLatin1Char('x')) + QLatin1String("...") << "";
        QTest::newRow("an extra argument of 100000 digits") << QStringList{"-a", "3", "-d", "2", nines} << start << "";
        // Trees of territories: each bad tree named at its place.
        const QString tree = QStringLiteral("a tree of territories such as 5,3(2+1)+4");
        // Each bad tree is attacked by 10 armies. The message names the tree form and, in says,
        // where the tree fails, counting characters from 1; in "4(2+3", for example, the
        // parenthesis is character 2.
        const auto bad = [&](const char* row, const QString& defenders, const char* says) {
            QTest::newRow(row) << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", defenders} << tree << says;
        };
        bad("tree: unbalanced parentheses", "4(2+3", "the parenthesis at character 2 has no partner");
        bad("tree: a closing parenthesis alone", "4+3)", "the parenthesis at character 4 has no partner");
        bad("tree: an empty branch", "4(+2)", "an empty branch at character 3");
        bad("tree: an empty branch at the end", "4+", "an empty branch at character 3");
        bad("tree: a count of 0", "4(0)", "the count at character 3 is not from 1 to 1000000");
        bad("tree: an unknown suffix", "4x+3", "the defence at character 2 is none of dN, h and a");
        bad("tree: no count", "4+(3)", "a territory at character 3 does not start with its count");
        bad("tree: a stray character", "4(2)3", "the character 5 has no place there");
        // 101 territories, each nested in the one before: a 1, then 100 times "(1", closed by 100
        // parentheses.
        QString many = QStringLiteral("1");
        for (int k = 1; k <= 100; ++k)
            many += QStringLiteral("(1");
        many += QString(100, QLatin1Char(')'));
        bad("tree: more than 100 territories", many, "it has more than 100 territories");
        // Nine branches from one territory. Character 19 is the ninth 1, the first branch past
        // eight.
        bad("tree: more than 8 branches", "9(1+1+1+1+1+1+1+1+1)",
            "more than 8 territories are attacked from one, at character 19");
        // 600000 + 400000 + 1 armies make 1000001, one past the limit.
        bad("tree: more than a million armies", "600000+400000(1)", "it has more than 1000000 armies in all");
        // A stop is refused for a tree with branches.
        QTest::newRow("tree: a stop") << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "4+3", "--stop-at", "2"}
                                      << "--stop-at" << "not a tree with branches";
        QTest::newRow("tree: too many attackers")
            << QStringList{"-a", "3", "-d", "2", "-A", "2001", "-D", "4+3"} << "-A/--attacker-armies"
            << "at most 2000 attacker armies";
        QTest::newRow("tree: too many pairs of dice for exact battles")
            << QStringList{"-a", "40", "-d", "2", "-A", "100", "-D", "50d40+1"} << "pairs of dice" << "here a throw can have";
        QTest::newRow("tree: a picture of a range")
            << QStringList{"-a", "3", "-d", "2", "-A", "10-12", "-D", "4+3", "--plot", "x.png"} << "--plot"
            << "one count of attacker armies";
        QTest::newRow("tree: the defender's card")
            << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "4(2+3)", "--advice"} << "--advice"
            << "not of a tree";
        // 6000 + 5000 make 11000 defender armies, past best play's 10000.
        QTest::newRow("tree: best play beyond its armies")
            << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "6000+5000", "--defender-choice", "best"}
            << "--defender-choice best" << "at most 10000 defender armies in all";
        // A goal of 100000 digits is quoted by its start, "0.999.
        QTest::newRow("100000 digits of a goal")
            << QStringList{"-a", "3", "-d", "2", "-D", "4", "--goal", "0." + nines} << "\"0.999" << "--goal";
    }

    // Every bad list must exit with 2, write nothing to standard output, and write exactly one
    // line to standard error that starts with the program's name and contains both expected
    // pieces.
    void badArgumentsGetOneClearLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, names);
        QFETCH(QString, accepts);
        const Finished run = Run(arguments);
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 2);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        const QString error = QString::fromLocal8Bit(run.err);
        // The message must end in a newline and contain no other, so it is a single line.
        QVERIFY2(error.endsWith(QLatin1Char('\n')) && error.count(QLatin1Char('\n')) == 1, qPrintable(error));
        QVERIFY2(error.startsWith(QLatin1String("velmoran: ")), qPrintable(error));
        QVERIFY2(error.contains(names), qPrintable(error));
        QVERIFY2(error.contains(accepts), qPrintable(error));
        // Readable at a glance, whatever was typed.
        QVERIFY2(error.size() <= 320, qPrintable(error.left(400)));
    }

    void unwritableOutputFailsWithAMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
        // Output is written from the start of a battle, before the first throw, so even a small
        // run hits the write failure.
        QTest::newRow("a battle") << QStringList{"-a", "3", "-d", "2", "-n", "10", "-s", "1", "-f", "json"};
        // The most throws there may be are accepted: the text's head, written before the first
        // throw, fails at once (where a refused count would have ended with 2).
        QTest::newRow("a battle of 1000000000 throws") << QStringList{"-a", "3", "-d", "2", "-n", "1000000000"};
    }

    void unwritableOutputFailsWithAMessage()
    {
        // Output into a file the system lets the program make no byte of (as a full disk would),
        // a file of the test's own: no node of the machine is written to.
#ifndef Q_OS_UNIX
        QSKIP("the file size limit is a Unix one");
#else
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QProcess process;
        // Standard output goes to a file in the test's temporary directory. The child's file size
        // limit of zero makes every write to it fail.
        process.setStandardOutputFile(dir.filePath(QStringLiteral("out")));
        // The modifier runs in the child after fork and before exec, so the limit and the ignored
        // signal apply to the program only, not to the test.
        process.setChildProcessModifier([] {
            // Both the soft and the hard limit are zero, so the program cannot raise the limit
            // again.
            const rlimit none{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &none);
            ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        });
        Start(process, arguments);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // A failed write exits with 1, not 2, since the arguments themselves were accepted.
        QCOMPARE(process.exitCode(), 1);
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        // The message must name the failure in one line.
        QVERIFY2(error.startsWith(QLatin1String("velmoran: cannot write the output: ")) &&
                     error.count(QLatin1Char('\n')) == 1,
                 qPrintable(error));
#endif
    }
};

// Only a core application runs the tests; the program under test runs as a child process.
QTEST_GUILESS_MAIN(ArgumentsTest)
#include "arguments_test.moc"
