// --plot: the built program draws a battle's outcomes or ends, or a sweep's heatmap, into the
// file its extension names, prints the same records as without it, and refuses what it cannot draw.
#include <algorithm>
#include <csignal>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include "cli_test_support.h"
#include "colour_scales.h"
#include "heatmap_painter.h"
#include "picture_checks.h"

using namespace velmoran::test;

namespace {

// The reading end of a FIFO of the test's own, opened at once (read and write, so that opening
// it waits for nobody) with the smallest buffer the system gives: no picture fits in it, and the
// program's write still has bytes to go when the reader leaves.
class LeavingReader {
public:
    explicit LeavingReader(const QString& fifo)
        : descriptor_(::open(QFile::encodeName(fifo).constData(), O_RDWR | O_CLOEXEC))
    {
        if (descriptor_ >= 0)
            ::fcntl(descriptor_, F_SETPIPE_SZ, 4096);
    }
    ~LeavingReader()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    LeavingReader(const LeavingReader&) = delete;
    LeavingReader& operator=(const LeavingReader&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }

    // Reads so many bytes of the picture (waiting for them), then leaves, as head -c does.
    bool LeaveAfter(std::size_t bytes)
    {
        char buffer[256];
        std::size_t read = 0;
        while (read < bytes) {
            // Holding the writing end too, the test would wait for ever on a program that ended.
            pollfd ready{descriptor_, POLLIN, 0};
            if (::poll(&ready, 1, kFinishWithin) != 1)
                return false;
            const ssize_t got = ::read(descriptor_, buffer, std::min(sizeof buffer, bytes - read));
            if (got <= 0)
                return false;
            read += std::size_t(got);
        }
        ::close(descriptor_);
        descriptor_ = -1;
        return true;
    }

private:
    int descriptor_;
};

}  // namespace

