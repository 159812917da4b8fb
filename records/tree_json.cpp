// Trees of territories as JSON: the settings, the figures, each territory and the plan.

#include <bit>

#include "json_fields.h"
#include "plan_groups.h"
#include "tree_record.h"

namespace velmoran::records {

namespace {

// Both RecordJson overloads start with these keys, so a tree's record and a sweep's row open the
// same way. The tree itself goes under "defender_armies" as WriteTree writes it.
void AddSettings(JsonWriter& o, const mMain::TreeSettings& s)
{
    o.Field("attacker_armies", s.attackerArmies);
    o.Field("defender_armies", mMain::WriteTree(s.tree));
    AddDice(o, s.dice);
    o.Field("leave", s.leave);
}

// A place of the plan: "home", or the territory's number from 1.
std::string PlaceName(std::int32_t place) { return place == 0 ? std::string("home") : std::to_string(place); }

// The territories still to take from the decision's place, by their numbers from 1.
void Remaining(JsonWriter& o, const mMain::TerritoryTree& tree, const mMain::PlanRow& row)
{
    o.Key("remaining");
    o.StartArray();
    // row.place counts from 1 with 0 for home, so place - 1 is the territory's index, or -1 at
    // home. Bit i of row.remaining stands for the i-th child in ChildrenOf's order: with children
    // {2, 4} and remaining 0b10, only 5 is written, and with remaining 0 the array is empty.
    const std::vector<std::int32_t> children = tree.ChildrenOf(row.place - 1);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (row.remaining & (1u << i))
            o.Value(children[i] + 1);
    o.EndArray();
}

}  // namespace

std::string RecordJson(const TreeRecord& r)
{
    const auto& territories = r.settings.tree.territories;
    const std::optional<mMain::ExactTree>& exact = r.exact;
    // Takes a pointer to one double of ExactTree and gives its value when the exact figures exist,
    // or nothing otherwise, so each share or mean writes its exact figure as null then.
    const auto exactOf = [&](double mMain::ExactTree::*figure) {
        return exact ? std::optional{(*exact).*figure} : std::nullopt;
    };
    JsonWriter o;
    o.StartObject();
    AddSettings(o, r.settings);
    // This is the number of attacks actually simulated, not requestedAttacks, so a partial run can
    // show fewer.
    o.Field("iterations", r.tallies.attacks);
    o.Field("seed", r.seed);
    o.Field("partial", r.partial);
    o.Key("attacker_wins");
    Share(o, r.allTaken.share, r.allTaken.ci95, exactOf(&mMain::ExactTree::attackerWins));
    Mean(o, "attacker_left", r.attackerLeft, exactOf(&mMain::ExactTree::attackerLeft));
    Mean(o, "throws", r.throws, exactOf(&mMain::ExactTree::throws));
    if (r.goal) {
        o.Field("goal", *r.goal);
        o.Field("exact_with_one_fewer", r.withOneFewer);
    }
    o.Key("territories");
    o.StartArray();
    for (std::size_t t = 0; t < territories.size(); ++t) {
        // A territory past the end of r.taken writes an empty share, so the loop follows the
        // settings' territories rather than the tallies.
        const SimulatedShare taken = t < r.taken.size() ? r.taken[t] : SimulatedShare{};
        o.StartObject();
        o.Field("territory", static_cast<std::int64_t>(t) + 1);
        o.Field("from", FromName(r.settings.tree, t));
        o.Field("defenders", territories[t].defenders);
        o.Field("defence", DefenceName(territories[t]));
        o.Key("taken");
        Share(o, taken.share, taken.ci95, exact ? std::optional{exact->territories[t].taken} : std::nullopt);
        o.Field("armies_at_end", exact ? std::optional{exact->territories[t].armiesAtEnd} : std::nullopt);
        o.EndObject();
    }
    o.EndArray();
    o.Key("plan");
    o.StartArray();
    if (exact)
        for (const mMain::PlanRow& row : exact->likely) {
            o.StartObject();
            o.Field("from", PlaceName(row.place));
            Remaining(o, r.settings.tree, row);
            o.Field("armies", row.armies);
            // A move-in of 0 marks a decision to attack the child. Otherwise the row is the move
            // after the child was taken, written as "taken" with the armies moved in.
            if (row.moveIn == 0) {
                o.Field("attack", row.child + 1);
            } else {
                o.Field("taken", row.child + 1);
                o.Field("move_in", row.moveIn);
            }
            o.Field("probability", row.probability);
            o.EndObject();
        }
    o.EndArray();
    // A partial run lacks its exact figures because it was stopped, not because of too many pairs,
    // so only a finished run reports the pair counts.
    if (r.planGroups && !exact && !r.partial) {
        // Why there are no exact figures, for the page to say so.
        o.Field("most_pairs", mMain::TreeMostPairs(r.settings));
        o.Field("max_pairs", mMain::kMaxOutcomePairs);
    }
    if (r.planGroups) {
        o.Key("plan_groups");
        o.StartArray();
        // Without exact figures, "plan_groups" is still written, as an empty array.
        if (exact)
            for (const PlanGroup& group : GroupPlan(exact->likely, r.settings.leave)) {
                const mMain::PlanRow& row = group.first;
                o.StartObject();
                o.Field("from", PlaceName(row.place));
                Remaining(o, r.settings.tree, row);
                o.Field("armies", row.armies);
                o.Field("most_armies", group.mostArmies);
                o.Field(row.moveIn == 0 ? "attack" : "taken", row.child + 1);
                if (row.moveIn != 0) {
                    o.Field("all_in", group.allIn);
                    o.Field("move_in", row.moveIn);
                }
                o.Field("probability", group.probability);
                o.EndObject();
            }
        o.EndArray();
    }
    o.EndObject();
    return o.Text();
}

// A sweep row gives only the exact chance: the simulated share and interval are written empty, and
// "goal" appears only when one is given.
std::string RecordJson(const TreeSweepRow& row, const std::optional<double>& goal)
{
    JsonWriter o;
    o.StartObject();
    AddSettings(o, row.settings);
    if (goal)
        o.Field("goal", *goal);
    o.Key("attacker_wins");
    Share(o, std::nullopt, std::nullopt, row.attackerWins);
    o.EndObject();
    return o.Text();
}

}  // namespace velmoran::records
