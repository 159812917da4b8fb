// Runs cut short: Ctrl+C prints what was computed, marked partial, and exits with 130, and
// SIGTERM and SIGHUP do the same with 143 and 129; a reader that closes the pipe ends the
// program quietly.

#include <QJsonArray>
#include <QRegularExpression>

#include "cli_test_support.h"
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
