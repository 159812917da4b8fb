#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QLocale>

#include "chain_odds.h"
#include "chain_run.h"
#include "pictures.h"

class QItemSelectionModel;

namespace velmoran {

// The ends of a battle or of an attack through a chain as a table: who ends it (and where),
// each side's armies left, the chance of that end and of the attacker winning with at least so
// many left, exact and simulated. A battle's rows are those of the picture's bars, unbinned; a
// chain's are every end, the attacks that stop on the way included.
class EndsTable : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit EndsTable(QObject* parent = nullptr);

    // A chain's ends come from its figures, exact and simulated, where given; its picture draws
    // only the attacks that take everything.
    void SetPicture(const plots::Picture& picture, const QLocale& locale, const mMain::ExactChain* exact = nullptr,
                    const mMain::ChainTallies* simulated = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The rows chosen (all when none is), with the heads, tab-separated: as a spreadsheet
    // takes them from the clipboard.
    QString AsText(const QItemSelectionModel* selection = nullptr) const;

private:
    struct Row {
        bool attackerWins = false;
        bool chain = false;
        std::int32_t stoppedAt = 0;  // in a chain, the territory (from 1) where the attack stopped; 0 for none
        std::int32_t attackerLeft = 0;
        std::int32_t defenderLeft = 0;
        std::optional<double> exact, simulated, atLeastExact, atLeastSimulated;
    };
    QString Cell(const Row& row, int column, bool copied) const;
    bool Simulated() const;

    std::vector<Row> rows_;
    QLocale locale_;
};

}  // namespace velmoran
