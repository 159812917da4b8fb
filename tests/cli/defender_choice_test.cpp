// The defender's best play on the command line: every kind of run of whole battles prints the
// core's exact figures under it and simulates battles that follow it; the records name the
// choice, the text says it in one line where it is the best play, and the most dice, the
// default, print what they printed before the option existed.

#include <cmath>

#include <QJsonArray>

#include "battle_odds.h"
#include "chain_odds.h"
#include "cli_test_support.h"

using namespace velmoran::test;

namespace {

// Runs the program and returns its only JSON record; an empty object when it printed no record,
// several, or a line that is not an object, so every field read from it compares unequal. On a
// non-zero exit its error output is logged to help explain the failure.
QJsonObject OneRecord(const QStringList& arguments)
{
    const Finished run = Run(arguments);
    if (run.code != 0)
        qWarning("%s", run.err.constData());
    const QList<QJsonObject> records = JsonLines(run.out);
    return records.size() == 1 ? records[0] : QJsonObject();
}

// Three attacker dice against two with the defender choosing its best play; advantage sends ties
// to the defender, otherwise to nobody, matching a run with or without --advantage.
mMain::RunSettings Best(bool advantage)
{
    mMain::RunSettings dice{3, 2, advantage ? mMain::TieRule::Defender : mMain::TieRule::Nobody};
    dice.defenderChoice = mMain::DefenderChoice::Best;
    return dice;
}

// A simulated mean against the exact one, within 5 standard errors (read off its 95 % interval).
bool WithinFiveErrors(const QJsonValue& estimate, double exact)
{
    const QJsonArray ci95 = estimate["ci95"].toArray();
    // A 95 % interval spans 1.96 standard errors each side of the mean, so its width over 3.92 is
    // one error: an interval from 0.40 to 0.44 gives about 0.0102, letting the mean lie up to
    // about 0.051 from the exact figure. A zero width fails the check.
    const double error = (ci95[1].toDouble() - ci95[0].toDouble()) / (2 * 1.96);
    return error > 0 && std::abs(estimate["mean"].toDouble() - exact) <= 5 * error;
}

bool ShareWithinFiveErrors(const QJsonValue& wins, double p, double n)
{
    // The binomial standard error of a share of n battles: with p 0.635 and n 40000, sqrt(0.2318 /
    // 40000) is about 0.0024, so the share may stray about 0.012. At p of 0 or 1 the tolerance is
    // zero and the share must match exactly.
    return std::abs(wins["share"].toDouble() - p) <= 5 * std::sqrt(p * (1 - p) / n);
}

}  // namespace

class DefenderChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void wholeBattlesFollowTheBestPlay_data()
    {
        QTest::addColumn<QString>("ties");
        QTest::addColumn<double>("reference");  // the chance to win, 10 v 8, where it is known
        QTest::newRow("ties to the defender") << "defender" << 0.635376798548798;
        QTest::newRow("ties to nobody") << "nobody" << 0.899105208743546;
        // With a reference of 0 the row is checked only against the core, since the comparison
        // with the reference runs only when it is positive.
        QTest::newRow("ties to the attacker") << "attacker" << 0.0;
    }

    void wholeBattlesFollowTheBestPlay()
    {
        QFETCH(QString, ties);
        QFETCH(double, reference);
        const double battles = 40000;
        // 40000 battles of 10 armies against 8 from seed 5; the tie rule of each row is passed by
        // name.
        const QJsonObject o = OneRecord({"-a", "3", "-d", "2", "-A", "10", "-D", "8", "-n", "40000", "-s", "5",
                                         "--defender-choice", "best", "--ties", ties, "-f", "json"});
        QCOMPARE(o["defender_choice"].toString(), QStringLiteral("best"));
        QCOMPARE(o["ties"].toString(), ties);
        // The row's name picks the tie rule; any name other than defender or attacker stays with
        // nobody, as Best(false) already set.
        mMain::RunSettings dice = Best(false);
        dice.ties = ties == QLatin1String("defender")   ? mMain::TieRule::Defender
                    : ties == QLatin1String("attacker") ? mMain::TieRule::Attacker
                                                        : mMain::TieRule::Nobody;
        // The core's exact odds for the same 10 against 8; a QCOMPARE of doubles tolerates only a
        // tiny relative difference, so the printed exact figures must carry the core's value
        // almost to full precision.
        const auto exact = mMain::ExactWholeBattle({dice, 10, 8, 0});
        QVERIFY(exact);
        QCOMPARE(o["attacker_wins"]["exact"].toDouble(), exact->odds.attackerWins);
        QCOMPARE(o["throws"]["exact"].toDouble(), exact->odds.throws);
        QVERIFY(ShareWithinFiveErrors(o["attacker_wins"], exact->odds.attackerWins, battles));
        QVERIFY(WithinFiveErrors(o["attacker_left"], exact->odds.attackerLeft));
        QVERIFY(WithinFiveErrors(o["throws"], exact->odds.throws));
        // The references of the best play, 3 dice against 2.
        if (reference > 0)
            QVERIFY(std::abs(exact->odds.attackerWins - reference) < 2e-15);
    }

    void chainsGoalsAndSweepsFollowTheBestPlay()
    {
        const double attacks = 20000;
        // A chain of 20 armies against territories of 5, 3 and 2 under the defender's advantage;
        // only the whole chain's win share and throws are checked against the core.
        const QJsonObject chain = OneRecord({"-a", "3", "-d", "2", "--advantage", "-A", "20", "-D", "5,3,2", "-n",
                                             "20000", "-s", "3", "--defender-choice", "best", "-f", "json"});
        QCOMPARE(chain["defender_choice"].toString(), QStringLiteral("best"));
        const auto exactChain = mMain::ExactChainOdds({Best(true), 20, {5, 3, 2}, 1, 0});
        QVERIFY(exactChain);
        QCOMPARE(chain["attacker_wins"]["exact"].toDouble(), exactChain->odds.attackerWins);
        QVERIFY(std::abs(exactChain->odds.attackerWins - 0.943790904704734) < 2e-15);
        QVERIFY(ShareWithinFiveErrors(chain["attacker_wins"], exactChain->odds.attackerWins, attacks));
        QVERIFY(WithinFiveErrors(chain["throws"], exactChain->odds.throws));

        // The goal's armies are the fewest whose exact chance under best play reaches it.
        const QJsonObject goal = OneRecord({"-a", "3", "-d", "2", "--advantage", "--goal", "0.8", "-D", "8", "-n", "0",
                                            "--defender-choice", "best", "-f", "json"});
        QCOMPARE(goal["defender_choice"].toString(), QStringLiteral("best"));
        const int armies = goal["attacker_armies"].toInt();
        // At least 2 armies, so the check below with one army fewer still asks about a real
        // battle.
        QVERIFY(armies > 1);
        QVERIFY(mMain::ExactWholeBattle({Best(true), armies, 8, 0})->odds.attackerWins >= 0.8);
        QVERIFY(mMain::ExactWholeBattle({Best(true), armies - 1, 8, 0})->odds.attackerWins < 0.8);
        // A goal out of reach names the most armies best play lets it try, and their chance.
        const Finished missed = Run({"-a", "3", "-d", "2", "--defender-choice", "best", "--goal", "0.99", "--stop-at",
                                     "9990", "-D", "20", "-n", "0"});
        QCOMPARE(missed.code, 0);
        // Built from the same dice, 10000 armies, 8 defenders and 9990 that the run gets as its
        // largest attack and --stop-at; the text must print this chance times 100 with four
        // decimals, so 0.123456 reads 12.3456 %.
        const double most = mMain::ExactWholeBattle({Best(false), 10000, 20, 9990})->odds.attackerWins;
        QCOMPARE(QString::fromUtf8(missed.out),
                 QStringLiteral("Goal 99 %: even 10000 attacker armies win with only %1 %.\n")
                     .arg(most * 100, 0, 'f', 4));

        // A sweep's battles, each against the battle alone.
        const Finished sweep = Run({"-a", "3", "-d", "2", "-A", "5-7", "-D", "3-4", "-n", "0", "--defender-choice",
                                    "best", "-f", "json"});
        QCOMPARE(sweep.code, 0);
        const QList<QJsonObject> rows = JsonLines(sweep.out);
        QCOMPARE(rows.size(), 6);
        for (const QJsonObject& row : rows) {
            QCOMPARE(row["defender_choice"].toString(), QStringLiteral("best"));
            const auto battle = mMain::ExactWholeBattle(
                {Best(false), row["attacker_armies"].toInt(), row["defender_armies"].toInt(), 0});
            QCOMPARE(row["attacker_wins"]["exact"].toDouble(), battle->odds.attackerWins);
        }
    }

    // The default play says so in every record and prints exactly what it printed before.
    void theMostDiceAreTheDefault()
    {
        // The same seed 7 must give the same bytes with and without --defender-choice most, in
        // each of the three formats.
        const QStringList battle{"-a", "3", "-d", "2", "--advantage", "-A", "10", "-D", "8", "-n", "2000", "-s", "7"};
        for (const char* format : {"text", "csv", "json"}) {
            const Finished plain = Run(QStringList(battle) << "-f" << format);
            const Finished most = Run(QStringList(battle) << "-f" << format << "--defender-choice" << "most");
            QCOMPARE(plain.code, 0);
            QCOMPARE(most.out, plain.out);
        }
        const QJsonObject o = OneRecord(QStringList(battle) << "-f" << "json");
        QCOMPARE(o["defender_choice"].toString(), QStringLiteral("most"));
        // The exact chance of 10 against 8 under the defender's advantage with the most dice,
        // fixed so that the default play's result cannot drift.
        QCOMPARE(o["attacker_wins"]["exact"].toDouble(), 0.7239699784664874);
    }

    void textStatesTheBestPlayInOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("stated");
        const QStringList battle{"-a", "3", "-d", "2", "-A", "6", "-D", "4"};
        QTest::newRow("a battle, most") << battle << false;
        QTest::newRow("a battle, best") << (QStringList(battle) << "--defender-choice" << "best") << true;
        QTest::newRow("a sweep under house rules, best")
            << QStringList{"-a", "3", "-d", "2", "-A", "5-6", "-D", "3", "--attacker-faces", "8", "--defender-choice",
                           "best"}
            << true;
        QTest::newRow("a chain, best") << QStringList{"-a", "3", "-d", "2", "-A", "9", "-D", "3,2", "--advantage",
                                                      "--defender-choice", "best"}
                                       << true;
        QTest::newRow("a goal table, best")
            << QStringList{"-a", "3", "-d", "2", "--goal", "0.5", "-D", "1-2", "--defender-choice", "best"} << true;
    }

    void textStatesTheBestPlayInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, stated);
        // A short seeded run is enough, since only the wording is checked.
        const Finished run = Run(QStringList(arguments) << "-n" << "100" << "-s" << "3");
        QCOMPARE(run.code, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
        const QString line = QStringLiteral("The defender throws its best number of dice, having seen the attacker's.");
        // filter matches a substring, so the line must appear exactly once when best is chosen and
        // no line may start to say it otherwise.
        QCOMPARE(lines.filter(QStringLiteral("The defender throws")), stated ? QStringList{line} : QStringList());
        for (const QString& each : lines)
            QVERIFY2(each.size() <= 80, qPrintable(each));
    }

    // The csv rows end in the rules' columns, the defender's choice last.
    void csvRowsNameTheChoiceLast()
    {
        const Finished run = Run({"-a", "3", "-d", "2", "-A", "4", "-D", "2,2", "-n", "50", "-s", "1",
                                  "--defender-choice", "best", "-f", "csv"});
        QCOMPARE(run.code, 0);
        // The csv lines end in CRLF; skipping empty parts drops the nothing after the last line,
        // leaving the header and the chain's one row.
        const QStringList lines = QString::fromLatin1(run.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].endsWith(QLatin1String(",defender_bonus,ties,defender_choice")));
        // The row's last four values are the attacker's and defender's bonuses, the tie rule and
        // the choice, matching the header's tail plus the attacker bonus before it.
        QVERIFY(lines[1].endsWith(QLatin1String(",none,none,nobody,best")));
    }
};

// A main that runs the slots without a GUI application, fitting the display-free environment the
// program is started in.
QTEST_GUILESS_MAIN(DefenderChoiceTest)
#include "defender_choice_test.moc"
