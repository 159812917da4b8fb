// The windowed program: starts in the setup window; it ends when its last window closes, or at
// once through the setup window's Close. A module of its own, which main loads only when the
// windows are wanted (see CMakeLists.txt).

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QLibrary>

#include "frm_intro.h"
#include "front_end_choice.h"
#include "parsed_command_line.h"
#include "program_info.h"
#include "translations.h"
#include "whole_battle_front_end.h"
#include "window_prefill.h"
#include "window_extras.h"
#include "windows_front_end.h"

namespace velmoran {

namespace {

// The whole-battle module, loaded the first time one of its entries is chosen; it stays
// loaded for the rest of the run. Found where main finds this module.
const WindowExtras* LoadedExtras()
{
    static WindowExtras loaded;
    static bool tried = false;
    if (!tried) {
        tried = true;
        const QDir programDir(QCoreApplication::applicationDirPath());
        QString errors;
        for (const QString& folder : {QStringLiteral("."), QStringLiteral(VELMORAN_MODULE_FROM_PROGRAM)}) {
            QLibrary module(QDir::cleanPath(programDir.filePath(folder + QStringLiteral("/velmoran-whole-battle"))));
            if (!module.load()) {
                errors += QLatin1String("\n  ") + module.errorString();
                continue;
            }
            if (const auto fill = reinterpret_cast<VelmoranWholeBattleExtrasFunction>(
                    module.resolve(kVelmoranWholeBattleExtras)))
                fill(&loaded);
            break;
        }
        if (!loaded.openWholeBattle)
            std::fprintf(stderr, "velmoran: cannot open the whole-battle module:%s\n", errors.toLocal8Bit().constData());
    }
    return &loaded;
}

void InstallExtras()
{
    WindowExtras extras;
    extras.openWholeBattle = [](const WholeBattlePrefill& prefill, QWidget* parent) {
        if (const auto& open = LoadedExtras()->openWholeBattle)
            open(prefill, parent);
    };
    extras.saveOutcomes = [](const mMain::RunSettings& settings, const mMain::RunTallies& tallies, QWidget* parent) {
        if (const auto& save = LoadedExtras()->saveOutcomes)
            save(settings, tallies, parent);
    };
    SetWindowExtras(std::move(extras));
}

void StartApplication()
{
    velmoran::InstallTranslations(*QCoreApplication::instance());
    QApplication::setApplicationName(velmoran::ProgramTitle());
    QApplication::setApplicationVersion(velmoran::ProgramVersion());
    QApplication::setWindowIcon(velmoran::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmoran.velmoran"));
    velmoran::InstallExtras();
}

}  // namespace

}  // namespace velmoran

extern "C" Q_DECL_EXPORT int VelmoranWindowsMain(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmoran::StartApplication();

    auto* setup = new velmoran::frmIntro;  // deletes itself when closed
    setup->show();
    return QApplication::exec();
}

extern "C" Q_DECL_EXPORT int VelmoranWholeBattleMain(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmoran::StartApplication();
    // main has read the options already and found them good.
    const auto parsed = velmoran::cli::ParseCommandLine(velmoran::cli::WithoutToolkitOptions(app.arguments()));
    if (!velmoran::LoadedExtras()->openWholeBattle)
        return 1;  // the module is missing, and said so
    velmoran::Extras().openWholeBattle(velmoran::PrefillFrom(parsed.request), nullptr);
    return QApplication::exec();
}
