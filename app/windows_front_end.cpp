// The windowed program: starts in the setup window; it ends when its last window closes, or at
// once through the setup window's Close. A module of its own, which main loads only when the
// windows are wanted (see CMakeLists.txt).

#include <QApplication>

#include "frm_intro.h"
#include "program_info.h"
#include "translations.h"
#include "windows_front_end.h"

extern "C" Q_DECL_EXPORT int VelmoranWindowsMain(int argc, char* argv[])
{
    QApplication app(argc, argv);
    velmoran::InstallTranslations(app);
    QApplication::setApplicationName(velmoran::ProgramTitle());
    QApplication::setApplicationVersion(velmoran::ProgramVersion());
    QApplication::setWindowIcon(velmoran::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmoran.velmoran"));

    auto* setup = new velmoran::frmIntro;  // deletes itself when closed
    setup->show();
    return QApplication::exec();
}
