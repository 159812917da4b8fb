// The whole-battle window and the pictures the windows save: a module of its own, which the
// windows load only when first asked for either (see CMakeLists.txt), so that the setup window
// opens without Qt Svg and the pictures' code.

#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>

#include "battle_report.h"
#include "chart_style.h"
#include "picture_file.h"
#include "pictures.h"
#include "whole_battle_front_end.h"
#include "whole_battle_window.h"
#include "window_extras.h"

namespace velmoran {

namespace {

void OpenWholeBattle(const WholeBattlePrefill& prefill, QWidget*)
{
    // A window of its own: the setup window may go (Start) while this one stays.
    auto* window = new WholeBattleWindow(prefill);
    window->show();
    window->raise();
    window->activateWindow();
}

void SaveOutcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies, QWidget* parent)
{
    const plots::Picture picture = BattleReports::Outcomes(settings, tallies);
    const QString file = QFileDialog::getSaveFileName(
        parent, WholeBattleWindow::tr("Save Picture"), QString(),
        WholeBattleWindow::tr("PNG pictures (*.png);;SVG pictures (*.svg);;PDF documents (*.pdf)"));
    if (file.isEmpty())
        return;
    const std::optional<QString> error = plots::WritePicture(file, [&](QPainter& painter) {
        plots::PaintPicture(painter, QRectF(0, 0, plots::kCanvasWidth, plots::kCanvasHeight), picture);
    });
    if (error)
        QMessageBox::warning(parent, WholeBattleWindow::tr("Save Picture"),
                             WholeBattleWindow::tr("The picture was not saved: %1").arg(*error));
}

}  // namespace

}  // namespace velmoran

extern "C" Q_DECL_EXPORT void VelmoranWholeBattleExtras(velmoran::WindowExtras* extras)
{
    extras->openWholeBattle = velmoran::OpenWholeBattle;
    extras->saveOutcomes = velmoran::SaveOutcomes;
}
