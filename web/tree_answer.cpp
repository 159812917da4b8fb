#include "tree_answer.h"

#include <optional>

#include "json_writer.h"
#include "rule_names.h"
#include "tree_odds.h"

namespace velmoran::web {

namespace {

// A figure as the records write it: nothing simulated beside the exact value.
void Exact(JsonWriter& out, const char* key, const char* figure, const std::optional<double>& exact)
{
    out.Key(key);
    out.StartObject();
    out.Field(figure, std::optional<double>{});
    out.Key("ci95");
    out.Null();
    out.Field("exact", exact);
    out.EndObject();
}

void Territories(JsonWriter& out, const mMain::TerritoryTree& tree, const mMain::ExactTree* exact)
{
    out.Key("territories");
    out.StartArray();
    for (std::size_t k = 0; k < tree.territories.size(); ++k) {
        const mMain::TreeTerritory& t = tree.territories[k];
        const bool known = exact && k < exact->territories.size();
        out.StartObject();
        out.Field("defenders", t.defenders);
        out.Field("from", t.parent + 1);  // 0: the attacker's own territory, k: territory k
        if (t.dice > 0)
            out.Field("dice", t.dice);
        if (t.bonus)
            out.Field("bonus", mMain::NameOf(*t.bonus));
        out.Field("taken", known ? std::optional{exact->territories[k].taken} : std::nullopt);
        out.Field("armies_at_end", known ? std::optional{exact->territories[k].armiesAtEnd} : std::nullopt);
        out.EndObject();
    }
    out.EndArray();
}

// The plan's decisions the attack most likely meets: where the armies stand (0 home, k territory
// k), which territories are still to be taken from there, and what to do.
void Plan(JsonWriter& out, const mMain::TerritoryTree& tree, const mMain::ExactTree& exact)
{
    out.Key("plan");
    out.StartArray();
    for (const mMain::PlanRow& row : exact.likely) {
        out.StartObject();
        out.Field("place", row.place);
        out.Key("remaining");
        out.StartArray();
        const std::vector<std::int32_t> children = tree.ChildrenOf(row.place - 1);
        for (std::size_t c = 0; c < children.size(); ++c)
            if (row.remaining & (1u << c))
                out.Value(children[c] + 1);
        out.EndArray();
        out.Field("armies", row.armies);
        out.Field("territory", row.child + 1);
        if (row.moveIn > 0)
            out.Field("move_in", row.moveIn);
        out.Field("probability", row.probability);
        out.EndObject();
    }
    out.EndArray();
}

}  // namespace

std::string TreeAnswer(const Question& q)
{
    mMain::TreeSettings settings{q.battle.dice, q.battle.attackerArmies, *q.tree, q.battle.leave, q.battle.stopAt};
    std::optional<std::int32_t> armies = settings.attackerArmies;
    if (q.goal) {
        armies = mMain::TreeGoalArmies(settings, *q.goal);
        settings.attackerArmies = armies.value_or(0);
    }
    const std::optional<mMain::ExactTree> exact =
        armies ? mMain::ExactTreeOdds(settings) : std::optional<mMain::ExactTree>{};

    JsonWriter o;
    o.StartObject();
    o.Key("attacker_armies");
    armies ? o.Value(*armies) : o.Null();
    Territories(o, *q.tree, exact ? &*exact : nullptr);
    o.Field("attacker_dice", q.battle.dice.lngAttackerDice);
    o.Field("defender_dice", q.battle.dice.lngDefenderDice);
    o.Field("defender_advantage", q.battle.dice.blnDefAdvantage());
    o.Field("attacker_faces", q.battle.dice.attackerFaces);
    o.Field("defender_faces", q.battle.dice.defenderFaces);
    o.Field("attacker_bonus", mMain::NameOf(q.battle.dice.attackerBonus));
    o.Field("defender_bonus", mMain::NameOf(q.battle.dice.defenderBonus));
    o.Field("ties", mMain::NameOf(q.battle.dice.ties));
    o.Field("defender_choice", mMain::NameOf(q.battle.dice.defenderChoice));
    o.Field("stop_at", q.battle.stopAt);
    o.Field("leave", q.battle.leave);
    o.Field("iterations", std::int64_t{0});
    o.Field("seed", q.seed);
    o.Field("partial", false);
    Exact(o, "attacker_wins", "share", exact ? std::optional{exact->attackerWins} : std::nullopt);
    Exact(o, "attacker_left", "mean", exact ? std::optional{exact->attackerLeft} : std::nullopt);
    Exact(o, "throws", "mean", exact ? std::optional{exact->throws} : std::nullopt);
    if (exact)
        Plan(o, *q.tree, *exact);
    if (q.goal) {
        o.Field("goal", *q.goal);
        // The chance with one army fewer, as a chain's goal says it.
        o.Field("exact_with_one_fewer", armies && *armies > 1
                                            ? std::optional{mMain::TreeWinsByArmies(settings, *armies - 1, *armies - 1).at(0)}
                                            : std::nullopt);
    }
    o.EndObject();
    return o.Text();
}

}  // namespace velmoran::web
