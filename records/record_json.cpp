/*
 * Writes each kind of record as one JSON object through JsonWriter, with one RecordJson overload
 * per record type and fields in a fixed order. The overloads share the dice, interval, mean and
 * share writers from json_fields.h and local helpers for ends, at-least shares, goals, defender
 * lists and card rows. A figure a record lacks, such as a simulated value when nothing was
 * simulated or an exact one without an exact result, is written as null. Outcomes, ends, leave and
 * goal fields appear only where they apply.
 */
#include "record_json.h"

#include <optional>

#include "json_fields.h"
#include "json_writer.h"
#include "rule_names.h"

namespace velmoran::records {

namespace {

// One end of a battle, or of a chain with the territories it took.
void End(JsonWriter& out, std::optional<std::int32_t> territories, std::int32_t attackerLeft,
         std::int32_t defenderLeft, const std::optional<double>& share, const std::optional<double>& exact)
{
    // territories is written only for a chain's end; a battle's ends carry just the armies left
    // and the two figures.
    out.StartObject();
    if (territories)
        out.Field("territories", *territories);
    out.Field("attacker_left", attackerLeft);
    out.Field("defender_left", defenderLeft);
    out.Field("share", share);
    out.Field("exact", exact);
    out.EndObject();
}

// The chance to win with at least so many left, for the armies left of each winning end listed,
// as the command line lists them.
void AtLeast(JsonWriter& out, const std::vector<AtLeastShare>& atLeast)
{
    out.Key("at_least");
    out.StartArray();
    for (const AtLeastShare& k : atLeast) {
        out.StartObject();
        out.Field("attacker_left", k.attackerLeft);
        out.Field("share", k.share);
        out.Field("exact", k.exact);
        out.EndObject();
    }
    out.EndArray();
}
void AddGoal(JsonWriter& out, const GoalFigures& goal)
{
    // The goal's armies and chance are not repeated here; in a GoalRecord they fill
    // attacker_armies and attacker_wins.
    out.Field("goal", goal.goal);
    out.Field("exact_with_one_fewer", goal.withOneFewer);
}
void Territories(JsonWriter& out, const std::vector<std::int32_t>& armies)
{
    out.Key("defender_armies");
    out.StartArray();
    for (const std::int32_t a : armies)
        out.Value(a);
    out.EndArray();
}

// A row of the defender's card, with a cell for each pattern of the attacker's highest dice.
void CardRowJson(JsonWriter& out, const mMain::CardRow& row, const std::vector<std::vector<std::int32_t>>& patterns)
{
    out.StartObject();
    // Territories are written counting from 1, so row.territory 0 becomes 1; widening to int64
    // first keeps the addition from overflowing int32.
    out.Field("territory", static_cast<std::int64_t>(row.territory) + 1);
    out.Field("defender_armies", row.defender);
    out.Key("attacker_armies");
    // attacker_armies and same_for are both null when the row has no attacker count, and same_for
    // is otherwise the pair of sameLow and sameHigh.
    row.attacker ? out.Value(*row.attacker) : out.Null();
    out.Key("same_for");
    if (row.attacker) {
        out.StartArray();
        out.Value(row.sameLow);
        out.Value(row.sameHigh);
        out.EndArray();
    } else {
        out.Null();
    }
    out.Field("reach", row.reach);
    out.Field("most_dice", row.mostDice);
    out.Key("patterns");
    out.StartArray();
    // Cell p is written with patterns[p], so every row needs no more cells than CardPatterns
    // returned.
    for (std::size_t p = 0; p < row.cells.size(); ++p) {
        const mMain::CardCell& cell = row.cells[p];
        out.StartObject();
        out.Key("attacker_highest");
        out.StartArray();
        for (const std::int32_t face : patterns[p])
            out.Value(face);
        out.EndArray();
        out.Field("dice", cell.bestDice);
        out.Field("gain", cell.gain);
        out.Key("exact_by_dice");
        out.StartArray();
        for (const double chance : cell.chances)
            out.Value(chance);
        out.EndArray();
        out.EndObject();
    }
    out.EndArray();
    out.EndObject();
}

}  // namespace

std::string RecordJson(const BattleRecord& r)
{
    // With no iterations the loss totals and per-throw estimates are null, while the exact figures
    // are still written.
    const bool simulated = r.tallies.lngIterations > 0;
    JsonWriter o;
    o.StartObject();
    AddDice(o, r.settings);
    o.Field("iterations", r.tallies.lngIterations);
    o.Field("seed", r.seed);
    o.Field("partial", r.partial);
    o.Key("attacker_losses");
    simulated ? o.Value(r.tallies.lngAttackerLosses) : o.Null();
    o.Key("defender_losses");
    simulated ? o.Value(r.tallies.lngDefenderLosses) : o.Null();
    o.Field("a_per_d", r.statistics.attackerPerDefender);
    o.Field("d_per_a", r.statistics.defenderPerAttacker);
    o.Key("a_per_d_95");
    Interval(o, r.statistics.attackerPerDefender95);
    o.Key("d_per_a_95");
    Interval(o, r.statistics.defenderPerAttacker95);
    o.Field("exact_a_per_d", r.exact.AttackerPerDefender());
    o.Field("exact_d_per_a", r.exact.DefenderPerAttacker());
    // The exact mean is a plain double here, so only the simulated estimate can turn null.
    const auto perThrow = [&](const char* key, const mMain::MeanEstimate& estimate, double exact) {
        Mean(o, key, simulated ? std::optional{estimate} : std::nullopt, exact);
    };
    perThrow("attacker_losses_per_throw", r.statistics.attackerPerThrow, r.exact.attackerLosses);
    perThrow("defender_losses_per_throw", r.statistics.defenderPerThrow, r.exact.defenderLosses);
    // The outcomes key is left out entirely unless HasOutcomes accepts these dice.
    if (HasOutcomes(r.settings)) {
        o.Key("outcomes");
        o.StartArray();
        for (const OutcomeShare& outcome : Outcomes(r)) {
            o.StartObject();
            o.Field("attacker_losses", outcome.attackerLosses);
            o.Field("defender_losses", outcome.defenderLosses);
            o.Field("share", outcome.share);
            o.Key("ci95");
            Interval(o, outcome.ci95);
            o.Field("exact", outcome.exact);
            o.EndObject();
        }
        o.EndArray();
    }
    o.EndObject();
    return o.Text();
}

std::string RecordJson(const WholeBattleRecord& r)
{
    // A pointer to member selects one BattleOdds figure, so each exact field is read alike and
    // becomes null when there is no exact result.
    const auto exact = [&](double mMain::BattleOdds::*figure) {
        return r.exact ? std::optional{(*r.exact).*figure} : std::nullopt;
    };
    JsonWriter o;
    o.StartObject();
    o.Field("attacker_armies", r.settings.attackerArmies);
    o.Field("defender_armies", r.settings.defenderArmies);
    AddDice(o, r.settings.dice);
    o.Field("stop_at", r.settings.stopAt);
    o.Field("iterations", r.tallies.battles);
    o.Field("seed", r.seed);
    o.Field("partial", r.partial);
    o.Key("attacker_wins");
    Share(o, r.statistics.attackerWins, r.statistics.attackerWins95, exact(&mMain::BattleOdds::attackerWins));
    Mean(o, "attacker_left", r.statistics.attackerLeft, exact(&mMain::BattleOdds::attackerLeft));
    Mean(o, "defender_left", r.statistics.defenderLeft, exact(&mMain::BattleOdds::defenderLeft));
    Mean(o, "throws", r.statistics.throws, exact(&mMain::BattleOdds::throws));
    // ends and at_least are written together, and only when listsEnds is set.
    if (r.listsEnds) {
        o.Key("ends");
        o.StartArray();
        for (const EndShare& end : r.ends)
            End(o, std::nullopt, end.attackerLeft, end.defenderLeft, end.share, end.exact);
        o.EndArray();
        AtLeast(o, r.atLeast);
    }
    if (r.goal)
        AddGoal(o, *r.goal);
    o.EndObject();
    return o.Text();
}

std::string RecordJson(const ChainRecord& r)
{
    const mMain::ChainStatistics& s = r.statistics;
    const auto exact = [&](double mMain::BattleOdds::*figure) {
        // As for a whole battle, except that the exact chain keeps these figures in its odds
        // member.
        return r.exact ? std::optional{r.exact->odds.*figure} : std::nullopt;
    };
    JsonWriter o;
    o.StartObject();
    o.Field("attacker_armies", r.settings.attackerArmies);
    Territories(o, r.settings.defenderArmies);
    AddDice(o, r.settings.dice);
    o.Field("stop_at", r.settings.stopAt);
    o.Field("leave", r.settings.leave);
    o.Field("iterations", r.tallies.attacks);
    o.Field("seed", r.seed);
    o.Field("partial", r.partial);
    o.Key("attacker_wins");
    Share(o, s.takesAll, s.takesAll95, exact(&mMain::BattleOdds::attackerWins));
    Mean(o, "attacker_left", s.attackerLeft, exact(&mMain::BattleOdds::attackerLeft));
    Mean(o, "defender_left", s.defenderLeft, exact(&mMain::BattleOdds::defenderLeft));
    Mean(o, "throws", s.throws, exact(&mMain::BattleOdds::throws));
    // The exact mean of territories taken sits on the exact chain itself, outside odds.
    Mean(o, "territories", s.territories, r.exact ? std::optional{r.exact->territories} : std::nullopt);
    o.Key("conquered");
    o.StartArray();
    // One share per defender territory: simulated values past the end of conquered or conquered95
    // are null. The exact value indexes conquered[k] directly, so an exact chain needs one entry
    // per territory.
    for (std::size_t k = 0; k < r.settings.defenderArmies.size(); ++k)
        Share(o, k < s.conquered.size() ? std::optional{s.conquered[k]} : std::nullopt,
              k < s.conquered95.size() ? std::optional{s.conquered95[k]} : std::nullopt,
              r.exact ? std::optional{r.exact->conquered[k]} : std::nullopt);
    o.EndArray();
    o.Key("ends");
    o.StartArray();
    // Ends go out in record.ends order, exact-only ends included, each with its territory count.
    for (const ChainEndShare& end : r.ends)
        End(o, end.territories, end.attackerLeft, end.defenderLeft, end.share, end.exact);
    o.EndArray();
    AtLeast(o, r.atLeast);
    if (r.goal)
        AddGoal(o, *r.goal);
    o.EndObject();
    return o.Text();
}

std::string RecordJson(const GoalRecord& r)
{
    JsonWriter o;
    o.StartObject();
    o.Key("attacker_armies");
    // attacker_armies is null when there are no goal figures or no army count reached the goal.
    r.goal && r.goal->armies ? o.Value(*r.goal->armies) : o.Null();
    // A chain writes its defenders as an array plus its leave; a single battle writes the front
    // count as a plain number, so defenderArmies must hold at least one.
    if (r.chain)
        Territories(o, r.defenderArmies);
    else
        o.Field("defender_armies", r.defenderArmies.front());
    AddDice(o, r.dice);
    o.Field("stop_at", r.stopAt);
    if (r.chain)
        o.Field("leave", r.leave);
    o.Key("attacker_wins");
    // A goal record simulates nothing: share and ci95 are null, and exact carries the goal's
    // chance.
    Share(o, std::nullopt, std::nullopt, r.goal ? std::optional{r.goal->chance} : std::nullopt);
    if (r.goal)
        AddGoal(o, *r.goal);
    o.Field("partial", r.partial);
    o.Key("armies_tried");
    r.partial ? o.Value(r.armiesTried) : o.Null();  // how far a search stopped early came
    o.EndObject();
    return o.Text();
}

std::string RecordJson(const CardRecord& r)
{
    // The patterns are computed once and shared by every row, whose cells index them by pattern.
    const std::vector<std::vector<std::int32_t>> patterns = CardPatterns(r);
    JsonWriter o;
    o.StartObject();
    o.Field("attacker_armies", r.settings.attackerArmies);
    if (r.chain)
        Territories(o, r.settings.defenderArmies);
    else
        o.Field("defender_armies", r.settings.defenderArmies.front());
    AddDice(o, r.settings.dice);
    o.Field("stop_at", r.settings.stopAt);
    if (r.chain)
        o.Field("leave", r.settings.leave);
    o.Field("partial", r.partial);
    o.Field("pattern_dice", r.card.patternDice);
    o.Key("rows");
    o.StartArray();
    for (const mMain::CardRow& row : r.card.rows)
        CardRowJson(o, row, patterns);
    o.EndArray();
    o.EndObject();
    return o.Text();
}

}  // namespace velmoran::records
