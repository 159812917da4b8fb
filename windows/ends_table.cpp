/*
 * Turns a battle or chain picture into table rows. SetPicture rebuilds rows_ inside a model reset;
 * data, headerData and AsText then format those rows through Cell. The two simulated columns exist
 * only while some row has a simulated figure. The locale stored here formats numbers without group
 * separators.
 */
#include "ends_table.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <QItemSelectionModel>
#include <QStringList>

namespace velmoran {

namespace {

// The enum order is the column order, and kSimulated doubles as the column count when no row is
// simulated.
enum Column { kEnd, kAttackerLeft, kDefenderLeft, kChance, kAtLeast, kSimulated, kSimulatedAtLeast, kColumns };

std::optional<double> At(const std::vector<std::optional<double>>& values, std::int32_t k)
{
    // k counts from 1, so k = 3 reads values[2]; a k of 0, or one past the end, gives no value.
    return k >= 1 && std::size_t(k) <= values.size() ? values[std::size_t(k - 1)] : std::nullopt;
}

}  // namespace

EndsTable::EndsTable(QObject* parent) : QAbstractTableModel(parent) {}

void EndsTable::SetPicture(const plots::Picture& picture, const QLocale& locale, const mMain::ExactChain* exact,
                           const mMain::ChainTallies* simulated)
{
    // The reset makes attached views drop every old row and index.
    beginResetModel();
    locale_ = locale;
    // A thousand is written without a group separator, both on screen and when copied.
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::OmitGroupSeparator);
    rows_.clear();
    if (const auto* battle = std::get_if<plots::WholeBattle>(&picture)) {
        for (const plots::BattleEndBar& end : battle->ends) {
            // A battle ends in the attacker's favour only when the defender has 0 left; only those
            // rows get the "at least so many" figures.
            Row row{end.defenderLeft == 0, false, 0, end.attackerLeft, end.defenderLeft, end.exact, end.simulated, {}, {}};
            if (row.attackerWins) {
                row.atLeastExact = At(battle->atLeast.exact, end.attackerLeft);
                row.atLeastSimulated = At(battle->atLeast.simulated, end.attackerLeft);
            }
            rows_.push_back(row);
        }
    } else if (const auto* chain = std::get_if<plots::Chain>(&picture)) {
        const auto territories = std::int32_t(chain->territories.size());
        if (exact || simulated) {
            // Every end, in the core's order: fewest territories taken first, then the defender's
            // armies left falling, then the attacker's rising; an end seen only in simulated
            // attacks (below what the exact figures keep) comes in its place too.
            using Key = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // taken, -defender, attacker
            std::map<Key, Row> ends;
            // Finds or creates the row for an end, so an end present in both the exact and the
            // simulated figures becomes one row holding both values.
            const auto row = [&](std::int32_t taken, std::int32_t attackerLeft, std::int32_t defenderLeft) -> Row& {
                Row& r = ends[{taken, -defenderLeft, attackerLeft}];
                r.attackerWins = taken == territories;
                r.chain = true;
                // For example, taking 2 of 5 territories means the attack stopped at territory 3.
                r.stoppedAt = r.attackerWins ? 0 : taken + 1;
                r.attackerLeft = attackerLeft;
                r.defenderLeft = defenderLeft;
                return r;
            };
            if (exact)
                for (const mMain::ChainEnd& end : exact->ends)
                    row(end.territories, end.attackerLeft, end.defenderLeft).exact = end.probability;
            // Dividing only when attacks > 0: 37 of 1000 attacks gives 0.037.
            if (simulated && simulated->attacks > 0)
                for (const auto& [end, count] : simulated->ends)
                    row(std::get<0>(end), std::get<1>(end), std::get<2>(end)).simulated =
                        double(count) / double(simulated->attacks);
            // Walking the map gives the key order: fewest taken first, and within that, more
            // defender armies before fewer.
            for (auto& [key, r] : ends) {
                if (r.attackerWins) {
                    r.atLeastExact = At(chain->atLeast.exact, r.attackerLeft);
                    r.atLeastSimulated = At(chain->atLeast.simulated, r.attackerLeft);
                }
                rows_.push_back(r);
            }
        } else {
            // Without figures, only the winning ends from the picture's bars are listed, each with
            // 0 defender armies left.
            for (const plots::ArmiesLeftBar& end : chain->armiesLeft)
                rows_.push_back({true, true, 0, end.attackerLeft, 0, end.exact, end.simulated,
                                 At(chain->atLeast.exact, end.attackerLeft),
                                 At(chain->atLeast.simulated, end.attackerLeft)});
        }
    }
    endResetModel();
}

