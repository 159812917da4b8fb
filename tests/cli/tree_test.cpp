// Trees of territories on the command line: the records' keys and figures beside the core's own,
// a chain written as a tree running as the chain, sweeps and goals from one plan, the plan in
// words, CSV's three tables.

#include <csignal>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <QJsonArray>
#include <QTemporaryDir>

#include "cli_test_support.h"
#include "colour_scales.h"
#include "tree_odds.h"

using namespace velmoran::test;

namespace {

// Shared by most tests below: three attack dice against two with ties going to the defender, and
// the defender's tree "3(2+2)+4", which has four territories numbered 1 to 4 in the order written.
// Each test appends its own armies, throws and format.
const QStringList kRegion{"-a", "3", "-d", "2", "--advantage", "-D", "3(2+2)+4"};

// The core's settings for the same battle as kRegion, with TieRule::Defender standing for
// --advantage, so exact figures from the core can be set beside the program's output for a given
// number of attacker armies.
mMain::TreeSettings RegionSettings(int armies)
{
    return {{3, 2, mMain::TieRule::Defender}, armies, mMain::ReadTree("3(2+2)+4").tree, 1, 0};
}

// Runs the program and returns its only JSON line. A failing run's standard error goes to the test
// log so the cause shows. Zero or several records give an empty object, so the key checks that
// follow fail rather than index out of range.
QJsonObject OneRecord(const QStringList& arguments)
{
    const Finished run = Run(arguments);
    if (run.code != 0)
        qWarning("%s", run.err.constData());
    const QList<QJsonObject> records = JsonLines(run.out);
    return records.size() == 1 ? records.front() : QJsonObject();
}

}  // namespace

class TreeTest : public QObject {
    Q_OBJECT

private slots:
    void jsonHoldsTheCoresFiguresAndThePlan()
    {
        const QJsonObject record = OneRecord(kRegion + QStringList{"-A", "12", "-n", "2000", "--seed", "5", "-f", "json"});
        const auto exact = mMain::ExactTreeOdds(RegionSettings(12));
        QVERIFY(exact);
        // A chain's keys where they mean the same.
        for (const char* key : {"attacker_armies", "defender_armies", "leave", "attacker_wins", "attacker_left", "throws",
                                "seed", "partial", "ties", "territories", "plan"})
            QVERIFY2(record.contains(QLatin1String(key)), key);
        QCOMPARE(record["defender_armies"].toString(), QStringLiteral("3(2+2)+4"));
        // QCOMPARE on doubles compares fuzzily, so the printed exact figure must match the core's
        // to that tolerance, not bit for bit.
        QCOMPARE(record["attacker_wins"]["exact"].toDouble(), exact->attackerWins);
        QCOMPARE(record["throws"]["exact"].toDouble(), exact->throws);
        const double share = record["attacker_wins"]["share"].toDouble();
        const QJsonArray ci = record["attacker_wins"]["ci95"].toArray();
        // The share simulated from 2000 throws must lie inside its own 95 % interval, whose lower
        // end comes first.
        QVERIFY(ci.size() == 2 && ci[0].toDouble() <= share && share <= ci[1].toDouble());
        const QJsonArray territories = record["territories"].toArray();
        QCOMPARE(territories.size(), 4);
        for (int t = 0; t < 4; ++t) {
            QCOMPARE(territories[t]["taken"]["exact"].toDouble(), exact->territories[static_cast<std::size_t>(t)].taken);
            QCOMPARE(territories[t]["armies_at_end"].toDouble(),
                     exact->territories[static_cast<std::size_t>(t)].armiesAtEnd);
        }
        // Index 1 is territory 2, the first child of territory 1, so it is taken from "1". Index 3
        // is territory 4, the second top-level territory, taken from "home".
        QCOMPARE(territories[1]["from"].toString(), QStringLiteral("1"));
        QCOMPARE(territories[3]["from"].toString(), QStringLiteral("home"));
        const QJsonArray plan = record["plan"].toArray();
        QCOMPARE(plan.size(), static_cast<qsizetype>(exact->likely.size()));
        QCOMPARE(plan[0]["from"].toString(), QStringLiteral("home"));
        // The record numbers territories from 1 and the core's child from 0, hence the +1. The
        // plan's first step is from home, so its probability is 1.
        QCOMPARE(plan[0]["attack"].toInt(), exact->likely.front().child + 1);
        QCOMPARE(plan[0]["probability"].toDouble(), 1.0);
    }

