// VELMORAN: with options for the command line (velmoran --help), a batch run that prints its
// figures and needs no display; otherwise the windows, as ever.

#include <QCoreApplication>

#include "command_line.h"
#include "front_end_choice.h"
#include "program_identity.h"
#include "translations.h"
#include "module_loader.h"

int main(int argc, char* argv[])
{
    // Decided before any application object exists: the command line must not need a display.
    if (velmoran::cli::WantsCommandLine(argc, argv)) {
        // Pictures need Qt Gui: their module runs the command line on a QGuiApplication.
        if (velmoran::cli::WantsPicture(argc, argv))
            return velmoran::RunPictures(argc, argv);
        QCoreApplication app(argc, argv);
        velmoran::InstallTranslations(app);
        QCoreApplication::setApplicationName(velmoran::ProgramTitle());
        QCoreApplication::setApplicationVersion(velmoran::ProgramVersion());
        return velmoran::cli::RunCommandLine(QCoreApplication::arguments());
    }
    // The windows create their QApplication in their own module (windows_front_end.cpp).
    return velmoran::RunWindows(argc, argv);
}
