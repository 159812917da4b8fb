// The dice's faces and bonuses on the command line: every kind of run prints the core's exact
// figures for them and draws its simulated ones from the same seeded dice; the records name the
// rules, the text only where they differ from six-sided dice without a bonus.

#include <cmath>

#include <QJsonArray>

#include "chain_odds.h"
#include "cli_test_support.h"
#include "exact_expectation.h"
#include "battle_odds.h"
#include "throw_split.h"

using namespace velmoran::test;

namespace {

QJsonObject OneRecord(const QStringList& arguments)
{
    const Finished run = Run(arguments);
    if (run.code != 0)
        qWarning("%s", run.err.constData());
    const QList<QJsonObject> records = JsonLines(run.out);
    return records.size() == 1 ? records[0] : QJsonObject();
}

QString BonusName(mMain::DieBonus bonus)
{
    return bonus == mMain::DieBonus::High ? QStringLiteral("high")
                                          : bonus == mMain::DieBonus::All ? QStringLiteral("all") : QStringLiteral("none");
}

QStringList RuleArguments(const mMain::RunSettings& s)
{
    QStringList arguments{"-a", QString::number(s.lngAttackerDice), "-d", QString::number(s.lngDefenderDice)};
    if (s.blnDefAdvantage)
        arguments << "--advantage";
    if (s.attackerFaces != 6)
        arguments << "--attacker-faces" << QString::number(s.attackerFaces);
    if (s.defenderFaces != 6)
        arguments << "--defender-faces" << QString::number(s.defenderFaces);
    if (s.attackerBonus != mMain::DieBonus::None)
        arguments << "--attacker-bonus" << BonusName(s.attackerBonus);
    if (s.defenderBonus != mMain::DieBonus::None)
        arguments << "--defender-bonus" << BonusName(s.defenderBonus);
    return arguments;
}

bool NamesTheRules(const QJsonObject& o, const mMain::RunSettings& s)
{
    return o["attacker_faces"].toInt() == s.attackerFaces && o["defender_faces"].toInt() == s.defenderFaces &&
           o["attacker_bonus"].toString() == BonusName(s.attackerBonus) &&
           o["defender_bonus"].toString() == BonusName(s.defenderBonus);
}

// A simulated mean against the exact one, within 5 standard errors (read off its 95 % interval).
bool WithinFiveErrors(const QJsonValue& estimate, double exact)
{
    const QJsonArray ci95 = estimate["ci95"].toArray();
    const double error = (ci95[1].toDouble() - ci95[0].toDouble()) / (2 * 1.96);
    return error > 0 && std::abs(estimate["mean"].toDouble() - exact) <= 5 * error;
}

using mMain::DieBonus;

}  // namespace

Q_DECLARE_METATYPE(mMain::RunSettings)

class DiceRulesTest : public QObject {
    Q_OBJECT

private slots:
    void throwsFollowTheRules_data()
    {
        QTest::addColumn<mMain::RunSettings>("settings");
        QTest::newRow("d8 against d6") << mMain::RunSettings{3, 2, true, 8, 6};
        QTest::newRow("a fortress") << mMain::RunSettings{3, 2, true, 6, 6, DieBonus::None, DieBonus::High};
        QTest::newRow("a fortified territory") << mMain::RunSettings{3, 2, false, 6, 6, DieBonus::None, DieBonus::All};
        QTest::newRow("d2 with a bonus against d10") << mMain::RunSettings{2, 3, true, 2, 10, DieBonus::All};
    }

