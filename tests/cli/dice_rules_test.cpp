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

using mMain::TieRule;

// Runs the program and returns its only JSON record, or an empty object when there is not exactly
// one, logging the error output on a non-zero exit.
QJsonObject OneRecord(const QStringList& arguments)
{
    const Finished run = Run(arguments);
    if (run.code != 0)
        qWarning("%s", run.err.constData());
    const QList<QJsonObject> records = JsonLines(run.out);
    return records.size() == 1 ? records[0] : QJsonObject();
}

// The word the options and records use for a bonus; any value other than High or All reads as
// none.
QString BonusName(mMain::DieBonus bonus)
{
    return bonus == mMain::DieBonus::High ? QStringLiteral("high")
                                          : bonus == mMain::DieBonus::All ? QStringLiteral("all") : QStringLiteral("none");
}

// Builds the options a user would type for these rules, adding one only where it differs from six
// faces, no bonus and ties to nobody. The list always starts with the four words -a, count, -d,
// count, which aSweepsRowsNameTheRules drops with mid(4).
QStringList RuleArguments(const mMain::RunSettings& s)
{
    QStringList arguments{"-a", QString::number(s.lngAttackerDice), "-d", QString::number(s.lngDefenderDice)};
    if (s.ties == mMain::TieRule::Defender)
        arguments << "--advantage";
    if (s.ties == mMain::TieRule::Attacker)
        arguments << "--ties" << "attacker";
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

// True only when the record names every rule of these settings; defender_advantage must be true
// exactly when ties go to the defender, so the attacker's and nobody's ties both need it false.
bool NamesTheRules(const QJsonObject& o, const mMain::RunSettings& s)
{
    const QString ties = s.ties == mMain::TieRule::Defender   ? QStringLiteral("defender")
                         : s.ties == mMain::TieRule::Attacker ? QStringLiteral("attacker")
                                                              : QStringLiteral("nobody");
    return o["attacker_faces"].toInt() == s.attackerFaces && o["defender_faces"].toInt() == s.defenderFaces &&
           o["attacker_bonus"].toString() == BonusName(s.attackerBonus) &&
           o["defender_bonus"].toString() == BonusName(s.defenderBonus) && o["ties"].toString() == ties &&
           o["defender_advantage"].toBool() == (s.ties == mMain::TieRule::Defender);
}

// A simulated mean against the exact one, within 5 standard errors (read off its 95 % interval).
bool WithinFiveErrors(const QJsonValue& estimate, double exact)
{
    // Half a 95 % interval is 1.96 errors, so its width over 3.92 is one standard error; a zero
    // width fails.
    const QJsonArray ci95 = estimate["ci95"].toArray();
    const double error = (ci95[1].toDouble() - ci95[0].toDouble()) / (2 * 1.96);
    return error > 0 && std::abs(estimate["mean"].toDouble() - exact) <= 5 * error;
}

using mMain::DieBonus;

}  // namespace

// Lets RunSettings be a column of the data-driven tests and travel through QFETCH.
Q_DECLARE_METATYPE(mMain::RunSettings)

class DiceRulesTest : public QObject {
    Q_OBJECT

private slots:
    void throwsFollowTheRules_data()
    {
        QTest::addColumn<mMain::RunSettings>("settings");
        // The fields run attacker dice, defender dice, tie rule, attacker faces, defender faces,
        // attacker bonus, defender bonus, as the row names show; fields left out take their
        // defaults.
        QTest::newRow("d8 against d6") << mMain::RunSettings{3, 2, TieRule::Defender, 8, 6};
        QTest::newRow("a fortress")
            << mMain::RunSettings{3, 2, TieRule::Defender, 6, 6, DieBonus::None, DieBonus::High};
        QTest::newRow("a fortified territory")
            << mMain::RunSettings{3, 2, TieRule::Nobody, 6, 6, DieBonus::None, DieBonus::All};
        QTest::newRow("d2 with a bonus against d10")
            << mMain::RunSettings{2, 3, TieRule::Defender, 2, 10, DieBonus::All};
        QTest::newRow("ties to the attacker") << mMain::RunSettings{3, 2, TieRule::Attacker};
        QTest::newRow("d6 against d8, ties to the attacker") << mMain::RunSettings{3, 2, TieRule::Attacker, 6, 8};
    }

