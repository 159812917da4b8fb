// The progress bar goes to standard error, and only when that is a terminal: whatever standard
// output is, for a run long past the half second after which the bar shows.

#include <QDeadlineTimer>

#include "cli_test_support.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>
#endif

using namespace velmoran::test;

namespace {

#ifdef Q_OS_LINUX
// A pseudo-terminal: the program writes to its far end as to a terminal, and the test reads
// what arrived at the near end.
class PseudoTerminal {
public:
    PseudoTerminal()
    {
        termios raw{};
        cfmakeraw(&raw);  // the bytes as written, without "\r\n" for "\n"
        if (openpty(&near_, &far_, nullptr, &raw, nullptr) != 0) {
            near_ = far_ = -1;
            return;
        }
        for (int fd : {near_, far_})
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(near_, F_SETFL, ::fcntl(near_, F_GETFL) | O_NONBLOCK);
    }
    ~PseudoTerminal()
    {
        for (int fd : {near_, far_})
            if (fd >= 0)
                ::close(fd);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool IsOpen() const { return near_ >= 0; }
    int Far() const { return far_; }

    // Everything the program has written to it so far.
    QByteArray Received()
    {
        char buffer[4096];
        ssize_t n = 0;
        while ((n = ::read(near_, buffer, sizeof buffer)) > 0)
            received_.append(buffer, n);
        return received_;
    }

private:
    int near_ = -1;
    int far_ = -1;
    QByteArray received_;
};

// The bar as drawn: "[######..................]  25 %", and so on.
bool HasBar(const QByteArray& text)
{
    return QRegularExpression(QStringLiteral("\\r\\[[#.]{24}\\] +\\d+ %")).match(QString::fromUtf8(text)).hasMatch();
}
#endif

}  // namespace

class ProgressBarTest : public QObject {
    Q_OBJECT

private slots:
#ifdef Q_OS_LINUX
    void barOnlyWhereStandardErrorIsATerminal_data()
    {
        QTest::addColumn<bool>("outTerminal");
        QTest::addColumn<bool>("errTerminal");
        QTest::newRow("standard error a terminal, output a pipe") << false << true;
        QTest::newRow("both terminals") << true << true;
        QTest::newRow("output a terminal, standard error a pipe") << true << false;
        QTest::newRow("both pipes") << false << false;
    }

    void barOnlyWhereStandardErrorIsATerminal()
    {
        QFETCH(bool, outTerminal);
        QFETCH(bool, errTerminal);
        PseudoTerminal outPty, errPty;
        QVERIFY(outPty.IsOpen() && errPty.IsOpen());
        QProcess process;
        process.setChildProcessModifier([out = outTerminal ? outPty.Far() : -1, err = errTerminal ? errPty.Far() : -1] {
            if (out >= 0)
                ::dup2(out, STDOUT_FILENO);
            if (err >= 0)
                ::dup2(err, STDERR_FILENO);
        });
        // A billion throws, cut short by Ctrl+C once the bar has had its chance.
        Start(process, {"-a", "1", "-d", "1", "-n", "1000000000", "-s", "8"});
        QVERIFY(process.waitForStarted());
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId()));
        if (errTerminal) {
            // Due after half a second; half a minute is ample even for the sanitizer build.
            QDeadlineTimer deadline(30000);
            while (!HasBar(errPty.Received()) && !deadline.hasExpired())
                QTest::qWait(20);
            QVERIFY2(HasBar(errPty.Received()), "no bar on the terminal");
        } else {
            QTest::qWait(1500);  // three times the half second before a bar would show
        }
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 130);

        // The figures on the output, with no bar among them, whatever it is.
        const QByteArray note("Interrupted: the figures come from ");
        if (outTerminal)
            QTRY_VERIFY(outPty.Received().contains(note));  // the terminal passes it on a moment later
        const QByteArray out = outTerminal ? outPty.Received() : process.readAllStandardOutput();
        QVERIFY2(out.contains(note), out.constData());
        QVERIFY2(!HasBar(out), out.constData());
        if (errTerminal) {
            // Drawn, and wiped at the end.
            QVERIFY(HasBar(errPty.Received()));
            QTRY_VERIFY(errPty.Received().endsWith('\r'));
        } else {
            QVERIFY2(process.readAllStandardError().isEmpty(), "no bar on a pipe");
        }
    }
#endif
};

QTEST_GUILESS_MAIN(ProgressBarTest)
#include "progress_bar_test.moc"
