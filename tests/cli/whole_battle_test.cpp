// Whole battles on the command line: the keys and figures of each format, what the core
// computes for the same seed, sweeps, the exact figures alone (-n 0) and the default count.

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

#include "battle_odds.h"
#include "battle_seed.h"
#include "cli_test_support.h"
#include "whole_battle_record.h"
#include "whole_battle_run.h"

using namespace velmoran::test;

namespace {

using mMain::TieRule;

// What the core tallies in so many battles of these settings from this seed.
mMain::WholeBattleTallies CoreBattles(const mMain::WholeBattleSettings& settings, std::uint64_t seed,
                                      std::int64_t battles)
{
    mMain::RandomSource random(seed);
    mMain::WholeBattleRun run(settings, random);
    for (std::int64_t i = 0; i < battles; ++i)
        run.Fight();
    return run.Tallies();
}

QSet<QString> Keys(const QJsonObject& object)
{
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

const QSet<QString> kBattleKeys{"attacker_armies", "defender_armies", "attacker_dice", "defender_dice",
                                "defender_advantage", "stop_at", "iterations", "seed", "partial", "attacker_wins",
                                "attacker_left", "defender_left", "throws", "attacker_faces", "defender_faces",
                                "attacker_bonus", "defender_bonus", "ties", "defender_choice"};

}  // namespace

class WholeBattleTest : public QObject {
    Q_OBJECT

private slots:
    void oneBattleGivesTheCoresFiguresAndItsEnds()
    {
        const Finished run = Run({"-a", "3", "-d", "2", "--advantage", "-A", "10", "-D", "8", "--stop-at", "2", "-n",
                                  "4000", "-s", "17", "-f", "json"});
        QCOMPARE(run.code, 0);
        const QList<QJsonObject> records = JsonLines(run.out);
        QCOMPARE(records.size(), 1);
        const QJsonObject& o = records[0];
        QCOMPARE(Keys(o), QSet<QString>(kBattleKeys) << "ends" << "at_least");
        QCOMPARE(o["attacker_armies"].toInt(), 10);
        QCOMPARE(o["stop_at"].toInt(), 2);
        QCOMPARE(o["iterations"].toInteger(), 4000);
        QCOMPARE(o["partial"], QJsonValue(false));

        const mMain::WholeBattleSettings settings{{3, 2, TieRule::Defender}, 10, 8, 2};
        const mMain::WholeBattleTallies core = CoreBattles(settings, 17, 4000);
        const auto exact = mMain::ExactWholeBattle(settings);
        QVERIFY(exact);
        QCOMPARE(o["attacker_wins"]["share"].toDouble(), double(core.attackerWins) / 4000);
        QCOMPARE(o["attacker_wins"]["exact"].toDouble(), exact->odds.attackerWins);
        const QJsonArray wins95 = o["attacker_wins"]["ci95"].toArray();
        QCOMPARE(wins95.size(), 2);
        QVERIFY(wins95[0].toDouble() < o["attacker_wins"]["share"].toDouble());
        QCOMPARE(o["attacker_left"]["mean"].toDouble(), double(core.attackerLeft) / 4000);
        QCOMPARE(o["defender_left"]["mean"].toDouble(), double(core.defenderLeft) / 4000);
        QCOMPARE(o["throws"]["mean"].toDouble(), double(core.throws) / 4000);
        QCOMPARE(o["throws"]["exact"].toDouble(), exact->odds.throws);
        for (const char* key : {"attacker_left", "defender_left", "throws"})
            QCOMPARE(Keys(o[key].toObject()), (QSet<QString>{"mean", "ci95", "exact"}));

        // Every end reached, or exactly at least 1e-9, from the defender's best to the attacker's.
        const QJsonArray ends = o["ends"].toArray();
        std::int64_t listedBattles = 0;
        double listedExact = 0;
        int previousDefender = 1 << 30, previousAttacker = -1;
        bool inWins = false;
        for (const QJsonValue& value : ends) {
            const QJsonObject end = value.toObject();
            QCOMPARE(Keys(end), (QSet<QString>{"attacker_left", "defender_left", "share", "exact"}));
            const int attacker = end["attacker_left"].toInt();
            const int defender = end["defender_left"].toInt();
            QVERIFY(defender == 0 || attacker <= 2);
            if (defender > 0) {
                QVERIFY(!inWins);
                QVERIFY(defender < previousDefender || (defender == previousDefender && attacker > previousAttacker));
            } else {
                QVERIFY(!inWins || attacker > previousAttacker);
                inWins = true;
            }
            previousDefender = defender;
            previousAttacker = attacker;
            listedBattles += std::llround(end["share"].toDouble() * 4000);
            listedExact += end["exact"].toDouble();
        }
        QCOMPARE(listedBattles, std::int64_t{4000});
        QVERIFY(std::abs(listedExact - 1) < 1e-8);  // nothing above 1e-9 is left out
        QCOMPARE(std::size_t(ends.size()), exact->ends.size());
    }

