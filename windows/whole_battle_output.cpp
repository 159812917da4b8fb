// What leaves the whole-battle window: its picture as a file and its figures as text.

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>

#include "battle_report.h"
#include "chart_style.h"
#include "picture_file.h"
#include "picture_view.h"
#include "whole_battle_window.h"

namespace velmoran {

std::optional<QString> WholeBattleWindow::SavePictureTo(const QString& file)
{
    const std::optional<plots::Picture>& picture = picture_->Picture();
    if (!picture)
        return tr("There is no picture yet.");
    // The whole logical canvas, as --plot writes it.
    return plots::WritePicture(file, [&](QPainter& painter) {
        plots::PaintPicture(painter, QRectF(0, 0, plots::kCanvasWidth, plots::kCanvasHeight), *picture);
    });
}

void WholeBattleWindow::SavePicture()
{
    if (!picture_->Picture())
        return;
    auto* dialog = new QFileDialog(this, tr("Save Picture"));
    dialog->setObjectName(QStringLiteral("savePictureDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({tr("PNG pictures (*.png)"), tr("SVG pictures (*.svg)"), tr("PDF documents (*.pdf)")});
    dialog->setDefaultSuffix(QStringLiteral("png"));
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.section(QLatin1String("*."), 1).section(QLatin1Char(')'), 0, 0));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        // A failure is told in the window's own line, as bad input is.
        const std::optional<QString> error = SavePictureTo(file);
        lblNote_->setText(error ? tr("The picture was not saved: %1").arg(*error) : QString());
        lblNote_->setVisible(error.has_value());
    });
    dialog->open();
}

void WholeBattleWindow::SaveOutcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies,
                                     QWidget* parent)
{
    const plots::Picture picture = BattleReports::Outcomes(settings, tallies);
    const QString file = QFileDialog::getSaveFileName(
        parent, tr("Save Picture"), QString(),
        QStringList{tr("PNG pictures (*.png)"), tr("SVG pictures (*.svg)"), tr("PDF documents (*.pdf)")}.join(";;"));
    if (file.isEmpty())
        return;
    const std::optional<QString> error = plots::WritePicture(file, [&](QPainter& painter) {
        plots::PaintPicture(painter, QRectF(0, 0, plots::kCanvasWidth, plots::kCanvasHeight), picture);
    });
    if (error)
        QMessageBox::warning(parent, tr("Save Picture"), tr("The picture was not saved: %1").arg(*error));
}

void WholeBattleWindow::Copy()
{
    if (!answer_)
        return;
    const SimulatedTallies* simulated =
        simulated_ && BattleQuestion::SameChain(simulated_->question.chain, answer_->question.chain) ? simulated_.get() : nullptr;
    const BattleReport report = BattleReports::Make(*answer_, simulated, locale());
    QStringList lines = report.Lines(answer_->question, locale());
    if (simulated)
        lines << tr("Simulated battles: %1 of %2.").arg(simulated->Done()).arg(simulated->limit);
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

}  // namespace velmoran
