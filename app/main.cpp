// VELMORAN: starts in the setup window; the program ends when its last window closes, or at
// once through the setup window's Close.

#include <QApplication>

#include "frm_intro.h"
#include "program_info.h"
#include "translations.h"

int main(int argc, char* argv[])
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