    // With the advantage every throw costs an army: 3 armies stopping at 2 against 1 take one
    // throw, whatever the dice, and the interval of the throws cannot reach past it.
    void theThrowsStayWithinWhatTheBattleAllows()
    {
        const Finished run = Run({"-a", "3", "-d", "2", "--advantage", "-A", "3", "-D", "1", "--stop-at", "2", "-n",
                                  "1000", "-s", "5", "-f", "json"});
        QCOMPARE(run.code, 0);
        const QList<QJsonObject> records = JsonLines(run.out);
        QCOMPARE(records.size(), 1);
        const QJsonObject throws = records[0]["throws"].toObject();
        QCOMPARE(throws["mean"].toDouble(), 1.0);
        QCOMPARE(throws["exact"].toDouble(), 1.0);
        QCOMPARE(throws["ci95"].toArray(), (QJsonArray{1, 1}));
    }

    void otherEndsAreTheSumOfTheUnlisted_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("lastReached");  // the last end listed is among the unlisted, and was reached
        QTest::newRow("whole battle") << QStringList{"-a", "3", "-d", "2", "--advantage", "-A", "40", "-D", "40", "-n",
                                                     "3000", "-s", "3"}
                                      << false;
        // The attacker's win with every army left comes last, below 0.1 % and reached ~70 times.
        QTest::newRow("whole battle, the last end reached")
            << QStringList{"-a", "3", "-d", "2", "-A", "24", "-D", "24", "-n", "100000", "-s", "3"} << true;
        QTest::newRow("chain, the last end reached")
            << QStringList{"-a", "3", "-d", "2", "-A", "26", "-D", "12,12", "-n", "100000", "-s", "3"} << true;
    }

