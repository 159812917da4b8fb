#pragma once

#include <QList>
#include <QWidget>

#include "battle_report.h"

class QGridLayout;
class QLabel;

namespace velmoran {

// The window's figures in a table: each row's name, its exact value, and in columns of their
// own the simulated value and its 95 % interval, shown once anything has been simulated. Names
// wrap; the first row (the chance to win) stands out in a larger, bold type.
class FiguresPanel : public QWidget {
    Q_OBJECT

public:
    explicit FiguresPanel(QWidget* parent = nullptr);

    // A widget for the free corner above the names (a busy mark).
    void SetCorner(QWidget* corner);
    void SetRows(const QList<FigureRow>& rows);
    void SetGreyed(bool greyed);

private:
    struct Cells {
        QLabel* name;
        QLabel* exact;
        QLabel* simulated;
        QLabel* interval;
    };
    Cells& RowAt(int row);

    QGridLayout* grid_;
    QList<QLabel*> heads_;
    QList<Cells> rows_;
    bool greyed_ = false;
};

}  // namespace velmoran
