// Chains and goals in the formats for programs.

#include "chain_formats.h"

#include <QStringList>

namespace velmoran::cli {

using namespace format;

namespace {

// Writes each territory's defending armies as a whole number and joins them with the given
// separator. The CSV columns pass a blank, so a chain's whole list stays inside one
// comma-separated field: {3, 5, 2} gives "3 5 2", and an empty list gives an empty string.
QString Territories(const std::vector<std::int32_t>& defenders, QChar between)
{
    QStringList each;
    for (const std::int32_t armies : defenders)
        each << Whole(std::int64_t{armies});
    return each.join(between);
}

using C = const records::ChainRecord&;
// Reads one figure of the exact odds through a pointer to a member of BattleOdds, so a single
// function serves attacker wins, armies left and throws. It is empty when the record holds no
// exact figures, and that leaves the CSV field blank.
std::optional<double> Exact(C r, double mMain::BattleOdds::*figure)
{
    return r.exact ? std::optional{r.exact->odds.*figure} : std::nullopt;
}
// Territories taken are read from the exact chain itself rather than from its BattleOdds, so they
// need their own accessor.
std::optional<double> ExactTerritories(C r) { return r.exact ? std::optional{r.exact->territories} : std::nullopt; }

// Pairs a column's header name with the function that gives its field for a record; an empty
// optional is written as an empty field. Captureless lambdas convert to this plain function
// pointer only if they return exactly std::optional<QString>.
struct ChainCsvColumn {
    const char* name;
    std::optional<QString> (*value)(C);
};
// Header and Row walk this same array, so its order fixes both the header and every row. Adding,
// removing or moving an entry changes the layout that readers of the CSV see. Lambdas without an
// explicit return type depend on Number, Low, High and Mean already returning
// std::optional<QString>.
const ChainCsvColumn kChainCsvColumns[] = {
    {"attacker_armies", [](C r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.attackerArmies}); }},
    {"defender_armies", [](C r) -> std::optional<QString> { return Territories(r.settings.defenderArmies, QLatin1Char(' ')); }},
    {"attacker_dice", [](C r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.dice.lngAttackerDice}); }},
    {"defender_dice", [](C r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.dice.lngDefenderDice}); }},
    {"defender_advantage", [](C r) -> std::optional<QString> { return Bool(r.settings.dice.blnDefAdvantage()); }},
    {"stop_at", [](C r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.stopAt}); }},
    {"leave", [](C r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.leave}); }},
    {"iterations", [](C r) -> std::optional<QString> { return Whole(r.tallies.attacks); }},
    {"seed", [](C r) -> std::optional<QString> { return Whole(r.seed); }},
    {"partial", [](C r) -> std::optional<QString> { return Bool(r.partial); }},
    {"attacker_wins_share", [](C r) { return Number(r.statistics.takesAll); }},
    {"attacker_wins_low", [](C r) { return Low(r.statistics.takesAll95); }},
    {"attacker_wins_high", [](C r) { return High(r.statistics.takesAll95); }},
    {"attacker_wins_exact", [](C r) { return Number(Exact(r, &mMain::BattleOdds::attackerWins)); }},
    {"attacker_left_mean", [](C r) { return Mean(r.statistics.attackerLeft); }},
    {"attacker_left_low", [](C r) { return Low(r.statistics.attackerLeft); }},
    {"attacker_left_high", [](C r) { return High(r.statistics.attackerLeft); }},
    {"attacker_left_exact", [](C r) { return Number(Exact(r, &mMain::BattleOdds::attackerLeft)); }},
    {"defender_left_mean", [](C r) { return Mean(r.statistics.defenderLeft); }},
    {"defender_left_low", [](C r) { return Low(r.statistics.defenderLeft); }},
    {"defender_left_high", [](C r) { return High(r.statistics.defenderLeft); }},
    {"defender_left_exact", [](C r) { return Number(Exact(r, &mMain::BattleOdds::defenderLeft)); }},
    {"throws_mean", [](C r) { return Mean(r.statistics.throws); }},
    {"throws_low", [](C r) { return Low(r.statistics.throws); }},
    {"throws_high", [](C r) { return High(r.statistics.throws); }},
    {"throws_exact", [](C r) { return Number(Exact(r, &mMain::BattleOdds::throws)); }},
    {"territories_mean", [](C r) { return Mean(r.statistics.territories); }},
    {"territories_low", [](C r) { return Low(r.statistics.territories); }},
    {"territories_high", [](C r) { return High(r.statistics.territories); }},
    {"territories_exact", [](C r) { return Number(ExactTerritories(r)); }},
    {"attacker_faces", [](C r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.dice.attackerFaces}); }},
    {"defender_faces", [](C r) -> std::optional<QString> { return Whole(std::int64_t{r.settings.dice.defenderFaces}); }},
    {"attacker_bonus", [](C r) -> std::optional<QString> { return BonusName(r.settings.dice.attackerBonus); }},
    {"defender_bonus", [](C r) -> std::optional<QString> { return BonusName(r.settings.dice.defenderBonus); }},
    {"ties", [](C r) -> std::optional<QString> { return TiesName(r.settings.dice.ties); }},
    {"defender_choice", [](C r) -> std::optional<QString> { return ChoiceName(r.settings.dice.defenderChoice); }},
};

