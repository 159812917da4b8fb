// The defender's card in the formats for programs.

#include "card_formats.h"

#include <QStringList>

#include "format_helpers.h"

namespace velmoran::cli {

using namespace format;

namespace {

// Joins every defender army count with the given separator; the CSV passes a space so that the
// whole list stays in one comma-separated field.
QString Defenders(const records::CardRecord& r, QChar between)
{
    QStringList each;
    for (const std::int32_t armies : r.settings.defenderArmies)
        each << Whole(std::int64_t{armies});
    return each.join(between);
}

// The battle's columns, then the row's, then the pattern's, then the rules'.
const char* const kCardColumns[] = {
    "attacker_armies", "defender_armies", "attacker_dice", "defender_dice", "defender_advantage", "stop_at",
    "leave", "partial", "territory", "row_defender_armies", "row_attacker_armies", "same_low", "same_high",
    "reach", "most_dice", "attacker_highest", "best_dice", "gain", "exact_most", "exact_best",
    "attacker_faces", "defender_faces", "attacker_bonus", "defender_bonus", "ties", "defender_choice"};

}  // namespace

// Column names in the order CsvRows writes its fields: 8 for the battle, 7 for the row, 5 for the
// pattern and 6 for the rules, 26 in all.
QString CardCsvHeader()
{
    QStringList names;
    for (const char* name : kCardColumns)
        names << QLatin1String(name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}

QString CsvRows(const records::CardRecord& r)
{
    const mMain::RunSettings& dice = r.settings.dice;
    // The leave count is filled in only for a chain and left blank otherwise, so the column count
    // stays the same.
    const QStringList battle{Whole(std::int64_t{r.settings.attackerArmies}), Defenders(r, QLatin1Char(' ')),
                             Whole(std::int64_t{dice.lngAttackerDice}),      Whole(std::int64_t{dice.lngDefenderDice}),
                             Bool(dice.blnDefAdvantage()),                   Whole(std::int64_t{r.settings.stopAt}),
                             r.chain ? Whole(std::int64_t{r.settings.leave}) : QString(),
                             Bool(r.partial)};
    const QStringList rules{Whole(std::int64_t{dice.attackerFaces}), Whole(std::int64_t{dice.defenderFaces}),
                            BonusName(dice.attackerBonus),           BonusName(dice.defenderBonus),
                            TiesName(dice.ties),                     ChoiceName(dice.defenderChoice)};
    // Each line copies the battle fields, then appends the row, pattern and rule fields, so the
    // battle and rule columns repeat on every line.
    const auto line = [&](const QStringList& row, const QStringList& pattern) {
        return (QStringList(battle) << row << pattern << rules).join(QLatin1Char(',')) + kCsvLineEnd;
    };
    // A card with no rows still gives one line, with 7 and 5 blanks standing for the row and
    // pattern fields, so it keeps all 26 columns.
    if (r.card.rows.empty())
        return line(QStringList(7, QString()), QStringList(5, QString()));  // a card stopped before any row
    const std::vector<std::vector<std::int32_t>> patterns = records::CardPatterns(r);
    QString text;
    for (const mMain::CardRow& row : r.card.rows) {
        // The territory is written counted from 1. The attacker count and the same_low and
        // same_high bounds are blank when the row has no attacker, and the reach is blank when
        // Number gives nothing.
        const QStringList rowFields{Whole(std::int64_t(row.territory) + 1),
                                    Whole(std::int64_t{row.defender}),
                                    row.attacker ? Whole(std::int64_t{*row.attacker}) : QString(),
                                    row.attacker ? Whole(std::int64_t{row.sameLow}) : QString(),
                                    row.attacker ? Whole(std::int64_t{row.sameHigh}) : QString(),
                                    Number(row.reach).value_or(QString()),
                                    Whole(std::int64_t{row.mostDice})};
        // A row without cells still gets one line, with the pattern fields blank.
        if (row.cells.empty())
            text += line(rowFields, QStringList(5, QString()));
        for (std::size_t p = 0; p < row.cells.size(); ++p) {
            const mMain::CardCell& cell = row.cells[p];
            // Cell p is paired with pattern p of CardPatterns. exact_most is the last chance, and
            // exact_best is the chance at bestDice - 1; a bestDice of 2, for instance, reads
            // chances[1].
            text += line(rowFields, {QString::fromStdString(records::PatternText(patterns[p])), Whole(std::int64_t{cell.bestDice}),
                                     Number(cell.gain).value_or(QString()),
                                     Number(cell.chances.back()).value_or(QString()),
                                     Number(cell.chances[std::size_t(cell.bestDice - 1)]).value_or(QString())});
        }
    }
    return text;
}

}  // namespace velmoran::cli