class PlotTest : public QObject {
    Q_OBJECT

private slots:
    void picturesInEveryFormat_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("paths");  // bars or cells
        const QStringList formats{"png", "svg", "pdf"};
        for (const QString& format : formats) {
            // Without the advantage 2 pairs split six ways, with it three.
            QTest::newRow(qPrintable("one battle, " + format)) << QStringList{"-a", "3", "-d", "2"} << 6;
            QTest::newRow(qPrintable("one battle with the advantage, " + format))
                << QStringList{"-a", "2", "-d", "3", "--advantage"} << 3;
            QTest::newRow(qPrintable("ten pairs, " + format)) << QStringList{"-a", "10", "-d", "12"} << 66;
            QTest::newRow(qPrintable("sweep, " + format)) << QStringList{"-a", "1-4", "-d", "2-3"} << 8;
            // 4 armies against 3: the defender holds with 1 to 3 left, or the attacker wins with 1 to 4.
            QTest::newRow(qPrintable("whole battle, " + format))
                << QStringList{"-a", "3", "-d", "2", "--advantage", "-A", "4", "-D", "3"} << 7;
            QTest::newRow(qPrintable("whole battles, exact only, " + format))
                << QStringList{"-a", "3", "-d", "2", "-A", "4", "-D", "3", "-n", "0"} << 7;
            QTest::newRow(qPrintable("sweep of whole battles, " + format))
                << QStringList{"-a", "3", "-d", "2", "-A", "2-4", "-D", "1-3"} << 9;
        }
    }

    void picturesInEveryFormat()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, paths);
        const QString format = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1String(", "), -1);
        QTemporaryDir dir;
        const QString file = dir.filePath("picture." + format);
        if (!arguments.contains("-n"))
            arguments << "-n" << "2000";
        arguments << "-s" << "3" << "-f" << "json";
        const Finished plotted = Run(QStringList(arguments) << "--plot" << file);
        QCOMPARE(plotted.code, 0);
        QVERIFY2(plotted.err.isEmpty(), plotted.err.constData());
        const QString problem = CheckPicture(file, paths);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture." + format});
        // The records are those of the same run without a picture.
        QCOMPARE(plotted.out, Run(arguments).out);
    }

    // In the heatmap of A per D a higher ratio lies further along the colour scale, and the
    // 1 v 1 battle without the advantage (exactly 1) has the scale's neutral middle.
    void heatmapColoursFollowTheRatios()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("sweep.png");
        const Finished run = Run({"-a", "1-3", "-d", "1-3", "-n", "1000", "-s", "4", "-f", "json", "--plot", file});
        QCOMPARE(run.code, 0);
        const QImage image(file);
        QCOMPARE(image.size(), QSize(1600, 1200));
        const velmoran::plots::HeatmapLayout layout = velmoran::plots::LayOutHeatmap(3, 3);
        // Where a colour lies on the scale: the nearest of its colours, finely sampled.
        const auto place = [](const QColor& colour) {
            double best = -1;
            int bestDistance = INT_MAX;
            for (int i = 0; i <= 1000; ++i) {
                const QColor c = velmoran::plots::ColourScale::Diverging().At(i / 1000.0);
                const int distance = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                                     std::abs(c.blue() - colour.blue());
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i / 1000.0;
                }
            }
            return best;
        };
        QList<std::pair<double, double>> ratioAndPlace;
        for (const QJsonObject& battle : JsonLines(run.out)) {
            const int a = battle["attacker_dice"].toInt();
            const int d = battle["defender_dice"].toInt();
            const QRectF cell = layout.Cell(a - 1, d - 1);
            // Off the value written in the middle.
            const QColor colour =
                image.pixelColor((cell.topLeft() + QPointF(cell.width() * 0.15, cell.height() * 0.15)).toPoint());
            if (a == 1 && d == 1) {
                QCOMPARE(battle["exact_a_per_d"].toDouble(), 1.0);
                QCOMPARE(colour, QColor(0xf7, 0xf7, 0xf7));
            }
            ratioAndPlace << std::pair{battle["exact_a_per_d"].toDouble(), place(colour)};
        }
        QCOMPARE(ratioAndPlace.size(), 9);
        for (const auto& [ratio, at] : ratioAndPlace)
            for (const auto& [otherRatio, otherAt] : ratioAndPlace)
                if (ratio > otherRatio * 1.01)
                    QVERIFY2(at > otherAt, qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                                          .arg(ratio).arg(at).arg(otherRatio).arg(otherAt)));
    }

    void refusedBeforeAnythingRuns_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown extension") << QStringList{"-a", "3", "-d", "2", "--plot", "%1/a.jpg"} << 2
                                           << "velmoran: --plot accepts a file name ending in .png, .svg or .pdf, "
                                              "not \"%1/a.jpg\".\n";
        QTest::newRow("no extension") << QStringList{"-a", "3", "-d", "2", "--plot=%1/png"} << 2
                                      << "velmoran: --plot accepts a file name ending in .png, .svg or .pdf, "
                                         "not \"%1/png\".\n";
        QTest::newRow("more than ten pairs")
            << QStringList{"-a", "11", "-d", "12", "--plot", "%1/a.png"} << 2
            << "velmoran: --plot draws the outcomes of a battle of at most 10 pairs of dice; 11 against 12 dice "
               "make 11 pairs.\n";
        QTest::newRow("unwritable") << QStringList{"-a", "3", "-d", "2", "--plot", "%1/no/a.svg"} << 1
                                    << "velmoran: cannot write the picture %1/no/a.svg: No such file or directory\n";
        const QString longName = QString(300, QLatin1Char('x')) + QLatin1String(".png");
        QTest::newRow("a name too long") << QStringList{"-a", "3", "-d", "2", "--plot", "%1/" + longName} << 1
                                         << "velmoran: cannot write the picture %1/" + longName + ": File name too long\n";
    }

    void refusedBeforeAnythingRuns()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir;
        for (QString& argument : arguments)
            argument.replace(QLatin1String("%1"), dir.path());
        const Finished run = Run(arguments << "-n" << "1000000000");  // would take minutes if it ran
        QCOMPARE(run.code, code);
        QCOMPARE(QString::fromUtf8(run.err), message.replace(QLatin1String("%1"), dir.path()));
        QVERIFY(run.out.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void writesThatFailSayWhyAndKeepTheTarget_data()
    {
        QTest::addColumn<QString>("extension");
        for (const char* extension : {"png", "svg", "pdf"})
            QTest::newRow(extension) << QString::fromLatin1(extension);
    }

    // A reader that leaves early (head -c 100): the write into the FIFO fails, and that is one
    // line with the system's reason. Being a FIFO, it is written into (never replaced, also
    // behind a symlink). The FIFO is the test's own: no node of the machine is written to.
    void writesThatFailSayWhyAndKeepTheTarget()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString link = dir.filePath("picture." + extension);
        QVERIFY(QFile::link(fifo, link));
        LeavingReader reader(fifo);
        QVERIFY(reader.IsOpen());
        QProcess process;
        Start(process, {"-a", "1-2", "-d", "1-2", "-n", "100", "-s", "3", "-f", "json", "--plot", link});
        QVERIFY(process.waitForStarted());
        QVERIFY(reader.LeaveAfter(100));
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);  // not ended by SIGPIPE
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("velmoran: cannot write the picture %1: Broken pipe\n").arg(link));
        QCOMPARE(JsonLines(process.readAllStandardOutput()).size(), 4);  // the records were printed all the same
        QVERIFY(QFileInfo(link).isSymLink());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name),
                 (QStringList{"picture." + extension, "pipe"}));
    }

    // A write that fails on a regular file (here past the file size the system allows the
    // program) leaves the file as it was: the picture goes to a file of its own first.
    void aFailedWriteLeavesTheOldPicture_data() { writesThatFailSayWhyAndKeepTheTarget_data(); }

    void aFailedWriteLeavesTheOldPicture()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const QString file = dir.filePath("old." + extension);
        const QByteArray old("the picture of an earlier run");
        {
            QFile earlier(file);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            QCOMPARE(earlier.write(old), old.size());
        }
        QProcess process;
        process.setChildProcessModifier([] {
            // Past 4 KiB a write fails with EFBIG (where SIGXFSZ would otherwise end the program).
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);
        });
        Start(process, {"-a", "1-2", "-d", "1-2", "-n", "100", "-s", "3", "-f", "json", "--plot", file});
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("velmoran: cannot write the picture %1: File too large\n").arg(file));
        QCOMPARE(JsonLines(process.readAllStandardOutput()).size(), 4);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"old." + extension});
    }

    void anEndingSignalEndsTheWaitForAReader_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("code");
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
        QTest::newRow("Ctrl+C") << int(SIGINT) << 130;
        QTest::newRow("SIGHUP") << int(SIGHUP) << 129;
    }

    // A FIFO that nobody reads: the program waits for a reader, and the first signal that asks
    // it to end ends it, with the records printed and the FIFO left as it was.
    void anEndingSignalEndsTheWaitForAReader()
    {
        QFETCH(int, signal);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString fifo = dir.filePath("nobody.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess process;
        Start(process, {"-a", "3", "-d", "2", "-n", "1000", "-s", "3", "-f", "json", "--plot", fifo});
        QVERIFY(process.waitForStarted());
        // The record comes before the picture: once it is out, the program is at the picture.
        QVERIFY(process.waitForReadyRead(kFinishWithin));
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId(), signal));
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
        const bool ended = process.waitForFinished(10000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        QVERIFY2(ended, "the signal was swallowed");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), code);
        QVERIFY2(process.readAllStandardError().isEmpty(), "nothing went wrong");
        QCOMPARE(JsonLines(process.readAllStandardOutput()).size(), 1);
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    void aFifoIsWrittenIntoNotReplaced()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess process;
        Start(process, {"-a", "3", "-d", "2", "-n", "1000", "-s", "3", "-f", "json", "--plot", fifo});
        QVERIFY(process.waitForStarted());
        QFile reader(fifo);
        QVERIFY(reader.open(QIODevice::ReadOnly));  // until the program opens it to write
        const QByteArray picture = reader.readAll();
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QFile copy(dir.filePath("copy.png"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        QCOMPARE(copy.write(picture), picture.size());
        copy.close();
        const QString problem = CheckPicture(copy.fileName(), 6);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Ctrl+C: the picture shows the battles done, and says it is partial.
    void ctrlCDrawsWhatWasComputed()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("sweep.svg");
        QProcess process;
        Start(process, {"-a", "1-3", "-d", "1-3", "-j", "1", "-n", "1000000000", "-s", "8", "--plot", file});
        QVERIFY(process.waitForStarted());
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId()));
        QThread::msleep(300);
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitCode(), 130);
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        QVERIFY(text.contains("(partial)"));
        // One job: the first battle, begun and cut short, is the one cell.
        const QString problem = CheckPicture(file, 1);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void helpMentionsPictures()
    {
        const Finished help = Run({"--help"});
        QVERIFY(help.out.contains("--plot <FILE>"));
    }
};

QTEST_GUILESS_MAIN(PlotTest)
#include "plot_test.moc"