    void throwsFollowTheRules()
    {
        QFETCH(mMain::RunSettings, settings);
        // 200000 throws give per-throw means tight enough for the five-error checks below; the
        // seed is shared with the core's rerun.
        const qint64 throws = 200000;
        const quint64 seed = 41;
        const QJsonObject o =
            OneRecord(RuleArguments(settings) << "-n" << QString::number(throws) << "-s" << QString::number(seed)
                                              << "-f" << "json");
        QVERIFY(NamesTheRules(o, settings));

        const mMain::ExactExpectation exact = mMain::ExactLossesPerThrow(settings);
        // The exact ratio of losses is compared by dereferencing, so the expectation is assumed to
        // yield one for each of these rules.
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
            // The split is indexed by attacker losses, then defender losses, each taken from the
            // record's outcome, so every outcome printed must exist in the exact split.
            const double expected = (*split)[outcome["attacker_losses"].toInt()][outcome["defender_losses"].toInt()];
            QCOMPARE(outcome["exact"].toDouble(), expected);
        }
    }

    void wholeBattlesAndChainsFollowTheRules_data()
    {
        QTest::addColumn<mMain::RunSettings>("dice");
        QTest::newRow("a fortress")
            << mMain::RunSettings{3, 2, TieRule::Defender, 6, 6, DieBonus::None, DieBonus::High};
        QTest::newRow("d8 against d6") << mMain::RunSettings{3, 2, TieRule::Nobody, 8, 6};
        QTest::newRow("ties to the attacker") << mMain::RunSettings{3, 2, TieRule::Attacker};
    }

    void wholeBattlesAndChainsFollowTheRules()
    {
        QFETCH(mMain::RunSettings, dice);
        const qint64 battles = 40000;
        const QJsonObject battle =
            OneRecord(RuleArguments(dice) << "-A" << "10" << "-D" << "8" << "-n" << QString::number(battles) << "-s"
                                          << "5" << "-f" << "json");
        QVERIFY(NamesTheRules(battle, dice));
        const auto exact = mMain::ExactWholeBattle({dice, 10, 8, 0});
        QVERIFY(exact);
        const double p = exact->odds.attackerWins;
        QCOMPARE(battle["attacker_wins"]["exact"].toDouble(), p);
        // A binomial error from the exact chance over 40000 battles, five of them allowed.
        QVERIFY(std::abs(battle["attacker_wins"]["share"].toDouble() - p) <= 5 * std::sqrt(p * (1 - p) / battles));
        QVERIFY(WithinFiveErrors(battle["throws"], exact->odds.throws));

        // A chain of 9 armies against territories of 4 and 3, the same as the command line below;
        // other chain fields keep their defaults.
        mMain::ChainSettings chain;
        chain.dice = dice;
        chain.attackerArmies = 9;
        chain.defenderArmies = {4, 3};
        // -n 0 skips the simulation, so only the exact chance is compared.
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
        // At least 2 armies, so one fewer is still a battle to ask the core about.
        QVERIFY(armies > 1);
        QVERIFY(mMain::ExactWholeBattle({dice, armies, 6, 0})->odds.attackerWins >= 0.8);
        QVERIFY(mMain::ExactWholeBattle({dice, armies - 1, 6, 0})->odds.attackerWins < 0.8);
    }

    // Every kind of run simulates the dice its record names: the simulated figures lie within 5
    // standard errors of the exact ones (a share's error from the exact chance, a mean's read
    // off its 95 % interval).
    void simulatedFiguresLieNearTheExactOnes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A single defender die against three, on four and eleven faces; the rows add armies and
        // runs to these options.
        const QStringList fewerFaces{"-a", "3", "-d", "1", "--attacker-faces", "4", "--defender-faces", "11"};
        QTest::newRow("a chain, d4 against d11")
            << (QStringList(fewerFaces) << "-A" << "30" << "-D" << "22" << "--leave" << "1" << "-n" << "20000");
        QTest::newRow("a chain, a fortress")
            << QStringList{"-a", "3", "-d", "2", "--defender-bonus", "high", "-A", "12", "-D", "4,3,2", "-n", "20000"};
        QTest::newRow("a chain, the attacker's dice raised")
            << QStringList{"-a", "3", "-d", "2", "--attacker-bonus", "all", "-A", "9", "-D", "4,3,2", "-n", "20000"};
        QTest::newRow("a whole battle, d4 against d11")
            << (QStringList(fewerFaces) << "-A" << "30" << "-D" << "6" << "-n" << "20000");
        QTest::newRow("single throws, d4 against d11") << (QStringList(fewerFaces) << "-n" << "100000");
        QTest::newRow("a chain, ties to the attacker")
            << QStringList{"-a", "3", "-d", "2", "--ties", "attacker", "-A", "9", "-D", "4,3,2", "-n", "20000"};
        QTest::newRow("a whole battle, ties to the attacker")
            << QStringList{"-a", "3", "-d", "2", "--ties", "attacker", "-A", "10", "-D", "8", "-n", "20000"};
    }

    void simulatedFiguresLieNearTheExactOnes()
    {
        QFETCH(QStringList, arguments);
        // Seed 5 and json are added to every row; the record is compared with its own exact
        // figures, not with the core.
        const QJsonObject o = OneRecord(QStringList(arguments) << "-s" << "5" << "-f" << "json");
        QVERIFY(!o.isEmpty());
        // The number of runs is read from the record, so throws and battles alike size the
        // binomial error.
        const double runs = o["iterations"].toDouble();
        // Without a win share the record holds single throws, and only its two per-throw means are
        // checked.
        if (!o.contains("attacker_wins")) {
            for (const char* side : {"attacker_losses_per_throw", "defender_losses_per_throw"}) {
                const QJsonValue perThrow = o[QLatin1String(side)];
                QVERIFY2(WithinFiveErrors(perThrow, perThrow["exact"].toDouble()), side);
            }
            return;
        }
        const double p = o["attacker_wins"]["exact"].toDouble();
        const double share = o["attacker_wins"]["share"].toDouble();
        QVERIFY2(std::abs(share - p) <= 5 * std::sqrt(p * (1 - p) / runs),
                 qPrintable(QStringLiteral("share %1, exact %2").arg(share).arg(p)));
        QVERIFY(WithinFiveErrors(o["throws"], o["throws"]["exact"].toDouble()));
        // Checked only when the record carries a territories figure.
        if (o.contains("territories"))
            QVERIFY(WithinFiveErrors(o["territories"], o["territories"]["exact"].toDouble()));
    }

    void aSweepsRowsNameTheRules()
    {
        // Ten faces with +1 on the highest against four faces with +1 on every die, so every rule
        // column differs from the defaults.
        const mMain::RunSettings dice{1, 1, TieRule::Nobody, 10, 4, DieBonus::High, DieBonus::All};
        // mid(4) drops the fixed dice counts so the sweep of one to two dice on each side replaces
        // them: four rows under the header make the five lines.
        const Finished run = Run(RuleArguments(dice).mid(4) << "-a" << "1-2" << "-d" << "1-2" << "-n" << "0" << "-f"
                                                            << "csv");
        QCOMPARE(run.code, 0);
        const QStringList lines = QString::fromLatin1(run.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 5);
        const QStringList header = lines[0].split(QLatin1Char(','));
        QVERIFY(QStringList(header.mid(header.size() - 6)) ==
                QStringList({"attacker_faces", "defender_faces", "attacker_bonus", "defender_bonus", "ties",
                             "defender_choice"}));
        for (const QString& line : lines.mid(1)) {
            const QStringList row = line.split(QLatin1Char(','));
            // The default choice most is named even though no option asked for it.
            QCOMPARE(QStringList(row.mid(row.size() - 6)), QStringList({"10", "4", "high", "all", "nobody", "most"}));
            mMain::RunSettings settings = dice;
            settings.lngAttackerDice = row[0].toInt();
            settings.lngDefenderDice = row[1].toInt();
            // Each row's dice counts come from its first two columns, so its exact ratio is
            // recomputed for those dice rather than for the one-against-one settings.
            QCOMPARE(row[header.indexOf("exact_a_per_d")].toDouble(),
                     *mMain::ExactLossesPerThrow(settings).AttackerPerDefender());
        }
    }

    void textStatesTheRulesOnlyWhereTheyDiffer_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // An empty line means the text must hold no line of rules.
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
        // The rules line must appear once, as given, or not at all; filter matches anywhere in a
        // line.
        QCOMPARE(lines.filter(QStringLiteral("Rules:")), line.isEmpty() ? QStringList() : QStringList{line});
        for (const QString& each : lines)
            QVERIFY2(each.size() <= 80, qPrintable(each));
    }

    // --advantage is short for --ties defender, and ties to nobody are the default: the same
    // seed prints the same bytes either way. Ties to the attacker are named in the text.
    void theTieRuleHasItsShortForms_data()
    {
        QTest::addColumn<QStringList>("battle");
        QTest::newRow("single throws") << QStringList{"-a", "3", "-d", "2", "-n", "1000", "-s", "7"};
        QTest::newRow("a chain") << QStringList{"-a", "3", "-d", "2", "-A", "9", "-D", "3,2", "-n", "500", "-s", "7"};
    }

    void theTieRuleHasItsShortForms()
    {
        QFETCH(QStringList, battle);
        const Finished advantage = Run(QStringList(battle) << "--advantage");
        QCOMPARE(advantage.code, 0);
        // The same seed must print the same bytes whether the defender's ties come from
        // --advantage, --ties defender or both.
        QCOMPARE(Run(QStringList(battle) << "--ties" << "defender").out, advantage.out);
        QCOMPARE(Run(QStringList(battle) << "--advantage" << "--ties" << "defender").out, advantage.out);
        const Finished nobody = Run(battle);
        QCOMPARE(nobody.code, 0);
        // Ties to nobody typed out print what leaving out the option prints.
        QCOMPARE(Run(QStringList(battle) << "--ties" << "nobody").out, nobody.out);
        const Finished attacker = Run(QStringList(battle) << "--ties" << "attacker");
        QCOMPARE(attacker.code, 0);
        // The phrase about ties to the attacker may start a line or follow a semicolon on one;
        // either form must end its line.
        QVERIFY2(attacker.out.contains("\na tie costs the defender (ties go to the attacker).\n") ||
                     attacker.out.contains("; a tie costs the defender (ties go to the attacker).\n"),
                 attacker.out.constData());
        for (const QString& line : QString::fromUtf8(attacker.out).split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // Without the rules' options the text is what it was before they existed.
    void plainDiceKeepTheirSeededText()
    {
        // Seed 7 and 1000 throws fix every figure: 931 attacker and 1069 defender losses sum to
        // 2000, two armies per throw of two defender dice, and 931 over 1069 gives the A per D of
        // 0.8709.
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

// A main that runs the slots without a GUI application.
QTEST_GUILESS_MAIN(DiceRulesTest)
#include "dice_rules_test.moc"