    void throwsFollowTheRules()
    {
        QFETCH(mMain::RunSettings, settings);
        const qint64 throws = 200000;
        const quint64 seed = 41;
        const QJsonObject o =
            OneRecord(RuleArguments(settings) << "-n" << QString::number(throws) << "-s" << QString::number(seed)
                                              << "-f" << "json");
        QVERIFY(NamesTheRules(o, settings));

        const mMain::ExactExpectation exact = mMain::ExactLossesPerThrow(settings);
        QCOMPARE(o["exact_a_per_d"].toDouble(), *exact.AttackerPerDefender());
        QCOMPARE(o["attacker_losses_per_throw"]["exact"].toDouble(), exact.attackerLosses);
        QCOMPARE(o["defender_losses_per_throw"]["exact"].toDouble(), exact.defenderLosses);
        // The simulated dice are the core's, from the same seed, and agree with the exact figures.
        const mMain::RunTallies tallies = CoreTallies(settings, seed, throws);
        QCOMPARE(o["attacker_losses"].toInteger(), tallies.lngAttackerLosses);
        QCOMPARE(o["defender_losses"].toInteger(), tallies.lngDefenderLosses);
        QVERIFY(WithinFiveErrors(o["attacker_losses_per_throw"], exact.attackerLosses));
        QVERIFY(WithinFiveErrors(o["defender_losses_per_throw"], exact.defenderLosses));

        const auto split = mMain::ExactThrowSplit(settings);
        QVERIFY(split);
        const QJsonArray outcomes = o["outcomes"].toArray();
        QVERIFY(!outcomes.isEmpty());
        for (const QJsonValue outcome : outcomes) {
            const double expected = (*split)[outcome["attacker_losses"].toInt()][outcome["defender_losses"].toInt()];
            QCOMPARE(outcome["exact"].toDouble(), expected);
        }
    }

    void wholeBattlesAndChainsFollowTheRules()
    {
        const mMain::RunSettings dice{3, 2, true, 6, 6, DieBonus::None, DieBonus::High};
        const qint64 battles = 40000;
        const QJsonObject battle =
            OneRecord(RuleArguments(dice) << "-A" << "10" << "-D" << "8" << "-n" << QString::number(battles) << "-s"
                                          << "5" << "-f" << "json");
        QVERIFY(NamesTheRules(battle, dice));
        const auto exact = mMain::ExactWholeBattle({dice, 10, 8, 0});
        QVERIFY(exact);
        const double p = exact->odds.attackerWins;
        QCOMPARE(battle["attacker_wins"]["exact"].toDouble(), p);
        QVERIFY(std::abs(battle["attacker_wins"]["share"].toDouble() - p) <= 5 * std::sqrt(p * (1 - p) / battles));
        QVERIFY(WithinFiveErrors(battle["throws"], exact->odds.throws));

        mMain::ChainSettings chain;
        chain.dice = {3, 2, false, 8, 6};
        chain.attackerArmies = 9;
        chain.defenderArmies = {4, 3};
        const QJsonObject attack =
            OneRecord(RuleArguments(chain.dice) << "-A" << "9" << "-D" << "4,3" << "-n" << "0" << "-f" << "json");
        QVERIFY(NamesTheRules(attack, chain.dice));
        const auto exactChain = mMain::ExactChainOdds(chain);
        QVERIFY(exactChain);
        QCOMPARE(attack["attacker_wins"]["exact"].toDouble(), exactChain->odds.attackerWins);

        // The goal's armies are the fewest whose exact chance under these rules reaches it.
        const QJsonObject goal =
            OneRecord(RuleArguments(dice) << "--goal" << "0.8" << "-D" << "6" << "-n" << "0" << "-f" << "json");
        QVERIFY(NamesTheRules(goal, dice));
        const int armies = goal["attacker_armies"].toInt();
        QVERIFY(armies > 1);
        QVERIFY(mMain::ExactWholeBattle({dice, armies, 6, 0})->odds.attackerWins >= 0.8);
        QVERIFY(mMain::ExactWholeBattle({dice, armies - 1, 6, 0})->odds.attackerWins < 0.8);
    }

