/*
 * Builds the figures table on a grid layout whose row 0 holds the corner widget and three column
 * heads, and whose later rows are made on demand by RowAt and kept for reuse. SetRows fills one
 * grid row per figure and hides rows left over from a longer earlier list. It shows the simulated
 * and interval columns only when some row has a simulated value. The greyed state is stored so
 * that SetRows, which may add cells, can reapply it through SetGreyed.
 */
#include "figures_panel.h"

#include <QGridLayout>
#include <QLabel>

namespace velmoran {

namespace {

// Each cell is vertically centred and selectable with the mouse, so a value can be copied; the
// horizontal alignment is the caller's.
QLabel* Cell(Qt::Alignment alignment)
{
    auto* label = new QLabel;
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

FiguresPanel::FiguresPanel(QWidget* parent) : QWidget(parent)
{
    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setColumnStretch(0, 1);
    for (const QString& head : {tr("Exact"), tr("Simulated"), tr("95 % interval")}) {
        auto* label = Cell(Qt::AlignRight);
        label->setText(head);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        // Hidden until something is simulated, but its row kept: nothing below moves then.
        QSizePolicy kept = label->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        label->setSizePolicy(kept);
        // The heads land in columns 1, 2 and 3, since heads_ holds 0, 1, then 2 labels as each is
        // placed.
        grid_->addWidget(label, 0, int(heads_.size()) + 1);
        heads_ << label;
    }
}

void FiguresPanel::SetCorner(QWidget* corner) { grid_->addWidget(corner, 0, 0, Qt::AlignLeft); }

FiguresPanel::Cells& FiguresPanel::RowAt(int row)
{
    // Grows rows_ one row at a time up to the asked index, so RowAt(2) on an empty panel makes
    // rows 0, 1 and 2; existing rows come back unchanged.
    while (rows_.size() <= row) {
        const int at = int(rows_.size()) + 1;  // under the heads
        Cells cells{Cell(Qt::AlignLeft), Cell(Qt::AlignRight), Cell(Qt::AlignRight), Cell(Qt::AlignRight)};
        cells.name->setWordWrap(true);
        // Only the first row made gets the larger bold type, based on the exact cell's font for
        // both cells.
        if (rows_.isEmpty()) {
            QFont large = cells.exact->font();
            large.setPointSizeF(large.pointSizeF() * 1.6);
            large.setBold(true);
            cells.name->setFont(large);
            cells.exact->setFont(large);
        }
        grid_->addWidget(cells.name, at, 0);
        grid_->addWidget(cells.exact, at, 1);
        grid_->addWidget(cells.simulated, at, 2);
        grid_->addWidget(cells.interval, at, 3);
        rows_ << cells;
    }
    return rows_[row];
}

void FiguresPanel::SetRows(const QList<FigureRow>& rows)
{
    bool simulated = false;
    for (const FigureRow& row : rows)
        simulated = simulated || !row.simulated.isEmpty();
    heads_[0]->setVisible(simulated);
    heads_[1]->setVisible(simulated);
    heads_[2]->setVisible(simulated);
    for (int i = 0; i < rows.size(); ++i) {
        const FigureRow& row = rows[i];
        Cells& cells = RowAt(i);
        // Object names come from the row's key: a key of "Win" gives lblWinName, lblWin,
        // lblWinSimulated and lblWinInterval.
        const QString key = QStringLiteral("lbl") + row.key;
        cells.name->setObjectName(key + QStringLiteral("Name"));
        cells.exact->setObjectName(key);
        cells.simulated->setObjectName(key + QStringLiteral("Simulated"));
        cells.interval->setObjectName(key + QStringLiteral("Interval"));
        cells.name->setText(row.name);
        cells.exact->setText(row.exact);
        cells.simulated->setText(row.simulated);
        cells.interval->setText(row.interval);
        // A screen reader hears each value by its row's name, with the simulated one beside it.
        cells.exact->setAccessibleName(row.name);
        cells.exact->setAccessibleDescription(
            row.simulated.isEmpty() ? row.exact : tr("%1; simulated %2, 95 %: %3").arg(row.exact, row.simulated, row.interval));
        cells.simulated->setAccessibleName(tr("%1, simulated").arg(row.name));
        cells.interval->setAccessibleName(tr("%1, 95 % interval").arg(row.name));
        for (QLabel* label : {cells.name, cells.exact})
            label->setVisible(true);
        cells.simulated->setVisible(simulated);
        cells.interval->setVisible(simulated);
    }
    // Rows past the new list are hidden rather than deleted, and a later, longer list reuses them.
    for (int i = int(rows.size()); i < rows_.size(); ++i)
        for (QLabel* label : {rows_[i].name, rows_[i].exact, rows_[i].simulated, rows_[i].interval})
            label->setVisible(false);
    // Reapplied so that cells just made by RowAt take the current greyed state.
    SetGreyed(greyed_);
}

void FiguresPanel::SetGreyed(bool greyed)
{
    greyed_ = greyed;
    // Only the value cells are disabled; the names keep their normal look.
    for (const Cells& cells : rows_)
        for (QLabel* label : {cells.exact, cells.simulated, cells.interval})
            label->setEnabled(!greyed);
}

}  // namespace velmoran
