#pragma once

// Runs the built program as a user would: its arguments, its exit code, what it printed.

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QThread>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

#include "run_model.h"

namespace velmoran::test {

inline constexpr int kFinishWithin = 120000;  // ms; generous for the sanitizer build

struct Finished {
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QByteArray out;
    QByteArray err;
};

// The environment of a user with no display (over ssh, in CI, in a container).
inline QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

// The same under a locale such as "de_DE.UTF-8", for the numbers and the language alike.
inline QProcessEnvironment InLocale(const QString& locale)
{
    QProcessEnvironment environment = WithoutDisplay();
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    environment.remove(QStringLiteral("LANGUAGE"));  // a list of languages that would come first
    return environment;
}

inline void Start(QProcess& process, const QStringList& arguments,
                  const QProcessEnvironment& environment = WithoutDisplay())
{
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELMORAN_PROGRAM), arguments);
}

inline Finished Run(const QStringList& arguments, const QProcessEnvironment& environment = WithoutDisplay())
{
    QProcess process;
    Start(process, arguments, environment);
    Finished result;
    if (!process.waitForFinished(kFinishWithin)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitStatus();
    result.code = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// The lines of a JSON Lines output, each parsed; an empty list when any line is not an object.
inline QList<QJsonObject> JsonLines(const QByteArray& out)
{
    QList<QJsonObject> objects;
    const QList<QByteArray> lines = out.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == lines.size() - 1 && lines[i].isEmpty())
            break;  // after the last line's end
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(lines[i], &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {};
        objects << document.object();
    }
    return objects;
}

// What the core counts in a run of these settings from this seed, stopped after so many throws:
// what the program must print for the same battle.
inline mMain::RunTallies CoreTallies(const mMain::RunSettings& settings, std::uint64_t seed, std::int64_t iterations)
{
    class Unwatched final : public mMain::RunView {
    public:
        void YieldToEvents() override {}
        void ShowDone() override {}
        void ShowState() override {}
    };
    mMain::RandomSource random(seed);
    Unwatched view;
    mMain::RunModel model(settings, view, random, iterations);
    model.Start();
    return model.Tallies();
}

#ifdef Q_OS_UNIX
// Waits until the program handles the signal (SIGINT, Ctrl+C, unless told) itself. On Linux
// that can be read from its status; elsewhere a second gives it ample time to get there.
inline bool WaitUntilItCatchesCtrlC(qint64 pid, int signal = SIGINT)
{
#ifdef Q_OS_LINUX
    for (int tries = 0; tries < 2000; ++tries) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (status.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromLatin1(status.readAll());
            const QRegularExpressionMatch caught =
                QRegularExpression(QStringLiteral("SigCgt:\\s*([0-9a-f]+)")).match(text);
            if (caught.hasMatch() && (caught.captured(1).toULongLong(nullptr, 16) >> (signal - 1)) & 1)
                return true;
        }
        QThread::msleep(10);
    }
    return false;
#else
    Q_UNUSED(pid);
    Q_UNUSED(signal);
    QThread::sleep(1);
    return true;
#endif
}
#endif

}  // namespace velmoran::test
