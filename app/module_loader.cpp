#include "module_loader.h"

#include <cstdio>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

#include "plots_front_end.h"
#include "windows_front_end.h"

namespace velmoran {

namespace {

// Where the running program lies, before any application object can say: Linux tells it
// exactly; elsewhere the name it was started by, looked up on the PATH where it has no folder
// (as the shell did).
QString ProgramPath(const char* startedAs)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return self.canonicalFilePath();
    const QString started = QString::fromLocal8Bit(startedAs);
    if (started.contains(QLatin1Char('/')) || started.contains(QLatin1Char('\\')))
        return QFileInfo(started).absoluteFilePath();
    return QStandardPaths::findExecutable(started);
}

// Whether a platform plugin, named as Qt names it ("xcb", "wayland-egl", "offscreen:fontengine=...",
// ...), finds its display server.
bool PlatformCanOpen(const QByteArray& platform, bool displayArgument)
{
    const QByteArray name = platform.split(':').value(0);
    if (name == "xcb")
        return displayArgument || !qEnvironmentVariableIsEmpty("DISPLAY");
    if (name.startsWith("wayland")) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return true;
        // Without the variable Wayland's client library connects to its default socket.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/wayland-0"));
    }
    return true;  // offscreen, minimal, eglfs, vnc, ...: no display server to miss
}

// Loads a module of the program and runs its entry point; the exit code.
int RunModule(int argc, char* argv[], const QString& name, const char* entry, const char* what)
{
    // The module sits beside the program in the build tree (and on Windows); installed
    // elsewhere, in the program's own library folder. QLibrary adds the platform's prefix and
    // suffix to the name.
    const QDir programDir = QFileInfo(ProgramPath(argc > 0 ? argv[0] : "")).absoluteDir();
    QLibrary module;
    QString errors;
    for (const QString& folder : {QStringLiteral("."), QStringLiteral(VELMORAN_MODULE_FROM_PROGRAM)}) {
        module.setFileName(QDir::cleanPath(programDir.filePath(folder + QLatin1Char('/') + name)));
        if (module.load())
            break;
        errors += QLatin1String("\n  ") + module.errorString();
    }
    const auto moduleMain = reinterpret_cast<VelmoranWindowsMainFunction>(module.resolve(entry));
    if (!moduleMain) {
        std::fprintf(stderr, "velmoran: cannot open the %s:%s\n", what, errors.toLocal8Bit().constData());
        return 1;
    }
    return moduleMain(argc, argv);
}

}  // namespace

bool WindowsHaveADisplay(int argc, char* argv[])
{
    QByteArray platforms = "xcb";
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        platforms = "wayland;xcb";
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        platforms = qgetenv("QT_QPA_PLATFORM");
    bool displayArgument = false;
    for (int i = 1; i < argc; ++i) {
        QByteArray argument(argv[i]);
        if (argument.startsWith("--"))
            argument.remove(0, 1);
        if (argument == "-platform" && i + 1 < argc)
            platforms = argv[++i];
        else if (argument == "-display" && i + 1 < argc)
            displayArgument = true;
    }
    for (const QByteArray& platform : platforms.split(';'))
        if (PlatformCanOpen(platform, displayArgument))
            return true;
    return false;
}

int RunWindows(int argc, char* argv[])
{
    return RunModule(argc, argv, QStringLiteral("velmoran-windows"), kVelmoranWindowsMain, "windows");
}

int RunWholeBattleWindow(int argc, char* argv[])
{
    return RunModule(argc, argv, QStringLiteral("velmoran-windows"), kVelmoranWholeBattleMain, "windows");
}

QStringList ArgumentList(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int RunPictures(int argc, char* argv[])
{
    return RunModule(argc, argv, QStringLiteral("velmoran-plots"), kVelmoranPicturesMain, "pictures' module");
}

}  // namespace velmoran
