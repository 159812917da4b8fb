#pragma once

#include <QList>
#include <QWidget>

#include "tree_report.h"

class QLabel;
class QTableWidget;

namespace velmoran {

// The attacker's plan over a tree as a table a player follows at the table: for the decisions
// the attack most likely meets, which branch to attack next and how many armies to move in.
class PlanView : public QWidget {
    Q_OBJECT

public:
    explicit PlanView(QWidget* parent = nullptr);

    void SetPlan(const QList<PlanLine>& lines);
    // No plan: the message in its place.
    void SetMessage(const QString& message);
    void SetGreyed(bool greyed);
    int Rows() const;
    QString Cell(int row, int column) const;

private:
    QLabel* lblPlan_;
    QTableWidget* tblPlan_;
};

}  // namespace velmoran
