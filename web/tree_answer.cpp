#include "tree_answer.h"

#include <optional>

#include "json_writer.h"
#include "rule_names.h"
#include "tree_odds.h"
#include "tree_record.h"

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

// The settings every tree's record begins with, as the command line writes them.
void Settings(JsonWriter& o, const mMain::TreeSettings& s, std::optional<std::int32_t> armies)
{
    o.Key("attacker_armies");
    armies ? o.Value(*armies) : o.Null();
    o.Field("defender_armies", mMain::WriteTree(s.tree));
    o.Field("attacker_dice", s.dice.lngAttackerDice);
    o.Field("defender_dice", s.dice.lngDefenderDice);
    o.Field("defender_advantage", s.dice.blnDefAdvantage());
    o.Field("attacker_faces", s.dice.attackerFaces);
    o.Field("defender_faces", s.dice.defenderFaces);
    o.Field("attacker_bonus", mMain::NameOf(s.dice.attackerBonus));
    o.Field("defender_bonus", mMain::NameOf(s.dice.defenderBonus));
    o.Field("ties", mMain::NameOf(s.dice.ties));
    o.Field("defender_choice", mMain::NameOf(s.dice.defenderChoice));
    o.Field("leave", s.leave);
}

void Territories(JsonWriter& o, const mMain::TreeSettings& s, const std::optional<mMain::ExactTree>& exact)
{
    o.Key("territories");
    o.StartArray();
    for (std::size_t t = 0; t < s.tree.territories.size(); ++t) {
        o.StartObject();
        o.Field("territory", static_cast<std::int64_t>(t) + 1);
        o.Field("from", cli::FromName(s.tree, t));
        o.Field("defenders", s.tree.territories[t].defenders);
        o.Field("defence", cli::DefenceName(s.tree.territories[t]));
        Exact(o, "taken", "share", exact ? std::optional{exact->territories[t].taken} : std::nullopt);
        o.Field("armies_at_end", exact ? std::optional{exact->territories[t].armiesAtEnd} : std::nullopt);
        o.EndObject();
    }
    o.EndArray();
}

// The plan's decisions the attack most likely meets, as the command line lists them.
void Plan(JsonWriter& o, const mMain::TerritoryTree& tree, const std::optional<mMain::ExactTree>& exact)
{
    o.Key("plan");
    o.StartArray();
    for (const mMain::PlanRow& row : exact ? exact->likely : std::vector<mMain::PlanRow>{}) {
        o.StartObject();
        o.Field("from", row.place == 0 ? std::string("home") : std::to_string(row.place));
        o.Key("remaining");
        o.StartArray();
        const std::vector<std::int32_t> children = tree.ChildrenOf(row.place - 1);
        for (std::size_t c = 0; c < children.size(); ++c)
            if (row.remaining & (1u << c))
                o.Value(static_cast<std::int64_t>(children[c]) + 1);
        o.EndArray();
        o.Field("armies", row.armies);
        if (row.moveIn == 0) {
            o.Field("attack", static_cast<std::int64_t>(row.child) + 1);
        } else {
            o.Field("taken", static_cast<std::int64_t>(row.child) + 1);
            o.Field("move_in", row.moveIn);
        }
        o.Field("probability", row.probability);
        o.EndObject();
    }
    o.EndArray();
}

}  // namespace

std::string TreeAnswer(const Question& q)
{
    mMain::TreeSettings settings{q.battle.dice, q.battle.attackerArmies, *q.tree, q.battle.leave, q.battle.stopAt};
    std::optional<double> withOneFewer;
    JsonWriter o;
    o.StartObject();
    if (q.goal) {
        const std::optional<std::int32_t> armies = mMain::TreeGoalArmies(settings, *q.goal);
        if (!armies) {
            // Out of reach: the chance with the most armies the search tries, as the command line says.
            Settings(o, settings, std::nullopt);
            o.Field("goal", *q.goal);
            Exact(o, "attacker_wins", "share",
                  mMain::TreeWinsByArmies(settings, mMain::kMaxTreeAttackers, mMain::kMaxTreeAttackers).front());
            o.EndObject();
            return o.Text();
        }
        settings.attackerArmies = *armies;
        if (*armies > 1)
            withOneFewer = mMain::TreeWinsByArmies(settings, *armies - 1, *armies - 1).front();
    }
    const std::optional<mMain::ExactTree> exact = mMain::ExactTreeOdds(settings);
    Settings(o, settings, settings.attackerArmies);
    o.Field("iterations", std::int64_t{0});
    o.Field("seed", q.seed);
    o.Field("partial", false);
    Exact(o, "attacker_wins", "share", exact ? std::optional{exact->attackerWins} : std::nullopt);
    Exact(o, "attacker_left", "mean", exact ? std::optional{exact->attackerLeft} : std::nullopt);
    Exact(o, "throws", "mean", exact ? std::optional{exact->throws} : std::nullopt);
    if (q.goal) {
        o.Field("goal", *q.goal);
        o.Field("exact_with_one_fewer", withOneFewer);
    }
    Territories(o, settings, exact);
    Plan(o, settings.tree, exact);
    o.EndObject();
    return o.Text();
}

}  // namespace velmoran::web
