// Runs cut short: Ctrl+C prints what was computed, marked partial, and exits with 130, and
// SIGTERM and SIGHUP do the same with 143 and 129; a reader that closes the pipe ends the
// program quietly.

#include <cmath>

#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "battle_odds.h"
#include "cli_test_support.h"
#include "goal_armies.h"
#include "whole_battle_run.h"

using namespace velmoran::test;

class InterruptionTest : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_UNIX
    void ctrlCPrintsWhatWasComputed_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QList<int>>("attackers");  // of the records expected, in order
        QTest::addColumn<bool>("json");
        // Battles far too long to finish: a billion throws each.
        QTest::newRow("one battle") << QStringList{"-a", "1", "-d", "1", "-f", "json"} << QList<int>{1} << true;
        QTest::newRow("sweep: two under way, one not started")
            << QStringList{"-a", "1-3", "-d", "1", "-j", "2", "-f", "json"} << QList<int>{1, 2} << true;
        QTest::newRow("one battle, as text") << QStringList{"-a", "1", "-d", "1"} << QList<int>{1} << false;
        QTest::newRow("sweep, as text") << QStringList{"-a", "1-3", "-d", "1", "-j", "2"} << QList<int>{1, 2} << false;
    }

    void ctrlCPrintsTheWholeBattlesFought()
    {
        // Battles of about 10^5 throws each, far more of them than can be fought in time.
        QProcess process;
        Start(process, {"-a", "3", "-d", "2", "--advantage", "-A", "100000", "-D", "100000", "-n", "1000000", "-s",
                        "4", "-f", "json"});
        QVERIFY(process.waitForStarted());
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId()));
        QThread::msleep(700);
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        const QList<QJsonObject> records = JsonLines(process.readAllStandardOutput());
        QCOMPARE(records.size(), 1);
        const QJsonObject& o = records[0];
        QCOMPARE(o["partial"], QJsonValue(true));
        const qint64 done = o["iterations"].toInteger();
        QVERIFY2(done >= 1 && done < 1000000, qPrintable(QString::number(done)));
        // What was printed is what the core tallies in as many battles from that seed.
        mMain::RandomSource random(4);
        mMain::WholeBattleRun run({{3, 2, mMain::TieRule::Defender}, 100000, 100000, 0}, random);
        for (qint64 i = 0; i < done; ++i)
            run.Fight();
        QCOMPARE(o["throws"]["mean"].toDouble(), double(run.Tallies().throws) / double(done));
        QCOMPARE(o["attacker_wins"]["share"].toDouble(), double(run.Tallies().attackerWins) / double(done));
    }

    void ctrlCPrintsWhatWasComputed()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QList<int>, attackers);
        QFETCH(bool, json);
        QProcess process;
        Start(process, QStringList(arguments) << "-n" << "1000000000" << "-s" << "8");
        QVERIFY(process.waitForStarted());
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId()));
        // Longer than the half second after which a terminal would get a progress bar.
        QThread::msleep(700);
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QVERIFY2(process.readAllStandardError().isEmpty(), "no error, and no progress bar off a terminal");
        const QByteArray out = process.readAllStandardOutput();

        if (!json && attackers.size() > 1) {
            // A note under each battle cut short, within the table's 80 columns.
            const QString text = QString::fromUtf8(out);
            QCOMPARE(text.count(QRegularExpression(QStringLiteral("\n  \\(interrupted after throw \\d+\\)\n"))),
                     attackers.size());
            for (const QString& line : text.split(QLatin1Char('\n')))
                QVERIFY2(line.size() <= 80, qPrintable(line));
            return;
        }
        if (!json) {
            const QRegularExpressionMatch note =
                QRegularExpression(QStringLiteral("Interrupted: the figures come from (\\d+) of 1000000000 throws"))
                    .match(QString::fromUtf8(out));
            QVERIFY2(note.hasMatch(), out.constData());
            QVERIFY(out.contains(QStringLiteral("Iterations       %1\n").arg(note.captured(1)).toUtf8()));
            return;
        }
        const QList<QJsonObject> records = JsonLines(out);
        QCOMPARE(records.size(), attackers.size());
        const QList<QByteArray> seeds = [&] {
            QList<QByteArray> found;
            for (const QByteArray& line : out.split('\n'))
                if (!line.isEmpty())
                    found << QRegularExpression(QStringLiteral("\"seed\":(\\d+)"))
                                 .match(QString::fromLatin1(line))
                                 .captured(1)
                                 .toLatin1();
            return found;
        }();
        for (qsizetype k = 0; k < records.size(); ++k) {
            const QJsonObject& o = records[k];
            QCOMPARE(o["attacker_dice"].toInt(), attackers[k]);
            QCOMPARE(o["partial"], QJsonValue(true));
            const qint64 done = o["iterations"].toInteger();
            QVERIFY2(done >= 1 && done < 1000000000, qPrintable(QString::number(done)));
            // What was printed is what the core counts in as many throws from that seed.
            const mMain::RunTallies core =
                CoreTallies(mMain::RunSettings{attackers[k], 1}, seeds[k].toULongLong(), done);
            QCOMPARE(o["attacker_losses"].toInteger(), core.lngAttackerLosses);
            QCOMPARE(o["defender_losses"].toInteger(), core.lngDefenderLosses);
        }
    }

    void otherEndingSignalsAreLikeCtrlC_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 129;
    }

    // What timeout(1), kill(1) and service managers send, and a closed terminal: the partial
    // records, and the exit code a shell reports for the signal.
    void otherEndingSignalsAreLikeCtrlC()
    {
        QFETCH(int, signal);
        QFETCH(int, code);
        QProcess process;
        Start(process, {"-a", "1-3", "-d", "1", "-j", "2", "-n", "1000000000", "-s", "8", "-f", "json"});
        QVERIFY(process.waitForStarted());
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId(), signal));
        QThread::msleep(300);
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), code);
        const QList<QJsonObject> records = JsonLines(process.readAllStandardOutput());
        QCOMPARE(records.size(), 2);  // the two under way
        for (const QJsonObject& o : records) {
            QCOMPARE(o["partial"], QJsonValue(true));
            QVERIFY(o["iterations"].toInteger() >= 1);
        }
    }

    // A table of goals prints its rows as they are answered: those answered when the signal
    // comes, then the defender count in progress, marked partial with how far it got and its
    // best chance so far, each as the core works them out.
    void anInterruptedGoalTableKeepsItsRows()
    {
        QProcess process;
        Start(process, {"-a", "3", "-d", "2", "-D", "1-400000", "--goal", "0.5", "-f", "json"});
        QVERIFY(process.waitForStarted());
        QVERIFY(process.waitForReadyRead(kFinishWithin));  // the first rows are out
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId()));
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);
        QVERIFY2(process.readAllStandardError().isEmpty(), "no error");
        const QList<QJsonObject> rows = JsonLines(process.readAllStandardOutput());
        QVERIFY(rows.size() >= 2);
        const auto answered = std::int32_t(rows.size() - 1);
        const auto table = mMain::ArmiesForGoalTable({3, 2, mMain::TieRule::Nobody}, 1, answered, 0, 0.5);
        for (std::int32_t d = 1; d <= answered; ++d) {
            const QJsonObject& row = rows[d - 1];
            QCOMPARE(row["defender_armies"].toInt(), d);
            QCOMPARE(row["partial"], QJsonValue(false));
            QVERIFY(row["armies_tried"].isNull());
            QCOMPARE(row["attacker_armies"].toInt(), *table[std::size_t(d - 1)]->armies);
            QCOMPARE(row["attacker_wins"]["exact"].toDouble(), table[std::size_t(d - 1)]->chance);
        }
        const QJsonObject& last = rows.back();
        const std::int32_t inProgress = answered + 1;
        QCOMPARE(last["defender_armies"].toInt(), inProgress);
        QCOMPARE(last["partial"], QJsonValue(true));
        QVERIFY(last["attacker_armies"].isNull());
        const int tried = last["armies_tried"].toInt();
        const double best = last["attacker_wins"]["exact"].toDouble();
        // Not yet reached: the answer lies beyond, and the best chance so far is that of the
        // most armies tried (the chance grows with the armies here).
        mMain::ChainSettings alone;
        alone.dice = {3, 2, mMain::TieRule::Nobody};
        alone.defenderArmies = {inProgress};
        const auto answer = mMain::ArmiesForGoal(alone, 0.5);
        QVERIFY(answer && answer->armies);
        QVERIFY2(tried >= 1 && tried < *answer->armies, qPrintable(QStringLiteral("%1, %2").arg(tried).arg(*answer->armies)));
        const auto exact = mMain::ExactWholeBattle({{3, 2, mMain::TieRule::Nobody}, tried, inProgress, 0});
        QVERIFY(exact);
        QVERIFY2(std::abs(best - exact->odds.attackerWins) < 1e-9,
                 qPrintable(QStringLiteral("%1 against %2").arg(best).arg(exact->odds.attackerWins)));
        QVERIFY(best < 0.5);
    }

    void anInterruptedGoalSearchSaysHowFarItGot_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");  // a pattern of the text, or empty for JSON
        // Against the defender's best play the search goes count by count, seconds long; other
        // single-count goals are found from a handful of whole battles too quickly to interrupt.
        const QStringList far{"-a", "1", "-d", "2", "--defender-choice", "best", "--goal", "0.5", "-D", "10000", "-n", "0"};
        QTest::newRow("one count, JSON, SIGTERM") << QStringList(far) + QStringList{"-f", "json"} << int(SIGTERM) << 143
                                                  << QString();
        QTest::newRow("one count, text, Ctrl+C")
            << far << int(SIGINT) << 130
            << QStringLiteral("^Goal 50 %: interrupted after trying up to (\\d+) attacker armies;\nthey win "
                              "with at most ([0-9.]+) %.\n$");
        QTest::newRow("a table's last rows, text, SIGTERM")
            << QStringList{"-a", "1", "-d", "2", "--goal", "0.5", "-D", "399990-400000"} << int(SIGTERM) << 143
            << QStringLiteral("\nDefender +Attacker +Exact % +One fewer %\n +399990 +> (\\d+) +([0-9.]+)\n"
                              "  \\(interrupted after trying up to \\d+ attacker armies\\)\n$");
        QTest::newRow("a chain, text, SIGHUP")
            << QStringList{"-a", "1", "-d", "2", "--goal", "0.5", "-D", "200000,200000", "-n", "0"} << int(SIGHUP) << 129
            << QStringLiteral("^Goal 50 %: interrupted after trying up to (\\d+) attacker armies;\nthey take "
                              "every territory with at most ([0-9.]+) %.\n$");
    }

    void anInterruptedGoalSearchSaysHowFarItGot()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, signal);
        QFETCH(int, code);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString picture = dir.filePath("goal.svg");
        QProcess process;
        Start(process, QStringList(arguments) << "--plot" << picture);
        QVERIFY(process.waitForStarted());
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId(), signal));
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), code);
        QVERIFY2(process.readAllStandardError().isEmpty(), "no error");
        const QByteArray out = process.readAllStandardOutput();
        int tried = 0;
        double best = -1;
        if (expected.isEmpty()) {
            const QList<QJsonObject> rows = JsonLines(out);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0]["partial"], QJsonValue(true));
            QVERIFY(rows[0]["attacker_armies"].isNull());
            QCOMPARE(rows[0]["defender_armies"].toInt(), 10000);
            tried = rows[0]["armies_tried"].toInt();
            best = rows[0]["attacker_wins"]["exact"].toDouble();
        } else {
            const QRegularExpressionMatch match = QRegularExpression(expected).match(QString::fromUtf8(out));
            QVERIFY2(match.hasMatch(), out.constData());
            tried = match.captured(1).toInt();
            best = match.captured(2).toDouble() / 100;
        }
        QVERIFY2(tried >= 1, qPrintable(QString::number(tried)));
        QVERIFY2(best >= 0 && best < 0.5, qPrintable(QString::number(best)));
        // The picture of what is done, marked partial.
        QFile svg(picture);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("(partial)"));
    }

    void closedPipeEndsItQuietly()
    {
        // The reader stops after one line of a long output, while SIGPIPE is ignored (as some
        // parents leave it): the failed write must end the program, quietly and at once.
        QProcess process;
        process.setProcessEnvironment(WithoutDisplay());
        process.start(QStringLiteral("/bin/sh"),
                      {"-c", "trap '' PIPE; exec \"$0\" \"$@\"", QStringLiteral(VELMORAN_PROGRAM), "-a", "1-200",
                       "-d", "1-50", "-n", "1", "-s", "3", "-j", "1", "-f", "json"});
        QVERIFY(process.waitForReadyRead(kFinishWithin));
        QVERIFY(!JsonLines(process.readLine()).isEmpty());
        process.closeReadChannel(QProcess::StandardOutput);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(process.readAllStandardError().isEmpty(), process.readAllStandardError().constData());
    }
#endif
};

QTEST_GUILESS_MAIN(InterruptionTest)
#include "interruption_test.moc"
