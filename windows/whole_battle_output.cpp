// What leaves the whole-battle window: its picture as a file, its figures and its table of the
// ends as text.

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QTableView>

#include "battle_report.h"
#include "card_view.h"
#include "chart_style.h"
#include "elided_label.h"
#include "ends_table.h"
#include "picture_file.h"
#include "picture_view.h"
#include "tree_picture_view.h"
#include "tree_report.h"
#include "whole_battle_window.h"

namespace velmoran {

namespace {

// The filters in the order PNG, SVG, PDF; the save dialog's filterSelected handler takes each
// one's suffix from the text between "*." and ")", so a filter's text has to keep that shape, and
// SaveOutcomes joins them with ";;" for the static dialog.
QStringList PictureFilters()
{
    return {WholeBattleWindow::tr("PNG pictures (*.png)"), WholeBattleWindow::tr("SVG pictures (*.svg)"),
            WholeBattleWindow::tr("PDF documents (*.pdf)")};
}

// The folder a picture was last saved in, for the next one; the user's pictures at first.
QString& PictureFolder()
{
    // A function-local static, set once on the first call and shared by SavePicture and
    // SaveOutcomes in every window; callers write the new folder through the returned reference.
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return folder;
}

}  // namespace

// Returns no value when the card was written, else the reason it was not; the canvas gets the
// card's own logical size and a page size in millimetres, and the card is painted onto that
// logical area.
std::optional<QString> WholeBattleWindow::SaveCardTo(const QString& file)
{
    const std::optional<plots::DefenderCardPicture>& card = card_->Card();
    if (!card)
        return tr("There is no card yet.");
    const plots::PictureCanvas canvas{plots::CardCanvas(*card),
                                      QPageSize(plots::CardPageMillimetres(*card), QPageSize::Millimeter)};
    return plots::WritePicture(
        file, [&](QPainter& painter) { plots::PaintDefenderCard(painter, *card, canvas.logical); }, {}, canvas);
}

std::optional<QString> WholeBattleWindow::SavePictureTo(const QString& file)
{
    // Which picture is saved follows what is shown: the card when its tab is current and it has a
    // card, else the tree's picture for a tree answer, else the battle's or chain's picture.
    if (CardShown())
        return SaveCardTo(file);
    if (answer_ && answer_->question.IsTree()) {
        const std::optional<plots::TreePicture>& tree = treePicture_->Picture();
        if (!tree)
            return tr("There is no picture yet.");
        return plots::WritePicture(file, [&](QPainter& painter) { plots::PaintTree(painter, *tree); });
    }
    const std::optional<plots::Picture>& picture = picture_->Picture();
    if (!picture)
        return tr("There is no picture yet.");
    // The whole logical canvas, as --plot writes it, whatever the window's size.
    return plots::WritePicture(file, [&](QPainter& painter) {
        plots::PaintPicture(painter, QRectF(0, 0, plots::kCanvasWidth, plots::kCanvasHeight), *picture);
    });
}

void WholeBattleWindow::SavePicture()
{
    // The same test that greys the save button: with stale figures or nothing drawn, no dialog
    // opens.
    if (Stale() || !answer_ || !(CardShown() || picture_->Picture() || treePicture_->Picture()))
        return;
    // A window-modal dialog opened with open() and deleted on close; the chosen file arrives later
    // through fileSelected, not as a return value.
    auto* dialog = new QFileDialog(this, tr("Save Picture"));
    dialog->setObjectName(QStringLiteral("savePictureDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(PictureFilters());
    dialog->setDefaultSuffix(QStringLiteral("png"));
    dialog->setDirectory(PictureFolder());
    const QString name = BattleReports::FileName(answer_->question);
    // The card's name puts "-card" before the suffix of the figures' name, so "a.png" becomes
    // "a-card.png"; completeBaseName keeps every dot but the last.
    dialog->selectFile(CardShown() ? QFileInfo(name).completeBaseName() + QStringLiteral("-card.") +
                                         QFileInfo(name).suffix()
                                   : name);
    // Choosing another filter changes the default suffix, so a name typed without one still gets
    // the chosen type: "SVG pictures (*.svg)" gives "svg".
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        const QString suffix = filter.section(QLatin1String("*."), 1).section(QLatin1Char(')'), 0, 0);
        dialog->setDefaultSuffix(suffix);
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& file) {
        // Told in the window's status line: the figures' own note stays as it was.
        const std::optional<QString> error = SavePictureTo(file);
        // The folder is remembered only when the save worked, so a failed one leaves the next
        // dialog where it was.
        if (!error)
            PictureFolder() = QFileInfo(file).absolutePath();
        SetStatus(error ? tr("The picture was not saved: %1").arg(*error)
                        : tr("Saved the picture as %1.").arg(QDir::toNativeSeparators(file)));
    });
    dialog->open();
}

void WholeBattleWindow::SaveOutcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies,
                                     QWidget* parent)
{
    const plots::Picture picture = BattleReports::Outcomes(settings, tallies);
    // A name that says which throw, in the folder pictures were last saved in.
    const QString name = QStringLiteral("throws-%1v%2.png").arg(settings.lngAttackerDice).arg(settings.lngDefenderDice);
    const QString file = QFileDialog::getSaveFileName(parent, tr("Save Picture"), QDir(PictureFolder()).filePath(name),
                                                      PictureFilters().join(";;"));
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    // Unlike SavePicture, the folder is remembered before writing, whether or not the write then
    // succeeds.
    PictureFolder() = QFileInfo(file).absolutePath();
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
    const SimulatedTallies* simulated = MatchingSimulation();
    // The report is made the same way ShowReport makes it, with simulated tallies only when they
    // share the answer's chain settings.
    const BattleReport report = answer_->question.IsTree() ? TreeReports::Make(*answer_, locale())
                                                           : BattleReports::Make(*answer_, simulated, locale());
    QStringList lines;
    // Figures that are not those of the inputs as they stand say so first.
    if (!question_)
        lines << tr("Not the inputs as they stand, which are not accepted (%1): these figures are for the "
                    "settings below.")
                     .arg(lblProblem_->Line());
    else if (Working())
        lines << tr("Not the inputs as they stand, whose figures are still being worked out: these figures are "
                    "for the settings below.");
    // The copied text ends with a newline.
    lines << report.Lines(answer_->question, locale());
    if (simulated)
        lines << tr("Simulated battles: %1 of %2.").arg(simulated->Done()).arg(simulated->limit);
    QGuiApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    SetStatus(tr("Copied the settings and figures."));
}

void WholeBattleWindow::CopyEnds()
{
    // The ends table's text is built with the table's selection model passed along.
    QGuiApplication::clipboard()->setText(ends_->AsText(tblEnds_->selectionModel()));
    SetStatus(tr("Copied the table of the ends, with its heads."));
}

}  // namespace velmoran