    void theDefendersBestPlayAsTheCoreHasIt()
    {
        mMain::TreeSettings settings = RegionSettings(14);
        // The command line below gives three defence dice and no tie option, so the core's
        // settings take three dice and TieRule::Nobody to match. With -n 0 the record holds only
        // exact figures.
        settings.dice = {3, 3, mMain::TieRule::Nobody};
        settings.dice.defenderChoice = mMain::DefenderChoice::Best;
        const QJsonObject record = OneRecord({"-a", "3", "-d", "3", "-A", "14", "-D", "3(2+2)+4", "--defender-choice",
                                              "best", "-n", "0", "-f", "json"});
        QCOMPARE(record["defender_choice"].toString(), QStringLiteral("best"));
        QCOMPARE(record["attacker_wins"]["exact"].toDouble(), mMain::ExactTreeOdds(settings)->attackerWins);
    }

    void aChainWrittenAsATreeIsTheChain()
    {
        for (const QString& format : {QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("csv")}) {
            const QStringList common{"-a", "3", "-d", "2", "-A", "20", "-n", "3000", "--seed", "9", "-f", format};
            // The same seed and arguments, the defenders once as a chain and once as a one-branch
            // tree, must give the same bytes in every format.
            const Finished chain = Run(common + QStringList{"-D", "5,3,2"});
            const Finished tree = Run(common + QStringList{"-D", "5(3(2))"});
            QCOMPARE(chain.code, 0);
            QCOMPARE(tree.out, chain.out);
        }
    }

