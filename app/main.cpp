// VELMORAN: with options for the command line (velmoran --help), a batch run that prints its
// figures and needs no display; otherwise the setup window, and the program ends when its
// last window closes, or at once through the setup window's Close.

#include <QApplication>

#include "command_line.h"
#include "front_end_choice.h"
#include "frm_intro.h"
#include "program_info.h"

namespace {

void NameProgram()
{
    QCoreApplication::setApplicationName(velmoran::ProgramTitle());
    QCoreApplication::setApplicationVersion(velmoran::ProgramVersion());
}

}  // namespace

int main(int argc, char* argv[])
{
    // Decided before any application object exists: the command line must not need a display.
    if (velmoran::cli::WantsCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        NameProgram();
        return velmoran::cli::RunCommandLine(QCoreApplication::arguments());
    }

    QApplication app(argc, argv);
    NameProgram();
    QApplication::setWindowIcon(velmoran::ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("velmoran"));

    auto* setup = new velmoran::frmIntro;  // deletes itself when closed
    setup->show();
    return QApplication::exec();
}
