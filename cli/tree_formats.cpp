/*
 * Writes a tree run for machines: a TreeRecord becomes one JSON line or a CSV block, and each
 * count of a sweep becomes one JSON line or one CSV line under a header written once. The CSV
 * block holds three tables: a summary head and row, then a row per territory, then the exact
 * plan's likely decisions, with blank lines between them. Absent figures become empty fields. Tree
 * indices start at 0, but territories are written from 1, with place 0 named home.
 */
#include "tree_formats.h"

#include <QStringList>

#include "format_helpers.h"

namespace velmoran::cli {

using namespace format;
using records::SimulatedShare;
using records::TreeRecord;
using records::TreeSweepRow;

namespace {

// row.remaining is a bit mask over the children of the row's place, bit i for the i-th child;
// place is counted from 1, so place - 1 is the tree index, and home becomes -1. With children {2,
// 5} and a mask of 0b10, the list is "6".
QStringList Remaining(const mMain::TerritoryTree& tree, const mMain::PlanRow& row)
{
    QStringList remaining;
    const std::vector<std::int32_t> children = tree.ChildrenOf(row.place - 1);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (row.remaining & (1u << i))
            remaining << Whole(std::int64_t{children[i]} + 1);
    return remaining;
}

// Places are already counted from 1, so unlike a child they get no + 1.
QString PlaceName(std::int32_t place) { return place == 0 ? QStringLiteral("home") : Whole(std::int64_t{place}); }

// An absent value becomes an empty CSV field.
QString Csv(const std::optional<QString>& field) { return field.value_or(QString()); }

}  // namespace

// One JSON object, ended by a newline so that records stay one per line.
QString JsonLine(const TreeRecord& r) { return QString::fromStdString(records::RecordJson(r)) + QLatin1Char('\n'); }

QString TreeCsv(const TreeRecord& r)
{
    const auto& territories = r.settings.tree.territories;
    const std::optional<mMain::ExactTree>& exact = r.exact;
    // The member pointer picks one exact figure, the same way for wins, armies left and throws;
    // without exact figures each is empty.
    const auto exactOf = [&](double mMain::ExactTree::*figure) {
        return exact ? Number((*exact).*figure) : std::nullopt;
    };
    const auto mean = [](const std::optional<mMain::MeanEstimate>& m) { return m ? Number(m->mean) : std::nullopt; };
    const mMain::RunSettings& dice = r.settings.dice;
    QStringList head{QStringLiteral("attacker_armies"), QStringLiteral("defender_armies"), QStringLiteral("attacker_dice"),
                     QStringLiteral("defender_dice"), QStringLiteral("defender_advantage"), QStringLiteral("leave"),
                     QStringLiteral("iterations"), QStringLiteral("seed"), QStringLiteral("partial"),
                     QStringLiteral("attacker_wins_share"), QStringLiteral("attacker_wins_low"),
                     QStringLiteral("attacker_wins_high"), QStringLiteral("attacker_wins_exact"),
                     QStringLiteral("attacker_left_mean"), QStringLiteral("attacker_left_low"),
                     QStringLiteral("attacker_left_high"), QStringLiteral("attacker_left_exact"),
                     QStringLiteral("throws_mean"), QStringLiteral("throws_low"), QStringLiteral("throws_high"),
                     QStringLiteral("throws_exact"), QStringLiteral("attacker_faces"), QStringLiteral("defender_faces"),
                     QStringLiteral("attacker_bonus"), QStringLiteral("defender_bonus"), QStringLiteral("ties"),
                     QStringLiteral("defender_choice")};
    // The defender_armies column holds the whole tree as WriteTree writes it, not a single count.
    const QStringList row{Whole(std::int64_t{r.settings.attackerArmies}), QString::fromStdString(mMain::WriteTree(r.settings.tree)),
                          Whole(std::int64_t{dice.lngAttackerDice}), Whole(std::int64_t{dice.lngDefenderDice}),
                          Bool(dice.blnDefAdvantage()), Whole(std::int64_t{r.settings.leave}), Whole(r.tallies.attacks),
                          Whole(r.seed), Bool(r.partial), Csv(Number(r.allTaken.share)), Csv(Low(r.allTaken.ci95)),
                          Csv(High(r.allTaken.ci95)), Csv(exactOf(&mMain::ExactTree::attackerWins)),
                          Csv(mean(r.attackerLeft)), Csv(Low(r.attackerLeft)), Csv(High(r.attackerLeft)),
                          Csv(exactOf(&mMain::ExactTree::attackerLeft)), Csv(mean(r.throws)), Csv(Low(r.throws)),
                          Csv(High(r.throws)), Csv(exactOf(&mMain::ExactTree::throws)),
                          Whole(std::int64_t{dice.attackerFaces}), Whole(std::int64_t{dice.defenderFaces}),
                          BonusName(dice.attackerBonus), BonusName(dice.defenderBonus), TiesName(dice.ties),
                          ChoiceName(dice.defenderChoice)};
    // Goal columns are appended to both the head and this copy, so the two keep the same length.
    QStringList fields = row;
    if (r.goal) {
        // As a chain's goal: the share asked for and the chance with one army fewer.
        head << QStringLiteral("goal") << QStringLiteral("exact_with_one_fewer");
        fields << Csv(Number(*r.goal)) << Csv(Number(r.withOneFewer));
    }
    // The head, the single row, then an empty line before the territories' table.
    QString text = head.join(QLatin1Char(',')) + kCsvLineEnd + fields.join(QLatin1Char(',')) + kCsvLineEnd + kCsvLineEnd;
    text += QStringLiteral("territory,from,defenders,defence,taken_share,taken_low,taken_high,taken_exact,"
                           "armies_at_end_exact") + kCsvLineEnd;
    for (std::size_t t = 0; t < territories.size(); ++t) {
        // A territory past the record's simulated shares gets a default-constructed share.
        const SimulatedShare taken = t < r.taken.size() ? r.taken[t] : SimulatedShare{};
        text += QStringList{Whole(std::int64_t(t) + 1), QString::fromStdString(records::FromName(r.settings.tree, t)),
                            Whole(std::int64_t{territories[t].defenders}),
                            QString::fromStdString(records::DefenceName(territories[t])), Csv(Number(taken.share)),
                            Csv(Low(taken.ci95)), Csv(High(taken.ci95)),
                            Csv(exact ? Number(exact->territories[t].taken) : std::nullopt),
                            Csv(exact ? Number(exact->territories[t].armiesAtEnd) : std::nullopt)}
                    .join(QLatin1Char(',')) +
                kCsvLineEnd;
    }
    text += kCsvLineEnd;
    // The territories still to take joined by blanks, as a chain's defenders are.
    text += QStringLiteral("from,remaining,armies,attack,taken,move_in,probability") + kCsvLineEnd;
    // Without exact figures the plan table is just its head.
    if (exact)
        for (const mMain::PlanRow& d : exact->likely) {
            const QString territory = Whole(std::int64_t{d.child} + 1);
            // A row either attacks a child (moveIn 0: it fills attack) or has taken it and moves
            // in: moveIn 3 on child 4 leaves attack empty, with taken "5" and move_in "3".
            text += QStringList{PlaceName(d.place), Remaining(r.settings.tree, d).join(QLatin1Char(' ')),
                                Whole(std::int64_t{d.armies}), d.moveIn == 0 ? territory : QString(),
                                d.moveIn == 0 ? QString() : territory,
                                d.moveIn == 0 ? QString() : Whole(std::int64_t{d.moveIn}),
                                Csv(Number(d.probability))}
                        .join(QLatin1Char(',')) +
                    kCsvLineEnd;
        }
    return text;
}

QString JsonLine(const TreeSweepRow& row, const std::optional<double>& goal)
{
    return QString::fromStdString(records::RecordJson(row, goal)) + QLatin1Char('\n');
}

// The same columns, in the same order, as CsvRow writes.
QString TreeSweepCsvHeader()
{
    return QStringLiteral("attacker_armies,defender_armies,attacker_dice,defender_dice,defender_advantage,leave,"
                          "attacker_wins_exact,attacker_faces,defender_faces,attacker_bonus,defender_bonus,ties,"
                          "defender_choice") +
           kCsvLineEnd;
}

// Each count in a sweep is a single line holding only the exact win chance: no simulated figures,
// no seed.
QString CsvRow(const TreeSweepRow& row)
{
    const mMain::RunSettings& dice = row.settings.dice;
    return QStringList{Whole(std::int64_t{row.settings.attackerArmies}), QString::fromStdString(mMain::WriteTree(row.settings.tree)),
                       Whole(std::int64_t{dice.lngAttackerDice}), Whole(std::int64_t{dice.lngDefenderDice}),
                       Bool(dice.blnDefAdvantage()), Whole(std::int64_t{row.settings.leave}),
                       Csv(Number(row.attackerWins)), Whole(std::int64_t{dice.attackerFaces}),
                       Whole(std::int64_t{dice.defenderFaces}), BonusName(dice.attackerBonus),
                       BonusName(dice.defenderBonus), TiesName(dice.ties), ChoiceName(dice.defenderChoice)}
               .join(QLatin1Char(',')) +
           kCsvLineEnd;
}

}  // namespace velmoran::cli