    void aSweepsRowsNameTheRules()
    {
        const mMain::RunSettings dice{1, 1, false, 10, 4, DieBonus::High, DieBonus::All};
        const Finished run = Run(RuleArguments(dice).mid(4) << "-a" << "1-2" << "-d" << "1-2" << "-n" << "0" << "-f"
                                                            << "csv");
        QCOMPARE(run.code, 0);
        const QStringList lines = QString::fromLatin1(run.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        const QStringList header = lines[0].split(QLatin1Char(','));
        QVERIFY(QStringList(header.mid(header.size() - 5)) ==
                QStringList({"attacker_faces", "defender_faces", "attacker_bonus", "defender_bonus", "defender_choice"}));
        for (const QString& line : lines.mid(1)) {
            const QStringList row = line.split(QLatin1Char(','));
            QCOMPARE(QStringList(row.mid(row.size() - 5)), QStringList({"10", "4", "high", "all", "most"}));
            mMain::RunSettings settings = dice;
            settings.lngAttackerDice = row[0].toInt();
            settings.lngDefenderDice = row[1].toInt();
            QCOMPARE(row[header.indexOf("exact_a_per_d")].toDouble(),
                     *mMain::ExactLossesPerThrow(settings).AttackerPerDefender());
        }
    }

    void textStatesTheRulesOnlyWhereTheyDiffer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");  // empty: no line of rules
        QTest::newRow("six-sided dice said aloud")
            << QStringList{"-a", "3", "-d", "2", "--attacker-faces", "6", "--defender-faces", "6"} << "";
        QTest::newRow("d8 against d6") << QStringList{"-a", "3", "-d", "2", "--attacker-faces", "8"}
                                       << "Rules: attacker d8; defender d6.";
        QTest::newRow("the widest, a sweep")
            << QStringList{"-a", "1-2", "-d", "1", "--advantage", "--attacker-faces", "100", "--defender-faces", "100",
                           "--attacker-bonus", "high", "--defender-bonus", "high"}
            << "Rules: attacker d100, +1 on the highest; defender d100, +1 on the highest.";
        QTest::newRow("a whole battle") << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", "3", "--defender-bonus", "all"}
                                        << "Rules: attacker d6; defender d6, +1 on every die.";
        QTest::newRow("a chain") << QStringList{"-a", "3", "-d", "2", "-A", "5", "-D", "2,2", "--defender-faces", "4"}
                                 << "Rules: attacker d6; defender d4.";
        QTest::newRow("a goal table") << QStringList{"-a", "3", "-d", "2", "--goal", "0.5", "-D", "1-2",
                                                     "--attacker-bonus", "all"}
                                      << "Rules: attacker d6, +1 on every die; defender d6.";
    }

    void textStatesTheRulesOnlyWhereTheyDiffer()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        const Finished run = Run(QStringList(arguments) << "-n" << "100" << "-s" << "3");
        QCOMPARE(run.code, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        QCOMPARE(lines.filter(QStringLiteral("Rules:")), line.isEmpty() ? QStringList() : QStringList{line});
        for (const QString& each : lines)
            QVERIFY2(each.size() <= 80, qPrintable(each));
    }

    // Without the rules' options the text is what it was before they existed.
    void plainDiceKeepTheirSeededText()
    {
        const Finished run = Run({"-a", "3", "-d", "2", "--advantage", "-n", "1000", "-s", "7"});
        QCOMPARE(run.code, 0);
        QCOMPARE(QString::fromUtf8(run.out),
                 QStringLiteral("Attacker dice 3 against defender dice 2;\n"
                                "a tie costs the attacker (the defender's advantage).\n"
                                "Seed 7; throws: 1000.\n"
                                "\n"
                                "Iterations       1000\n"
                                "Attacker losses   931\n"
                                "Defender losses  1069\n"
                                "\n"
                                "                           Simulated     95 % interval   Exact\n"
                                "A per D                       0.8709  0.7883 to 0.9625  0.8534\n"
                                "D per A                       1.1482  1.0390 to 1.2685  1.1718\n"
                                "Attacker losses per throw     0.9310  0.8816 to 0.9809  0.9209\n"
                                "Defender losses per throw     1.0690  1.0191 to 1.1184  1.0791\n"
                                "\n"
                                "Outcomes per throw:\n"
                                "  Attacker lost  Defender lost     Share     Exact\n"
                                "              0              2  35.800 %  37.166 %\n"
                                "              1              1  35.300 %  33.578 %\n"
                                "              2              0  28.900 %  29.257 %\n"));
    }
};

QTEST_GUILESS_MAIN(DiceRulesTest)
#include "dice_rules_test.moc"
