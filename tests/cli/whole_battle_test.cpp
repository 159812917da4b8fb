// Whole battles on the command line: the keys and figures of each format, what the core
// computes for the same seed, sweeps, the exact figures alone (-n 0) and the default count.

#include <cmath>

#include <QJsonArray>

#include "battle_odds.h"
#include "battle_seed.h"
#include "cli_test_support.h"
#include "whole_battle_run.h"

using namespace velmoran::test;

namespace {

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
                                "attacker_left", "defender_left", "throws"};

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

        const mMain::WholeBattleSettings settings{{3, 2, true}, 10, 8, 2};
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
            const mMain::WholeBattleSettings settings{{2, 2, false}, attacker, defender, 0};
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
        QCOMPARE(out.count(QLatin1Char('\n')), 10 + 6);  // a head of ten lines, a row a battle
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
        QVERIFY(lines[0].contains("throws_exact\r"));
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

    void withoutNTheBattlesStayNearATenthOfABillionThrows()
    {
        // 3 against 2 dice with the advantage cost 2 armies a throw: an estimate of 1200 / 2
        // throws a battle, so 10^8 / 600 battles.
        const Finished run = Run({"-a", "3", "-d", "2", "--advantage", "-A", "600", "-D", "600", "-f", "json"});
        QCOMPARE(run.code, 0);
        const QJsonObject o = JsonLines(run.out).value(0);
        QCOMPARE(o["iterations"].toInteger(), 166666);
        // Small battles keep the full count.
        const Finished small = Run({"-a", "3", "-d", "2", "-A", "3", "-D", "2", "-f", "json"});
        QCOMPARE(JsonLines(small.out).value(0)["iterations"].toInteger(), 300000);
    }
};

QTEST_GUILESS_MAIN(WholeBattleTest)
#include "whole_battle_test.moc"
