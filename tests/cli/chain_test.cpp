// Chains of territories and the armies a goal needs, on the command line: the keys of each
// record, the figures beside the core's own, the goal's table, the errors, and Ctrl+C.

#include <QJsonArray>

#include "battle_odds.h"
#include "chain_odds.h"
#include "chain_record.h"
#include "chain_run.h"
#include "cli_test_support.h"
#include "goal_armies.h"

using namespace velmoran::test;

namespace {

using mMain::TieRule;

// Collects an object's keys into a set, so a record's keys can be compared with an expected set
// whatever their order.
QSet<QString> Keys(const QJsonObject& object)
{
    const QStringList keys = object.keys();
    return {keys.begin(), keys.end()};
}

// Runs the command line once and returns its only JSON record; on a nonzero exit it prints the
// error output as a warning, and it returns an empty object when there are zero or several
// records, so later key checks fail instead of indexing past the end.
QJsonObject OneRecord(const QStringList& arguments)
{
    const Finished run = Run(arguments);
    if (run.code != 0)
        qWarning("%s", run.err.constData());
    const QList<QJsonObject> records = JsonLines(run.out);
    return records.size() == 1 ? records[0] : QJsonObject();
}

// Builds the core's chain settings that match the command lines "-a 3 -d 2 --advantage": three
// attacker dice, two defender dice, ties under the Defender rule. `leave` defaults to 1, as when
// --leave is not given.
mMain::ChainSettings Chain(std::int32_t attackers, std::vector<std::int32_t> defenders, std::int32_t leave = 1)
{
    mMain::ChainSettings settings;
    settings.dice = {3, 2, TieRule::Defender};
    settings.attackerArmies = attackers;
    settings.defenderArmies = std::move(defenders);
    settings.leave = leave;
    return settings;
}

}  // namespace

