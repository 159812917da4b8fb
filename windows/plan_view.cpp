/*
 * Stacks a word-wrapped label above a five-column read-only table and switches between two states.
 * SetPlan fills one row per PlanLine and puts an explanation in the label. SetMessage shows only
 * the label's text and hides the emptied table. The constructor ends in the message state with
 * empty text, and Rows and Cell read back whatever the table currently holds.
 */
#include "plan_view.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmoran {

PlanView::PlanView(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    lblPlan_ = new QLabel;
    lblPlan_->setObjectName(QStringLiteral("lblPlan"));
    lblPlan_->setWordWrap(true);
    column->addWidget(lblPlan_);
    // Starts with no rows. The five columns follow PlanLine's fields in order.
    tblPlan_ = new QTableWidget(0, 5);
    tblPlan_->setObjectName(QStringLiteral("tblPlan"));
    tblPlan_->setHorizontalHeaderLabels({tr("Chance to come to it"), tr("Armies stand at"), tr("Still to take"),
                                         tr("Armies"), tr("The best plan")});
    tblPlan_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPlan_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPlan_->verticalHeader()->setVisible(false);
    tblPlan_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The other columns fit their contents, and the last (the plan's wording, often the longest)
    // takes the remaining width.
    tblPlan_->horizontalHeader()->setStretchLastSection(true);
    tblPlan_->setAccessibleName(tr("The attacker's plan"));
    // A stretch of 1 gives the table all spare height, leaving the label only the height it needs.
    column->addWidget(tblPlan_, 1);
    SetMessage(QString());
}

void PlanView::SetPlan(const QList<PlanLine>& lines)
{
    lblPlan_->setText(tr("The decisions the attack most likely meets, in the order it meets them: which "
                         "territory to attack next for the armies there, and after each conquest how many armies "
                         "to move in for the armies left."));
    // Resizing to the new count drops rows left over from a longer plan. setItem replaces the
    // items in the remaining rows.
    tblPlan_->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const PlanLine& line = lines[r];
        // This order must match the header labels set in the constructor.
        const QString cells[] = {line.chance, line.where, line.toTake, line.armies, line.plan};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Column 0 (the chance) and column 3 (the armies) hold numbers, so they align right.
            if (c == 0 || c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            tblPlan_->setItem(r, c, item);
        }
    }
    tblPlan_->setVisible(true);
}

void PlanView::SetMessage(const QString& message)
{
    lblPlan_->setText(message);
    // Zero rows also deletes the items, so after a message Rows() is 0 and Cell() returns an empty
    // string.
    tblPlan_->setRowCount(0);
    tblPlan_->setVisible(false);
}

// Only the table greys out, which keeps the label readable.
void PlanView::SetGreyed(bool greyed) { tblPlan_->setEnabled(!greyed); }

int PlanView::Rows() const { return tblPlan_->rowCount(); }

QString PlanView::Cell(int row, int column) const
{
    const QTableWidgetItem* item = tblPlan_->item(row, column);
    // Cells outside the table, or never filled, have no item and read as an empty string.
    return item ? item->text() : QString();
}

}  // namespace velmoran
