/*
 * Writes a LuckRecord for programs. JSON is RecordJson's text as one line. CSV is a header built
 * from kLuckColumns and a row whose fields follow the same order, so the two must be changed
 * together.
 */
#include "luck_formats.h"

#include <string>

#include <QStringList>

#include "format_helpers.h"
#include "record_json.h"

namespace velmoran::cli {

using namespace format;

namespace {

// Joins the defender counts of each territory; the CSV row uses a space so the list stays one
// comma-separated field, e.g. counts 3, 5, 2 give "3 5 2".
QString Defenders(const records::LuckRecord& r, QChar between)
{
    QStringList each;
    for (const std::int32_t armies : r.settings.defenderArmies)
        each << Whole(std::int64_t{armies});
    return each.join(between);
}

// 19 names, one per field of LuckCsvRow in the same order.
const char* const kLuckColumns[] = {
    "attacker_armies", "defender_armies", "attacker_dice", "defender_dice", "defender_advantage", "stop_at", "leave",
    "territories_taken", "attacker_left", "defender_left", "exact", "at_most_as_good", "at_least_as_good",
    "attacker_faces", "defender_faces", "attacker_bonus", "defender_bonus", "ties", "defender_choice"};

}  // namespace

QString LuckJsonLine(const records::LuckRecord& r)
{
    const std::string json = records::RecordJson(r);
    return QString::fromLatin1(json.data(), qsizetype(json.size())) + QLatin1Char('\n');
}

QString LuckCsvHeader()
{
    QStringList names;
    for (const char* name : kLuckColumns)
        names << QLatin1String(name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}

QString LuckCsvRow(const records::LuckRecord& r)
{
    const mMain::RunSettings& dice = r.settings.dice;
    // leave and territories_taken are empty for a whole battle, and a luck share that Number
    // cannot give becomes an empty field, so each row keeps all 19 columns.
    const QStringList fields{Whole(std::int64_t{r.settings.attackerArmies}),
                             Defenders(r, QLatin1Char(' ')),
                             Whole(std::int64_t{dice.lngAttackerDice}),
                             Whole(std::int64_t{dice.lngDefenderDice}),
                             Bool(dice.blnDefAdvantage()),
                             Whole(std::int64_t{r.settings.stopAt}),
                             r.chain ? Whole(std::int64_t{r.settings.leave}) : QString(),
                             r.chain ? Whole(std::int64_t{r.territories}) : QString(),
                             Whole(std::int64_t{r.attackerLeft}),
                             Whole(std::int64_t{r.defenderLeft}),
                             Number(r.luck.probability).value_or(QString()),
                             Number(r.luck.atMostAsGood).value_or(QString()),
                             Number(r.luck.atLeastAsGood).value_or(QString()),
                             Whole(std::int64_t{dice.attackerFaces}),
                             Whole(std::int64_t{dice.defenderFaces}),
                             BonusName(dice.attackerBonus),
                             BonusName(dice.defenderBonus),
                             TiesName(dice.ties),
                             ChoiceName(dice.defenderChoice)};
    // The row ends with the same line end as the header.
    return fields.join(QLatin1Char(',')) + kCsvLineEnd;
}

}  // namespace velmoran::cli