    // The text's last row of ends sums the shares of those it does not list, as JSON gives them,
    // in the same order: to the last digit shown.
    void otherEndsAreTheSumOfTheUnlisted()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, lastReached);
        const Finished text = Run(arguments);
        const Finished json = Run(QStringList(arguments) << "-f" << "json");
        QCOMPARE(text.code, 0);
        QCOMPARE(json.code, 0);
        int unlisted = 0;
        double share = 0, exact = 0;
        const QJsonArray ends = JsonLines(json.out).value(0)["ends"].toArray();
        for (const QJsonValue& value : ends) {
            const QJsonObject end = value.toObject();
            if (end["exact"].toDouble() >= 0.001)
                continue;
            ++unlisted;
            share += end["share"].toDouble();
            exact += end["exact"].toDouble();
        }
        QVERIFY(unlisted > 1);
        QVERIFY(share > 0);
        if (lastReached) {
            const QJsonObject last = ends.last().toObject();
            QVERIFY(last["exact"].toDouble() < 0.001 && last["share"].toDouble() >= 0.0005);
        }
        const QRegularExpressionMatch row =
            QRegularExpression(QStringLiteral("\n  other ends: (\\d+) +([0-9.]+) % +([0-9.]+) %\n"))
                .match(QString::fromUtf8(text.out));
        QVERIFY2(row.hasMatch(), text.out.constData());
        QCOMPARE(row.captured(1).toInt(), unlisted);
        QCOMPARE(row.captured(2), QString::number(share * 100, 'f', 3));
        QCOMPARE(row.captured(3), QString::number(exact * 100, 'f', 3));
    }

    // A record does not grow with the armies: at_least is trimmed as the ends are, to the armies
    // left of the winning ends listed, each beside its end's exact share.
    void aHugeBattlesRecordListsWhatItsEndsList_data()
    {
        QTest::addColumn<QStringList>("defenders");
        QTest::newRow("a whole battle") << QStringList{"-D", "1"};
        QTest::newRow("a chain") << QStringList{"-D", "1,1"};
    }

    void aHugeBattlesRecordListsWhatItsEndsList()
    {
        QFETCH(QStringList, defenders);
        const Finished run =
            Run(QStringList{"-a", "3", "-d", "2", "-A", "1000000", "-n", "0", "-f", "json"} + defenders);
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.size() < 1000000, qPrintable(QString::number(run.out.size())));
        const QJsonObject o = JsonLines(run.out).value(0);
        const int territories = defenders[1].count(QLatin1Char(',')) + 1;
        QList<int> winsLeft;
        for (const QJsonValue& end : o["ends"].toArray())
            if (end["defender_left"].toInt() == 0 && end["territories"].toInt(1) == territories)
                winsLeft << end["attacker_left"].toInt();
        const QJsonArray atLeast = o["at_least"].toArray();
        QVERIFY(!atLeast.isEmpty());
        QCOMPARE(atLeast.size(), winsLeft.size());
        double above = 0;  // the exact chance to win with more than the last listed
        for (qsizetype i = atLeast.size(); i-- > 0;) {
            QCOMPARE(atLeast[i]["attacker_left"].toInt(), winsLeft[i]);
            const double exact = atLeast[i]["exact"].toDouble();
            QVERIFY(exact > above);
            QVERIFY(exact <= 1);
            above = exact;
        }
    }

    // An end the simulation reached keeps its exact share beside it, however small.
    void aRareEndReachedKeepsItsExactShare()
    {
        const mMain::WholeBattleSettings settings{{3, 2, TieRule::Nobody}, 5, 5, 0};
        mMain::WholeBattleTallies tallies;
        tallies.Add({5, 0, 3});
        tallies.Add({0, 5, 9});
        const std::vector<mMain::BattleEnd> exactEnds{{5, 0, 0.6}, {0, 5, 1e-12}, {1, 0, 0.4 - 1e-12}};
        const velmoran::records::WholeBattleRecord record =
            velmoran::records::MakeWholeBattleRecord(settings, 1, 2, false, tallies, std::nullopt, &exactEnds);
        const auto at = std::find_if(record.ends.begin(), record.ends.end(), [](const velmoran::records::EndShare& e) {
            return e.attackerLeft == 0 && e.defenderLeft == 5;
        });
        QVERIFY(at != record.ends.end());
        QCOMPARE(at->share, std::optional<double>(0.5));
        QCOMPARE(at->exact, std::optional<double>(1e-12));
        QCOMPARE(record.ends.size(), std::size_t{3});
    }

    void sweepHasEachBattlesOwnSeedAndNoEnds()
    {
        const Finished run =
            Run({"-a", "2", "-d", "2", "-A", "2-4", "-D", "3-4", "-n", "300", "-s", "5", "-j", "2", "-f", "json"});
        QCOMPARE(run.code, 0);
        const QList<QJsonObject> records = JsonLines(run.out);
        QCOMPARE(records.size(), 6);
        for (int k = 0; k < 6; ++k) {
            const QJsonObject& o = records[k];
            QCOMPARE(Keys(o), kBattleKeys);
            const int attacker = 2 + k / 2;
            const int defender = 3 + k % 2;
            QCOMPARE(o["attacker_armies"].toInt(), attacker);
            QCOMPARE(o["defender_armies"].toInt(), defender);
            const std::uint64_t seed = mMain::BattleSeed(5, std::uint64_t(k));
            const mMain::WholeBattleSettings settings{{2, 2, TieRule::Nobody}, attacker, defender, 0};
            const mMain::WholeBattleTallies core = CoreBattles(settings, seed, 300);
            QCOMPARE(o["attacker_wins"]["share"].toDouble(), double(core.attackerWins) / 300);
            QCOMPARE(o["throws"]["mean"].toDouble(), double(core.throws) / 300);
            const auto exact = mMain::ExactWholeBattle(settings);
            QVERIFY(exact);
            QVERIFY(std::abs(o["attacker_wins"]["exact"].toDouble() - exact->odds.attackerWins) < 1e-12);
        }
        QVERIFY(run.out.contains(QStringLiteral("\"seed\":%1,").arg(mMain::BattleSeed(5, 3)).toUtf8()));

        // The same sweep as text: one seed in the head, every line within 80 columns.
        const Finished text = Run({"-a", "2", "-d", "2", "-A", "2-4", "-D", "3-4", "-n", "300", "-s", "5"});
        QCOMPARE(text.code, 0);
        const QString out = QString::fromUtf8(text.out);
        QCOMPARE(out.count(QStringLiteral("Seed 5;")), 1);
        QVERIFY(out.contains(QLatin1String("To rerun one battle alone")));
        QCOMPARE(out.count(QLatin1Char('\n')), 11 + 6);  // a head of eleven lines, a row a battle
        for (const QString& line : out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
        // The widest figures too: a million armies.
        const Finished wide = Run({"-a", "3", "-d", "2", "-A", "999999-1000000", "-D", "1-2", "-n", "0"});
        QCOMPARE(wide.code, 0);
        for (const QString& line : QString::fromUtf8(wide.out).split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void csvHasTheScalarFields()
    {
        const Finished run =
            Run({"-a", "3", "-d", "2", "-A", "1-2", "-D", "1", "-n", "50", "-s", "9", "-f", "csv"});
        QCOMPARE(run.code, 0);
        const QList<QByteArray> lines = run.out.split('\n');
        QCOMPARE(lines.size(), 4);  // header, two rows, and nothing after the last line end
        QVERIFY(lines[0].startsWith("attacker_armies,defender_armies,attacker_dice,defender_dice,defender_advantage,"
                                    "stop_at,iterations,seed,partial,attacker_wins_share,"));
        QVERIFY(lines[0].contains(
            ",throws_exact,attacker_faces,defender_faces,attacker_bonus,defender_bonus,ties,defender_choice\r"));
        QVERIFY(lines[1].endsWith(",6,6,none,none,nobody,most\r"));
        QVERIFY(lines[1].startsWith("1,1,3,2,false,0,50,9,false,"));
        QCOMPARE(lines[1].count(','), lines[0].count(','));
    }

    void nothingSimulatedWithNZero_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("whole battle") << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", "4"};
        QTest::newRow("single throws") << QStringList{"-a", "3", "-d", "2"};
    }

    void nothingSimulatedWithNZero()
    {
        QFETCH(QStringList, arguments);
        const Finished run = Run(QStringList(arguments) << "-n" << "0" << "-f" << "json");
        QCOMPARE(run.code, 0);
        const QList<QJsonObject> records = JsonLines(run.out);
        QCOMPARE(records.size(), 1);
        const QJsonObject& o = records[0];
        QCOMPARE(o["iterations"].toInteger(), 0);
        if (o.contains("attacker_wins")) {
            QVERIFY(o["attacker_wins"]["share"].isNull() && o["attacker_wins"]["ci95"].isNull());
            QVERIFY(o["throws"]["mean"].isNull());
            QVERIFY(o["attacker_wins"]["exact"].toDouble() > 0);
            for (const QJsonValue& end : o["ends"].toArray())
                QVERIFY(end["share"].isNull() && end["exact"].toDouble() >= 1e-9);
            QVERIFY(!o["ends"].toArray().isEmpty());
        } else {
            QVERIFY(o["attacker_losses"].isNull() && o["a_per_d"].isNull());
            QVERIFY(o["attacker_losses_per_throw"]["mean"].isNull());
            QVERIFY(o["attacker_losses_per_throw"]["exact"].toDouble() > 0);
            for (const QJsonValue& outcome : o["outcomes"].toArray())
                QVERIFY(outcome["share"].isNull() && outcome["exact"].toDouble() > 0);
        }
        const Finished text = Run(QStringList(arguments) << "-n" << "0");
        QCOMPARE(text.code, 0);
        QVERIFY(text.out.contains("n/a"));
    }

    void exactFiguresAreNullBeyondTenPairs()
    {
        const Finished run = Run({"-a", "11", "-d", "11", "-A", "12", "-D", "12", "-n", "20", "-s", "1", "-f", "json"});
        QCOMPARE(run.code, 0);
        const QJsonObject o = JsonLines(run.out).value(0);
        QVERIFY(o["attacker_wins"]["exact"].isNull());
        QVERIFY(o["throws"]["exact"].isNull());
        QVERIFY(!o["attacker_wins"]["share"].isNull());
    }

    void withoutNTheBattlesFallAsTheDicePerThrowGrow()
    {
        // The same armies; more dice a throw draw more dice a battle, so fewer battles fit the
        // budget, but never fewer than 100.
        std::int64_t previous = std::numeric_limits<std::int64_t>::max();
        for (const char* dice : {"1", "3", "11", "20", "32767"}) {
            const std::int64_t battles = PlannedBattles({"-a", dice, "-d", dice, "-A", "100000", "-D", "100000"});
            QVERIFY2(battles < previous, dice);
            QVERIFY(battles >= 100);
            previous = battles;
        }
        QCOMPARE(previous, std::int64_t{100});  // 32767 dice a side: the floor
        // Small battles keep the full count.
        QCOMPARE(PlannedBattles({"-a", "3", "-d", "2", "-A", "3", "-D", "2"}), std::int64_t{300000});
    }

    void withoutNTheBattlesTakeTheStopIntoAccount_data()
    {
        QTest::addColumn<int>("stop");
        QTest::newRow("to the last army") << 0;
        QTest::newRow("stop at 300") << 300;
    }

    void withoutNTheBattlesTakeTheStopIntoAccount()
    {
        // One die against twenty, 600 armies a side: the attacker loses nearly every throw, so a
        // stop at 300 halves the throws of a battle, and the battles within the budget double.
        // A die of a throw of 21 weighs about 5.3 dice of a small throw.
        QFETCH(int, stop);
        const mMain::WholeBattleSettings settings{{1, 20, TieRule::Nobody}, 600, 600, stop};
        const auto exact = mMain::ExactWholeBattle(settings);
        QVERIFY(exact);
        QVERIFY(mMain::DieWeight(21) > 5.2 && mMain::DieWeight(21) < 5.4);
        const double expected = 6e8 / (exact->odds.throws * 21 * mMain::DieWeight(21));
        QVERIFY(expected > 100 && expected < 300000);
        const std::int64_t battles =
            PlannedBattles({"-a", "1", "-d", "20", "-A", "600", "-D", "600", "--stop-at", QString::number(stop)});
        QVERIFY2(std::abs(double(battles) - expected) < 0.05 * expected,
                 qPrintable(QStringLiteral("%1 battles, %2 expected").arg(battles).arg(expected)));
    }

    void aBigSweepStreamsInBoundedMemory_data()
    {
        QTest::addColumn<QStringList>("output");
        QTest::newRow("csv") << QStringList{"-f", "csv"};
        QTest::newRow("with a picture") << QStringList{"--plot", QDir::temp().filePath("velmoran-stream.png")};
    }

    void aBigSweepStreamsInBoundedMemory()
    {
#ifndef Q_OS_LINUX
        QSKIP("the peak resident size is read from /proc");
#endif
#ifdef __SANITIZE_ADDRESS__
        // AddressSanitizer holds freed memory back in quarantine, so the peak says nothing of
        // what the program itself keeps; the optimised build measures it.
        QSKIP("the peak resident size of a sanitized build includes the sanitizer's quarantine");
#endif
        // Twenty times the battles may not take much more memory: each record is written and
        // dropped, and the picture keeps a value a battle (8 bytes or so, not the record).
        QFETCH(QStringList, output);
        const QStringList small = QStringList{"-a", "3", "-d", "2", "-A", "1-100", "-D", "1-100", "-n", "0"} + output;
        const QStringList big = QStringList{"-a", "3", "-d", "2", "-A", "1-1000", "-D", "1-200", "-n", "0"} + output;
        const qint64 smallPeak = PeakResidentKb(small);
        const qint64 bigPeak = PeakResidentKb(big);
        QVERIFY(smallPeak > 0 && bigPeak > 0);
        QVERIFY2(bigPeak < smallPeak + 20000, qPrintable(QStringLiteral("%1 kB against %2 kB").arg(bigPeak).arg(smallPeak)));
        QFile::remove(QDir::temp().filePath("velmoran-stream.png"));
    }

private:
    // The most memory the program held over a run, read from its status until it ends (its last
    // reading comes just before its end); 0 when the run failed.
    static qint64 PeakResidentKb(const QStringList& arguments)
    {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        Start(process, arguments);
        if (!process.waitForStarted())
            return 0;
        const QRegularExpression peak(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
        qint64 most = 0;
        const QString status = QStringLiteral("/proc/%1/status").arg(process.processId());
        while (!process.waitForFinished(20)) {
            QFile file(status);
            if (file.open(QIODevice::ReadOnly)) {
                const QRegularExpressionMatch match = peak.match(QString::fromLatin1(file.readAll()));
                if (match.hasMatch())
                    most = std::max(most, match.captured(1).toLongLong());
            }
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? most : 0;
    }

    // The battles a run plans, as the head of its text says before the first one is fought; the
    // run is then ended.
    static std::int64_t PlannedBattles(const QStringList& arguments)
    {
        QProcess process;
        Start(process, arguments);
        const QRegularExpression planned(QStringLiteral("battles: (\\d+)\\."));
        QByteArray out;
        while (process.waitForReadyRead(kFinishWithin)) {
            out += process.readAllStandardOutput();
            const QRegularExpressionMatch match = planned.match(QString::fromUtf8(out));
            if (match.hasMatch()) {
                process.kill();
                process.waitForFinished();
                return match.captured(1).toLongLong();
            }
        }
        process.kill();
        process.waitForFinished();
        return -1;
    }
};

QTEST_GUILESS_MAIN(WholeBattleTest)
#include "whole_battle_test.moc"