    void sweepsAndGoalsComeFromOnePlan()
    {
        const Finished sweep = Run(kRegion + QStringList{"-A", "8-14", "-f", "json"});
        QCOMPARE(sweep.code, 0);
        const QList<QJsonObject> rows = JsonLines(sweep.out);
        // The seven rows for 8 to 14 armies must match the core's wins computed in one call over
        // that range.
        const std::vector<double> wins = mMain::TreeWinsByArmies(RegionSettings(14), 8, 14);
        QCOMPARE(rows.size(), 7);
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(rows[k]["attacker_armies"].toInt(), 8 + k);
            QCOMPARE(rows[k]["attacker_wins"]["exact"].toDouble(), wins[static_cast<std::size_t>(k)]);
        }
        const QJsonObject goal = OneRecord(kRegion + QStringList{"--goal", "0.8", "-n", "0", "-f", "json"});
        // The goal is the smallest army count that reaches 0.8: that count wins at least 0.8, and
        // one fewer wins less.
        QCOMPARE(goal["attacker_armies"].toInt(), *mMain::TreeGoalArmies(RegionSettings(1), 0.8));
        QVERIFY(goal["attacker_wins"]["exact"].toDouble() >= 0.8);
        QVERIFY(goal["exact_with_one_fewer"].toDouble() < 0.8);
        const Finished csv = Run(kRegion + QStringList{"--goal", "0.8", "-n", "0", "-f", "csv"});
        // CSV lines end in "\r\n". The second line is the goal's data row, starting with its army
        // count.
        const QStringList lines = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"));
        QVERIFY(lines[0].endsWith(QLatin1String(",goal,exact_with_one_fewer")));
        QVERIFY(lines[1].startsWith(QString::number(goal["attacker_armies"].toInt()) + QLatin1Char(',')));
        QVERIFY(lines[1].contains(QLatin1String(",0.8,")));
    }

    void thePlanInWordsAndCsvsThreeTables()
    {
        const Finished text = Run(kRegion + QStringList{"-A", "12", "-n", "0"});
        QCOMPARE(text.code, 0);
        const QString words = QString::fromUtf8(text.out);
        // With 12 armies at home and two top-level territories still to take, the plan's first
        // step is certain, hence 100 %.
        QVERIFY2(words.contains(QLatin1String("With 12 armies at home, 2 still to take: attack territory 4 (4) next. "
                                              "(100.000 %)")),
                 qPrintable(words));
        QVERIFY(words.contains(QLatin1String("Having taken territory 1 (3) from home with")));
        const Finished csv = Run(kRegion + QStringList{"-A", "12", "-n", "0", "-f", "csv"});
        // A blank line, "\r\n\r\n", separates the three tables, so the split gives exactly three
        // parts.
        const QStringList tables = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(tables.size(), 3);
        QVERIFY(tables[0].startsWith(QLatin1String("attacker_armies,defender_armies,")));
        QVERIFY(tables[1].startsWith(QLatin1String("territory,from,defenders,defence,")));
        // Splitting on the blank line takes the last row's "\r\n", leaving four inside: one after
        // the header and one after each of the first three rows.
        QCOMPARE(tables[1].count(QStringLiteral("\r\n")), 4 + 1 - 1);  // header and 4 rows, the last ending the table
        QVERIFY(tables[2].startsWith(QLatin1String("from,remaining,armies,attack,taken,move_in,probability")));
    }

    // The picture read back: every territory's box in its chance's colour, its words in the SVG.
    void thePictureShowsEachTerritorysChance()
    {
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("tree.png"));
        const QString svg = folder.filePath(QStringLiteral("tree.svg"));
        for (const QString& file : {png, svg}) {
            const Finished run = Run(kRegion + QStringList{"-A", "12", "-n", "0", "-q", "--plot", file});
            QCOMPARE(run.code, 0);
        }
        const auto exact = mMain::ExactTreeOdds(RegionSettings(12));
        const QImage image(png);
        QCOMPARE(image.size(), QSize(1600, 1200));
        for (const mMain::TreeTerritoryOdds& territory : exact->territories) {
            // Each territory's fill is the Viridis colour of its chance of being taken. Pixels are
            // matched on RGB alone, with alpha masked off, and more than 2000 matches stand for
            // most of a box.
            const QRgb fill = velmoran::plots::ColourScale::Viridis().At(territory.taken).rgb();
            qsizetype inside = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inside += (image.pixel(x, y) & 0xffffff) == (fill & 0xffffff) ? 1 : 0;
            QVERIFY2(inside > 2000, qPrintable(QString::number(territory.taken)));  // most of a box
        }
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The SVG is text, so its labels and percentages can be searched for directly.
        for (const char* words : {"#1: 3", "#4: 4", "86.9 %", "46.4 %", "The plan, for the counts it most likely meets"})
            QVERIFY2(text.contains(QLatin1String(words)), words);
    }

#ifdef Q_OS_UNIX
    // Ctrl+C and SIGTERM stop the plan's work at once, with a record that says so.
    void signalsStopTheWorkWithWhatIsDone_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("Ctrl+C") << SIGINT;
        QTest::newRow("SIGTERM") << SIGTERM;
    }

    void signalsStopTheWorkWithWhatIsDone()
    {
        QFETCH(int, signal);
        QProcess process;
        // Eight territories of 2000 from one: many seconds of battles from every start.
        Start(process, {"-a", "3", "-d", "2", "--advantage", "-A", "2000", "-D",
                        "1(1+1)+9(2000+2000+2000+2000+2000+2000+2000+2000)", "-n", "0", "-f", "json"});
        QVERIFY(process.waitForStarted());
        // The helper is passed the same signal that is sent later, so the wait is for that signal
        // in particular.
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId(), signal));
        // Half a second lets the work get well under way before it is interrupted.
        QThread::msleep(500);
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
        // Three seconds is far shorter than the full work, so finishing in time shows the signal
        // stopped it at once.
        QVERIFY(process.waitForFinished(3000));
        // 128 plus the signal number: 130 for SIGINT, 143 for SIGTERM.
        QCOMPARE(process.exitCode(), 128 + signal);
        const QList<QJsonObject> records = JsonLines(process.readAllStandardOutput());
        QCOMPARE(records.size(), 1);
        // One record still comes out, marked partial, and the exact figure it could not finish is
        // null.
        QCOMPARE(records[0]["partial"], QJsonValue(true));
        QVERIFY(records[0]["attacker_wins"]["exact"].isNull());
    }
#endif
};

QTEST_GUILESS_MAIN(TreeTest)
#include "tree_test.moc"