bool EndsTable::Simulated() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.simulated.has_value(); });
}

int EndsTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int EndsTable::columnCount(const QModelIndex& parent) const
{
    // 5 columns without simulated figures, 7 with them.
    return parent.isValid() ? 0 : Simulated() ? kColumns : kSimulated;
}

QString EndsTable::Cell(const Row& row, int column, bool copied) const
{
    // Chances in per cent: on the screen with four decimals, so that a column's points line up
    // (the least above 0 as "<0.0001"); copied to six digits, what a spreadsheet reads as numbers
    // in this locale.
    const auto percent = [this, copied](const std::optional<double>& share) {
        if (!share)
            return QString();
        const double points = 100 * *share;
        if (copied)
            return locale_.toString(points, 'g', 6);
        // For example, a share of 3e-7 is 0.00003 points, which would round to "0.0000", so it
        // shows as "<0.0001"; an exact 0 still shows "0.0000". A share of 0.123456 shows as
        // "12.3456".
        if (points > 0 && points < 0.00005)
            return tr("<%1").arg(locale_.toString(0.0001, 'f', 4));
        return locale_.toString(points, 'f', 4);
    };
    switch (column) {
    case kEnd:
        if (row.chain && row.attackerWins)
            return tr("The attacker takes everything");
        if (row.chain)
            //: An end of an attack through a chain: it stopped at territory %1 (from 1).
            return tr("Stopped at territory %1").arg(locale_.toString(row.stoppedAt));
        return row.attackerWins ? tr("The attacker wins") : tr("The defender holds");
    case kAttackerLeft: return locale_.toString(row.attackerLeft);
    case kDefenderLeft: return locale_.toString(row.defenderLeft);
    case kChance: return percent(row.exact);
    case kAtLeast: return percent(row.atLeastExact);
    case kSimulated: return percent(row.simulated);
    case kSimulatedAtLeast: return percent(row.atLeastSimulated);
    }
    return QString();
}

QVariant EndsTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || std::size_t(index.row()) >= rows_.size())
        return {};
    if (role == Qt::DisplayRole)
        return Cell(rows_[std::size_t(index.row())], index.column(), false);
    // Every column but End is right-aligned, so the decimals line up.
    if (role == Qt::TextAlignmentRole && index.column() != kEnd)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant EndsTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical heads and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case kEnd: return tr("End");
    case kAttackerLeft: return tr("Attacker's armies left");
    case kDefenderLeft: return tr("Defender's armies left");
    case kChance: return tr("Chance (%)");
    case kAtLeast: return tr("At least so many left (%)");
    case kSimulated: return tr("Simulated chance (%)");
    case kSimulatedAtLeast: return tr("Simulated, at least so many left (%)");
    }
    return {};
}

QString EndsTable::AsText(const QItemSelectionModel* selection) const
{
    QStringList lines;
    QStringList heads;
    for (int column = 0; column < columnCount(); ++column)
        heads << headerData(column, Qt::Horizontal).toString();
    lines << heads.join(QLatin1Char('\t'));
    // With no selection model, or nothing selected, every row is copied.
    const bool chosen = selection && selection->hasSelection();
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        if (chosen && !selection->rowIntersectsSelection(int(r), {}))
            continue;
        QStringList cells;
        for (int column = 0; column < columnCount(); ++column)
            cells << Cell(rows_[r], column, true);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace velmoran
