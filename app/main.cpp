// VELMORAN: with options for the command line (velmoran --help), a batch run that prints its
// figures and needs no display; otherwise the windows, as ever.

#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <QCoreApplication>

#include "cli_text.h"
#include "command_line.h"
#include "front_end_choice.h"
#include "module_loader.h"
#include "parsed_command_line.h"
#include "program_identity.h"
#include "translations.h"

int main(int argc, char* argv[])
{
#if defined(__GLIBC__)
    // Large exact battles take and give back buffers of megabytes many times over: kept in the
    // heap, they are reused rather than mapped, zeroed and faulted in afresh each time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    // Decided before any application object exists: the command line must not need a display.
    if (velmoran::cli::WantsCommandLine(argc, argv)) {
        // --window opens the whole-battle window filled in from the other options, where there
        // is a display and the options are good; otherwise the command line says what is wrong.
        if (velmoran::cli::WantsWindow(argc, argv) && velmoran::WindowsHaveADisplay(argc, argv) &&
            velmoran::cli::ParseCommandLine(velmoran::cli::WithoutToolkitOptions(velmoran::ArgumentList(argc, argv)))
                    .action == velmoran::cli::ParsedCommandLine::Action::Window)
            return velmoran::RunWholeBattleWindow(argc, argv);
        // Pictures need Qt Gui: their module runs the command line on a QGuiApplication.
        if (velmoran::cli::WantsPicture(argc, argv))
            return velmoran::RunPictures(argc, argv);
        QCoreApplication app(argc, argv);
        velmoran::InstallTranslations(app);
        QCoreApplication::setApplicationName(velmoran::ProgramTitle());
        QCoreApplication::setApplicationVersion(velmoran::ProgramVersion());
        return velmoran::cli::RunCommandLine(QCoreApplication::arguments());
    }
    if (!velmoran::WindowsHaveADisplay(argc, argv)) {
        QCoreApplication app(argc, argv);
        velmoran::InstallTranslations(app);
        std::fputs((velmoran::cli::CliText::tr("velmoran: there is no display to open the windows on; see velmoran "
                                               "--help for the command line.") +
                    QLatin1Char('\n'))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    // The windows create their QApplication in their own module (windows_front_end.cpp).
    return velmoran::RunWindows(argc, argv);
}
