#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QLocale>

#include "pictures.h"

class QItemSelectionModel;

namespace velmoran {

// The ends of a battle (or of the attacks that take a whole chain) as a table: who ends it,
// each side's armies left, the chance of that end and of the attacker winning with at least so
// many left, exact and simulated. The rows are those of the picture's bars, unbinned.
class EndsTable : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit EndsTable(QObject* parent = nullptr);

    void SetPicture(const plots::Picture& picture, const QLocale& locale);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The end a row stands for: territories taken (1 for a battle), each side's armies left.
    struct EndOfRow {
        std::int32_t territories = 1;
        std::int32_t attackerLeft = 0;
        std::int32_t defenderLeft = 0;
    };
    std::optional<EndOfRow> EndAt(int row) const;

    // The rows chosen (all when none is), with the heads, tab-separated: as a spreadsheet
    // takes them from the clipboard.
    QString AsText(const QItemSelectionModel* selection = nullptr) const;

private:
    struct Row {
        bool attackerWins = false;
        bool chain = false;
        std::int32_t attackerLeft = 0;
        std::int32_t defenderLeft = 0;
        std::optional<double> exact, simulated, atLeastExact, atLeastSimulated;
        std::int32_t territories = 1;
    };
    QString Cell(const Row& row, int column) const;
    bool Simulated() const;

    std::vector<Row> rows_;
    QLocale locale_;
};

}  // namespace velmoran