// Each slot runs the command line and checks its output against the core's functions, called
// directly here with the same settings and, where simulated, the same seed.
class ChainTest : public QObject {
    Q_OBJECT

private slots:
    // With -n 0 nothing is simulated, so only the exact figures carry numbers and the shares are
    // null.
    void aChainHasItsKeysAndTheCoresExactFigures()
    {
        const QJsonObject o = OneRecord({"-a", "3", "-d", "2", "--advantage", "-A", "3", "-D", "1,1,1", "-n", "0",
                                         "-f", "json"});
        const QSet<QString> keys{"attacker_armies", "defender_armies", "attacker_dice", "defender_dice",
                                 "defender_advantage", "stop_at", "leave", "iterations", "seed", "partial",
                                 "attacker_wins", "attacker_left", "defender_left", "throws", "territories",
                                 "conquered", "ends", "at_least", "attacker_faces", "defender_faces",
                                 "attacker_bonus", "defender_bonus", "ties", "defender_choice"};
        // Comparing sets means the record holds exactly these 24 keys: a key added or dropped
        // fails here.
        QCOMPARE(Keys(o), keys);
        QCOMPARE(o["defender_armies"].toArray(), QJsonArray({1, 1, 1}));
        QCOMPARE(o["leave"].toInt(), 1);
        QVERIFY(o["attacker_wins"]["share"].isNull());  // -n 0: nothing simulated

        // The result is checked before use because it is dereferenced below.
        const auto exact = mMain::ExactChainOdds(Chain(3, {1, 1, 1}));
        QVERIFY(exact);
        const QJsonArray conquered = o["conquered"].toArray();
        // One conquered entry per territory in "-D 1,1,1".
        QCOMPARE(conquered.size(), 3);
        // An independent computation's figures, and the core's own to the last bit.
        const double reference[] = {0.916374635631, 0.579641418038, 0.159076538923};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(Keys(conquered[k].toObject()), (QSet<QString>{"share", "ci95", "exact"}));
            QCOMPARE(conquered[k]["exact"].toDouble(), exact->conquered[std::size_t(k)]);
            // The reference figures fall from the first territory to the third, since taking a
            // later territory needs the earlier ones taken first.
            QVERIFY(std::abs(conquered[k]["exact"].toDouble() - reference[k]) < 1e-11);
        }
        QCOMPARE(o["territories"]["exact"].toDouble(), exact->territories);
        QCOMPARE(o["attacker_wins"]["exact"].toDouble(), exact->odds.attackerWins);
        QCOMPARE(o["throws"]["exact"].toDouble(), exact->odds.throws);
        // The ends are listed in the core's own order, so they are compared index by index rather
        // than looked up.
        const QJsonArray ends = o["ends"].toArray();
        QCOMPARE(ends.size(), qsizetype(exact->ends.size()));
        for (qsizetype i = 0; i < ends.size(); ++i) {
            const mMain::ChainEnd& end = exact->ends[std::size_t(i)];
            QCOMPARE(Keys(ends[i].toObject()),
                     (QSet<QString>{"territories", "attacker_left", "defender_left", "share", "exact"}));
            QCOMPARE(ends[i]["territories"].toInt(), end.territories);
            QCOMPARE(ends[i]["attacker_left"].toInt(), end.attackerLeft);
            QCOMPARE(ends[i]["defender_left"].toInt(), end.defenderLeft);
            QCOMPARE(ends[i]["exact"].toDouble(), end.probability);
        }
        const QJsonArray atLeast = o["at_least"].toArray();
        QCOMPARE(atLeast.size(), qsizetype(exact->atLeast.size()));
        for (qsizetype k = 0; k < atLeast.size(); ++k) {
            // Entry k is the chance to win with at least k + 1 armies left, so the first entry is
            // "at least one".
            QCOMPARE(atLeast[k]["attacker_left"].toInt(), int(k) + 1);
            QCOMPARE(atLeast[k]["exact"].toDouble(), exact->atLeast[std::size_t(k)]);
        }
    }

    // Relies on the command line drawing from a RandomSource seeded with -s and fighting once per
    // iteration, so its shares equal the core's tallies divided by 3000.
    void aSimulatedChainIsTheCoresRunFromItsSeed()
    {
        const QJsonObject o = OneRecord({"-a", "3", "-d", "2", "--advantage", "-A", "6", "-D", "2,1,2", "--leave", "2",
                                         "-s", "9", "-n", "3000", "-f", "json"});
        QCOMPARE(o["iterations"].toInteger(), 3000);
        // False because all 3000 iterations ran without interruption.
        QCOMPARE(o["partial"], QJsonValue(false));
        mMain::RandomSource random(9);
        mMain::ChainRun run(Chain(6, {2, 1, 2}, 2), random);
        for (int i = 0; i < 3000; ++i)
            run.Fight();
        const mMain::ChainTallies& t = run.Tallies();
        for (int k = 0; k < 3; ++k)
            QCOMPARE(o["conquered"][k]["share"].toDouble(), double(t.conquered[std::size_t(k)]) / 3000.0);
        QCOMPARE(o["territories"]["mean"].toDouble(), double(t.territories) / 3000.0);
        QCOMPARE(o["throws"]["mean"].toDouble(), double(t.throws) / 3000.0);
        // The share of attacks that took everything with at least k left, from the same ends.
        std::int64_t withOne = 0;
        // Each end is keyed by territories taken and then attackers left; only ends that took all
        // three territories of "-D 2,1,2" with one or more left count.
        for (const auto& [end, attacks] : t.ends)
            if (std::get<0>(end) == 3 && std::get<1>(end) >= 1)
                withOne += attacks;
        QCOMPARE(o["at_least"][0]["share"].toDouble(), double(withOne) / 3000.0);
    }

    // The text's table of territories: each row the chance to take that territory, simulated
    // as the core's run from the seed counts it, and exactly as the core works it out.
    void theTextsTerritoriesAreTheCoresFigures()
    {
        // Without -f the output is text.
        const Finished text = Run({"-a", "3", "-d", "2", "--advantage", "-A", "9", "-D", "2,1,3,2", "--leave", "2",
                                   "-s", "9", "-n", "3000"});
        QCOMPARE(text.code, 0);
        const mMain::ChainSettings settings = Chain(9, {2, 1, 3, 2}, 2);
        const auto exact = mMain::ExactChainOdds(settings);
        QVERIFY(exact);
        mMain::RandomSource random(9);
        mMain::ChainRun run(settings, random);
        for (int i = 0; i < 3000; ++i)
            run.Fight();
        const QString out = QString::fromUtf8(text.out);
        // The table is found by its heading: the heading, the column line, four rows, then a blank
        // line.
        const qsizetype at = out.indexOf(QLatin1String("Each territory"));
        QVERIFY2(at >= 0, qPrintable(out));
        const QStringList lines = out.mid(at).split(QLatin1Char('\n'));
        QVERIFY(lines.size() > 6);
        QCOMPARE(lines[1].simplified(), QStringLiteral("Territory Defenders Taken 95 % interval Exact"));
        // Formats a share as a percentage with three decimals: 0.123456 becomes "12.346 %".
        const auto percent = [](double share) { return QString::number(share * 100, 'f', 3) + QLatin1String(" %"); };
        for (std::size_t k = 0; k < 4; ++k) {
            // For the first territory the row starts "1 2 " and then the simulated share;
            // `simplified` collapses the column padding to single spaces so the alignment does not
            // matter.
            const QString expected = QStringLiteral("%1 %2 %3 ").arg(k + 1).arg(settings.defenderArmies[k]).arg(
                                         percent(double(run.Tallies().conquered[k]) / 3000.0));
            const QString row = lines[qsizetype(k) + 2].simplified();
            QVERIFY2(row.startsWith(expected), qPrintable(row + QLatin1String(" | ") + expected));
            // Only the start and the end of each row are checked; the 95 % interval between them
            // is not.
            QVERIFY2(row.endsWith(QLatin1Char(' ') + percent(exact->conquered[k])), qPrintable(row));
        }
        QVERIFY(lines[6].trimmed().isEmpty());  // the table ends with the last territory
        // The figures differ from one territory to the next: a row taken from its neighbour shows.
        for (std::size_t k = 1; k < 4; ++k)
            QVERIFY(percent(exact->conquered[k]) != percent(exact->conquered[k - 1]));
    }

    // The same arguments and seed run once as a whole battle and once, with --leave, as a chain of
    // one territory.
    void aChainOfOneTerritoryIsTheWholeBattle()
    {
        const QStringList battle{"-a", "3", "-d", "2", "--advantage", "-A", "10", "-D", "8", "-s", "42", "-n", "5000",
                                 "-f", "json"};
        const QJsonObject whole = OneRecord(battle);
        // Adding --leave makes the run a chain, so defender_armies becomes a list of one.
        const QJsonObject chain = OneRecord(battle + QStringList{"--leave", "1"});
        QCOMPARE(chain["defender_armies"].toArray(), QJsonArray({8}));
        // Each value is compared whole, so shares, intervals and exact figures must all agree.
        for (const char* key : {"attacker_wins", "attacker_left", "defender_left", "throws", "at_least"})
            QCOMPARE(chain[QLatin1String(key)], whole[QLatin1String(key)]);
        // The whole battle's at-least figures are the core's.
        const auto exact = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 10, 8, 0});
        // Derives the at-least chances from the exact ends of the battle.
        const std::vector<double> atLeast = mMain::WinsWithAtLeast(exact->ends);
        QCOMPARE(whole["at_least"].toArray().size(), qsizetype(atLeast.size()));
        for (std::size_t k = 0; k < atLeast.size(); ++k)
            QCOMPARE(whole["at_least"][qsizetype(k)]["exact"].toDouble(), atLeast[k]);
    }

    // The at-least chances of the listed wins alone: the simulated wins summed from the top down
    // to each, and the exact chance where there is one.
    void atLeastCoversTheListedWinsAlone()
    {
        using velmoran::records::AtLeast;
        using velmoran::records::AtLeastOf;
        // Entry k holds the exact chance to win with at least k + 1 left; the tiny values check
        // that small figures are kept as given.
        const std::vector<double> exact{0.6, 0.3, 1e-12, 1e-15};
        // No simulated battles, so only the listed wins get entries, each with an exact chance and
        // no share.
        const auto exactOnly = AtLeast({}, 0, exact, {1, 2});
        QCOMPARE(exactOnly.size(), std::size_t(2));
        QCOMPARE(exactOnly[1].attackerLeft, 2);
        QCOMPARE(*exactOnly[1].exact, 0.3);
        QVERIFY(!exactOnly[1].share);
        // Wins of five simulated battles with 2 and 4 left: only 4 and 5 listed, 5 beyond the exact.
        const auto simulated = AtLeast({0, 0, 1, 0, 1}, 5, exact, {4, 5});
        QCOMPARE(simulated.size(), std::size_t(2));
        QCOMPARE(*simulated[0].exact, 1e-15);
        QCOMPARE(*simulated[0].share, 0.2);
        QVERIFY(!simulated[1].exact);
        QCOMPARE(*simulated[1].share, 0.0);
        // Entries are found by their armies left; a count that was not listed gives a null
        // pointer.
        QCOMPARE(AtLeastOf(simulated, 4), &simulated[0]);
        QVERIFY(AtLeastOf(simulated, 3) == nullptr);
        QVERIFY(AtLeastOf(simulated, 6) == nullptr);
    }

    // With goal 0.8 against seven defenders, 11 armies reach 0.852049 and 10 only 0.799833, so 11
    // is the fewest that reach it.
    void aGoalAnswersWithTheArmiesAndTheFiguresAroundThem()
    {
        const QJsonObject o =
            OneRecord({"-a", "3", "-d", "2", "--advantage", "--goal", "0.8", "-D", "7", "-n", "0", "-f", "json"});
        QCOMPARE(o["attacker_armies"].toInt(), 11);
        QCOMPARE(o["goal"].toDouble(), 0.8);
        QVERIFY(o.contains("at_least"));
        const auto with = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 11, 7, 0});
        const auto fewer = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 10, 7, 0});
        QCOMPARE(o["attacker_wins"]["exact"].toDouble(), with->odds.attackerWins);
        // The one-fewer figure is checked within 1e-12 rather than compared directly.
        QVERIFY(std::abs(o["exact_with_one_fewer"].toDouble() - fewer->odds.attackerWins) < 1e-12);
        QVERIFY(std::abs(with->odds.attackerWins - 0.852049) < 5e-7 && std::abs(fewer->odds.attackerWins - 0.799833) < 5e-7);

        // Then the usual block, simulated with that many armies.
        const Finished text = Run({"-a", "3", "-d", "2", "--advantage", "--goal", "80%", "-D", "7", "-n", "1000", "-s", "3"});
        QCOMPARE(text.code, 0);
        const QString out = QString::fromUtf8(text.out);
        // The chance 0.852049 is printed as 85.2049 %.
        QVERIFY2(out.startsWith(QLatin1String("Goal 80 %: 11 attacker armies win with 85.2049 %; 10 reach only 79.9833 %.")),
                 qPrintable(out));
        QVERIFY(out.contains(QLatin1String("Whole battles: attacker armies 11 against defender armies 7.")));
        // Every line of the text fits in 80 columns.
        for (const QString& line : out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void aRangeOfDefendersGivesTheGoalsTable()
    {
        // A range of defenders with a goal gives one JSON row per count, in ascending order.
        const Finished run =
            Run({"-a", "3", "-d", "2", "--advantage", "--goal", "80%", "-D", "1-12", "--stop-at", "1", "-f", "json"});
        QCOMPARE(run.code, 0);
        const QList<QJsonObject> rows = JsonLines(run.out);
        QCOMPARE(rows.size(), 12);
        for (int defenders = 1; defenders <= 12; ++defenders) {
            const QJsonObject& row = rows[defenders - 1];
            mMain::ChainSettings settings = Chain(2, {defenders});
            settings.stopAt = 1;
            const auto answer = mMain::ArmiesForGoal(settings, 0.8);
            // The answer and its army count are both optional and must be present for every count
            // from 1 to 12.
            QVERIFY(answer && answer->armies);
            QCOMPARE(row["defender_armies"].toInt(), defenders);
            QCOMPARE(row["attacker_armies"].toInt(), *answer->armies);
            QCOMPARE(row["attacker_wins"]["exact"].toDouble(), answer->chance);
            QCOMPARE(row["stop_at"].toInt(), 1);
        }
        const Finished csv = Run({"-a", "3", "-d", "2", "--goal", "0.5", "-D", "3-5", "-f", "csv"});
        QCOMPARE(csv.code, 0);
        const QList<QByteArray> lines = csv.out.split('\n');
        // The output ends with a newline, so splitting leaves an empty last piece: header, three
        // rows, and that piece make five.
        QCOMPARE(lines.size(), 5);  // the header, three rows, and after the last line end
        QVERIFY(lines[0].startsWith("attacker_armies,defender_armies,"));
    }

    // A chance equal to the goal reaches it: equal dice whose ties cost nobody win equal
    // armies exactly half the time.
    void aChanceEqualToTheGoalReachesIt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Each row gives the lowest and highest defender counts; a single count has low equal to
        // high.
        QTest::newRow("one die a side") << QStringList{"-a", "1", "-d", "1", "-D", "45"} << 45 << 45;
        QTest::newRow("eleven dice a side") << QStringList{"-a", "11", "-d", "11", "-D", "5"} << 5 << 5;
        QTest::newRow("a table") << QStringList{"-a", "3", "-d", "3", "-D", "1-300"} << 1 << 300;
    }

    void aChanceEqualToTheGoalReachesIt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, low);
        QFETCH(int, high);
        // `arguments` is the row's local copy, so appending the goal options does not touch the
        // data table.
        const Finished run = Run(arguments << "--goal" << "0.5" << "-n" << "0" << "-f" << "json");
        QCOMPARE(run.code, 0);
        const QList<QJsonObject> rows = JsonLines(run.out);
        QCOMPARE(rows.size(), high - low + 1);
        // Equal armies win exactly half the time here, and a chance equal to 0.5 reaches the goal,
        // so the answer equals the defenders.
        for (const QJsonObject& row : rows)
            QCOMPARE(row["attacker_armies"].toInt(), row["defender_armies"].toInt());
    }

    void aGoalOutOfReachGivesANullAnswer()
    {
        // Leaving a million armies in the first territory, no attack goes on to the second.
        const QJsonObject o = OneRecord({"-a", "3", "-d", "2", "--advantage", "--goal", "0.5", "-D", "1,1", "--leave",
                                         "1000000", "-n", "0", "-f", "json"});
        // Tells a missing record, which OneRecord returns as an empty object, from a record whose
        // answer is null.
        QVERIFY2(o.contains("attacker_armies"), "no record");
        QVERIFY(o["attacker_armies"].isNull());
        QVERIFY(o["exact_with_one_fewer"].isNull());
        // With no attack able to go on, the chance is zero, not null.
        QCOMPARE(o["attacker_wins"]["exact"].toDouble(), 0.0);
        QCOMPARE(o["defender_armies"].toArray(), QJsonArray({1, 1}));
    }

    void badChainsAndGoalsGetOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // `names` is text the error must name, often the option at fault, and `accepts` is the
        // description of what that option takes.
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("accepts");
        const QStringList battle{"-a", "3", "-d", "2"};
        const QString list = QStringLiteral("a list such as 5,3,2");
        QStringList many;
        // 1001 entries, one past the 1000 territories a chain may have.
        for (int i = 0; i < 1001; ++i)
            many << QStringLiteral("1");
        QTest::newRow("empty entry") << battle + QStringList{"-A", "5", "-D", "5,,2"} << "-D/--defender-armies" << list;
        // With a trailing comma the error names the empty entry's position instead of the option.
        QTest::newRow("trailing comma") << battle + QStringList{"-A", "5", "-D", "5,"} << "entry 2 is empty" << list;
        QTest::newRow("zero entry") << battle + QStringList{"-A", "5", "-D", "5,0"} << "-D/--defender-armies" << list;
        QTest::newRow("word entry") << battle + QStringList{"-A", "5", "-D", "5,x"} << "not a whole number" << list;
        QTest::newRow("1001 territories")
            << battle + QStringList{"-A", "5", "-D", many.join(QLatin1Char(','))} << "more than 1000 territories" << list;
        // A range of attackers cannot go with a list of defenders.
        QTest::newRow("a list and a range") << battle + QStringList{"-A", "4-6", "-D", "5,3"} << "-A/--attacker-armies"
                                            << "one count";
        QTest::newRow("a range inside a list") << battle + QStringList{"-A", "4", "-D", "5,3-4"} << "-D/--defender-armies"
                                               << list;
        // A goal asks for the attacker armies, so giving -A as well is rejected.
        QTest::newRow("goal and armies") << battle + QStringList{"-A", "4", "-D", "5", "--goal", "0.8"} << "--goal"
                                         << "-A/--attacker-armies";
        const QString share = QStringLiteral("a share above 0 and below 1");
        QTest::newRow("goal 0") << battle + QStringList{"-D", "5", "--goal", "0"} << "--goal" << share;
        QTest::newRow("goal 1") << battle + QStringList{"-D", "5", "--goal", "1"} << "--goal" << share;
        QTest::newRow("goal 120%") << battle + QStringList{"-D", "5", "--goal", "120%"} << "--goal" << share;
        QTest::newRow("goal a word") << battle + QStringList{"-D", "5", "--goal", "most"} << "--goal" << share;
        QTest::newRow("goal without defenders") << battle + QStringList{"--goal", "0.5"} << "-D/--defender-armies" << list;
        // Eleven dice a side with 20 defenders is refused for a goal, though eleven dice a side
        // against five defenders answers above.
        QTest::newRow("goal beyond 10 pairs") << QStringList{"-a", "11", "-d", "11", "-D", "20", "--goal", "0.5"}
                                              << "--goal" << "at most 10 pairs";
        QTest::newRow("leave 0") << battle + QStringList{"-A", "5", "-D", "2,2", "--leave", "0"} << "--leave"
                                 << "from 1 to 1000000";
        QTest::newRow("leave with a range") << battle + QStringList{"-A", "5", "-D", "2-4", "--leave", "1"} << "--leave"
                                            << "one count or a list";
        // --window rejects a simulation count, and a range of defenders below.
        QTest::newRow("window with a run") << QStringList{"--window", "-a", "3", "-n", "5"} << "-n/--iterations"
                                           << "--window";
        QTest::newRow("window with a range") << QStringList{"--window", "-A", "5", "-D", "1-4"} << "-D/--defender-armies"
                                             << "--window";
    }

    // Every bad line exits with 2, prints nothing to standard output, and prints exactly one line
    // to the error output, starting with the program's name.
    void badChainsAndGoalsGetOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, names);
        QFETCH(QString, accepts);
        const Finished run = Run(arguments);
        QCOMPARE(run.code, 2);
        QVERIFY(run.out.isEmpty());
        const QString error = QString::fromLocal8Bit(run.err);
        // One newline means one line, ending with its newline.
        QVERIFY2(error.startsWith(QLatin1String("velmoran: ")) && error.count(QLatin1Char('\n')) == 1, qPrintable(error));
        QVERIFY2(error.contains(names) && error.contains(accepts), qPrintable(error));
    }