using G = const records::GoalRecord&;
// Gives the armies the goal needs. The field is blank both when the record has no goal figures and
// when the search found no count that reaches the goal.
std::optional<QString> Armies(G r)
{
    return r.goal && r.goal->armies ? std::optional{Whole(std::int64_t{*r.goal->armies})} : std::nullopt;
}
// How far a search stopped early came; nothing for an answer.
std::optional<QString> ArmiesTried(G r)
{
    return r.partial ? std::optional{Whole(std::int64_t{r.armiesTried})} : std::nullopt;
}
// Has the same shape as ChainCsvColumn, but the function takes a goal record, so it needs a type
// of its own.
struct GoalCsvColumn {
    const char* name;
    std::optional<QString> (*value)(G);
};
// The goal, exact chance and one-fewer fields are blank whenever r.goal is empty. armies_tried
// comes last and is filled only for a search that was cut short.
const GoalCsvColumn kGoalCsvColumns[] = {
    {"attacker_armies", Armies},
    {"defender_armies", [](G r) -> std::optional<QString> { return Territories(r.defenderArmies, QLatin1Char(' ')); }},
    {"attacker_dice", [](G r) -> std::optional<QString> { return Whole(std::int64_t{r.dice.lngAttackerDice}); }},
    {"defender_dice", [](G r) -> std::optional<QString> { return Whole(std::int64_t{r.dice.lngDefenderDice}); }},
    {"defender_advantage", [](G r) -> std::optional<QString> { return Bool(r.dice.blnDefAdvantage()); }},
    {"stop_at", [](G r) -> std::optional<QString> { return Whole(std::int64_t{r.stopAt}); }},
    {"goal", [](G r) { return r.goal ? Number(r.goal->goal) : std::nullopt; }},
    {"attacker_wins_exact", [](G r) { return r.goal ? Number(r.goal->chance) : std::nullopt; }},
    {"exact_with_one_fewer", [](G r) { return r.goal ? Number(r.goal->withOneFewer) : std::nullopt; }},
    {"attacker_faces", [](G r) -> std::optional<QString> { return Whole(std::int64_t{r.dice.attackerFaces}); }},
    {"defender_faces", [](G r) -> std::optional<QString> { return Whole(std::int64_t{r.dice.defenderFaces}); }},
    {"attacker_bonus", [](G r) -> std::optional<QString> { return BonusName(r.dice.attackerBonus); }},
    {"defender_bonus", [](G r) -> std::optional<QString> { return BonusName(r.dice.defenderBonus); }},
    {"ties", [](G r) -> std::optional<QString> { return TiesName(r.dice.ties); }},
    {"defender_choice", [](G r) -> std::optional<QString> { return ChoiceName(r.dice.defenderChoice); }},
    {"partial", [](G r) -> std::optional<QString> { return Bool(r.partial); }},
    {"armies_tried", ArmiesTried},
};

// Joins the column names, in array order, with commas and ends the line with kCsvLineEnd. Names
// are not quoted, so none may contain a comma.
template <typename Columns>
QString Header(const Columns& columns)
{
    QStringList names;
    for (const auto& column : columns)
        names << QLatin1String(column.name);
    return names.join(QLatin1Char(',')) + kCsvLineEnd;
}
// Gives each column's field in the same order as Header, writing an empty optional as an empty
// field. Fields are not quoted either, which is why Territories separates defenders with blanks
// instead of commas.
template <typename Columns, typename Record>
QString Row(const Columns& columns, const Record& record)
{
    QStringList fields;
    for (const auto& column : columns)
        fields << column.value(record).value_or(QString());
    return fields.join(QLatin1Char(',')) + kCsvLineEnd;
}

}  // namespace

// The header is written once and then one CsvRow per record, and both come from the same column
// table.
QString ChainCsvHeader() { return Header(kChainCsvColumns); }
QString CsvRow(const records::ChainRecord& record) { return Row(kChainCsvColumns, record); }

QString GoalCsvHeader() { return Header(kGoalCsvColumns); }
QString CsvRow(const records::GoalRecord& record) { return Row(kGoalCsvColumns, record); }

// Gives two heads, each led by a comma, to be appended to a battle's or chain's header before its
// line end. GoalCsvFields supplies the two matching fields.
QString GoalCsvHeads() { return QStringLiteral(",goal,exact_with_one_fewer"); }

// Always gives exactly two comma-led fields, so a row keeps the header's width: with no goal it is
// ",,", and a figure Number leaves empty becomes an empty field.
QString GoalCsvFields(const std::optional<records::GoalFigures>& goal)
{
    if (!goal)
        return QStringLiteral(",,");
    return QLatin1Char(',') + Number(goal->goal).value_or(QString()) + QLatin1Char(',') +
           Number(goal->withOneFewer).value_or(QString());
}

}  // namespace velmoran::cli