#ifdef Q_OS_UNIX
    // A million iterations of a chain against 90000-army territories is meant to run far past the
    // 700 ms wait, so Ctrl+C arrives mid-run.
    void ctrlCPrintsTheAttacksFought()
    {
        QProcess process;
        Start(process, {"-a", "3", "-d", "2", "--advantage", "-A", "200000", "-D", "90000,90000", "-n", "1000000",
                        "-s", "4", "-f", "json"});
        QVERIFY(process.waitForStarted());
        // The signal is sent only after the process has its Ctrl+C handling in place; sent
        // earlier, it would end the process without a record.
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId()));
        // Gives the run time to fight some attacks before the signal.
        QThread::msleep(700);
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        // 130 is 128 plus SIGINT's number 2, the usual exit code after an interrupt.
        QCOMPARE(process.exitCode(), 130);
        const QList<QJsonObject> records = JsonLines(process.readAllStandardOutput());
        QCOMPARE(records.size(), 1);
        // The record printed after Ctrl+C is marked partial, and its iteration count is the
        // attacks actually fought.
        QCOMPARE(records[0]["partial"], QJsonValue(true));
        const qint64 done = records[0]["iterations"].toInteger();
        QVERIFY2(done < 1000000, qPrintable(QString::number(done)));
    }
#endif
};

// Builds a test runner without a GUI; the moc include below is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(ChainTest)
#include "chain_test.moc"
