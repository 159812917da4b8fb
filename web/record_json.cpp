/*
 * Turns the command line's records of a single throw, a whole battle, a chain and a goal into JSON
 * objects, with one RecordJson overload for each record. Each overload writes the dice through
 * AddDice, then its own settings, the run's iterations, seed and partial flag, and each figure
 * beside its exact value. The helpers in the anonymous namespace turn a missing or non-finite
 * figure into null, so a record with no simulation or no exact figures still carries every key.
 */
#include "record_json.h"

#include <cmath>
#include <optional>

namespace velmoran::web {

namespace {

// Nothing, or a figure that is not a number, is null, as the command line writes it.
Json Number(const std::optional<double>& value)
{
    // std::isfinite also sends NaN and the infinities to null, not only an absent value, so no
    // non-number ever reaches the JSON.
    return value && std::isfinite(*value) ? Json(*value) : Json(nullptr);
}
Json Interval(const std::optional<mMain::Interval>& interval)
{
    // Both bounds go through Number: an absent interval is null, and a present one with a
    // non-finite bound becomes a pair that holds a null.
    return interval ? Json::array({Number(interval->low), Number(interval->high)}) : Json(nullptr);
}
Json Mean(const std::optional<mMain::MeanEstimate>& estimate, const std::optional<double>& exact)
{
    Json mean;
    // Without an estimate both mean and ci95 are null while exact is still written, so an
    // unsimulated record keeps the same three keys.
    mean["mean"] = estimate ? Number(estimate->mean) : Json(nullptr);
    mean["ci95"] = estimate ? Interval(estimate->ci95) : Json(nullptr);
    mean["exact"] = Number(exact);
    return mean;
}
Json Share(const std::optional<double>& share, const std::optional<mMain::Interval>& ci95,
           const std::optional<double>& exact)
{
    Json figure;
    figure["share"] = Number(share);
    figure["ci95"] = Interval(ci95);
    figure["exact"] = Number(exact);
    return figure;
}
const char* BonusName(mMain::DieBonus bonus)
{
    // Only None falls through on purpose, but the return after the switch also catches any value
    // outside the enum, so the name is never empty.
    switch (bonus) {
    case mMain::DieBonus::High: return "high";
    case mMain::DieBonus::All: return "all";
    case mMain::DieBonus::None: break;
    }
    return "none";
}
const char* TiesName(mMain::TieRule ties)
{
    switch (ties) {
    case mMain::TieRule::Defender: return "defender";
    case mMain::TieRule::Attacker: return "attacker";
    case mMain::TieRule::Nobody: break;
    }
    return "nobody";
}
const char* ChoiceName(mMain::DefenderChoice choice)
{
    // Any choice other than Best is written as most.
    return choice == mMain::DefenderChoice::Best ? "best" : "most";
}
// The dice and their rules, which every record states.
void AddDice(Json& object, const mMain::RunSettings& dice)
{
    object["attacker_dice"] = dice.lngAttackerDice;
    object["defender_dice"] = dice.lngDefenderDice;
    object["defender_advantage"] = dice.blnDefAdvantage();
    object["attacker_faces"] = dice.attackerFaces;
    object["defender_faces"] = dice.defenderFaces;
    object["attacker_bonus"] = BonusName(dice.attackerBonus);
    object["defender_bonus"] = BonusName(dice.defenderBonus);
    object["ties"] = TiesName(dice.ties);
    object["defender_choice"] = ChoiceName(dice.defenderChoice);
}
// The chance to win with at least so many left, for the armies left of each winning end listed,
// in the ends' order, as the command line lists them.
Json AtLeast(const std::vector<cli::AtLeastShare>& atLeast, const std::vector<std::int32_t>& listedWins)
{
    Json list = Json::array();
    for (const std::int32_t left : listedWins) {
        // listedWins holds counts of armies left, and atLeast keeps 1 left at index 0, so a left
        // of 3 reads atLeast[2]. A count below 1 or past the list's end is skipped, so the array
        // can be shorter than listedWins.
        if (left < 1 || static_cast<std::size_t>(left) > atLeast.size())
            continue;
        const cli::AtLeastShare& k = atLeast[static_cast<std::size_t>(left) - 1];
        list.push_back({{"attacker_left", k.attackerLeft}, {"share", Number(k.share)}, {"exact", Number(k.exact)}});
    }
    return list;
}
void AddGoal(Json& object, const cli::GoalFigures& goal)
{
    object["goal"] = Number(goal.goal);
    object["exact_with_one_fewer"] = Number(goal.withOneFewer);
}
Json Territories(const std::vector<std::int32_t>& armies)
{
    Json list = Json::array();
    for (const std::int32_t a : armies)
        list.push_back(a);
    return list;
}

}  // namespace

Json RecordJson(const cli::BattleRecord& r)
{
    // Zero iterations means a record of exact figures only: the loss tallies and per-throw
    // estimates below are then null rather than zero.
    const bool simulated = r.tallies.lngIterations > 0;
    Json o;
    AddDice(o, r.settings);
    o["iterations"] = r.tallies.lngIterations;
    o["seed"] = r.seed;
    o["partial"] = r.partial;
    o["attacker_losses"] = simulated ? Json(r.tallies.lngAttackerLosses) : Json(nullptr);
    o["defender_losses"] = simulated ? Json(r.tallies.lngDefenderLosses) : Json(nullptr);
    o["a_per_d"] = Number(r.statistics.attackerPerDefender);
    o["d_per_a"] = Number(r.statistics.defenderPerAttacker);
    o["a_per_d_95"] = Interval(r.statistics.attackerPerDefender95);
    o["d_per_a_95"] = Interval(r.statistics.defenderPerAttacker95);
    o["exact_a_per_d"] = Number(r.exact.AttackerPerDefender());
    o["exact_d_per_a"] = Number(r.exact.DefenderPerAttacker());
    // The simulated estimate is passed only after a run, while the exact per-throw figure is
    // always written.
    const auto perThrow = [&](const mMain::MeanEstimate& estimate, double exact) {
        return Mean(simulated ? std::optional{estimate} : std::nullopt, exact);
    };
    o["attacker_losses_per_throw"] = perThrow(r.statistics.attackerPerThrow, r.exact.attackerLosses);
    o["defender_losses_per_throw"] = perThrow(r.statistics.defenderPerThrow, r.exact.defenderLosses);
    // The outcomes key is present only when cli::HasOutcomes allows it for these settings;
    // otherwise it is absent, not an empty array.
    if (cli::HasOutcomes(r.settings)) {
        Json outcomes = Json::array();
        for (const cli::OutcomeShare& outcome : cli::Outcomes(r))
            outcomes.push_back({{"attacker_losses", outcome.attackerLosses},
                                {"defender_losses", outcome.defenderLosses},
                                {"share", Number(outcome.share)},
                                {"ci95", Interval(outcome.ci95)},
                                {"exact", Number(outcome.exact)}});
        o["outcomes"] = outcomes;
    }
    return o;
}

Json RecordJson(const cli::WholeBattleRecord& r)
{
    // Reads one figure from the exact BattleOdds through a pointer to member, or nothing when the
    // record has no exact odds; for example, exact(&mMain::BattleOdds::throws) gives
    // r.exact->throws.
    const auto exact = [&](double mMain::BattleOdds::*figure) {
        return r.exact ? std::optional{(*r.exact).*figure} : std::nullopt;
    };
    Json o;
    o["attacker_armies"] = r.settings.attackerArmies;
    o["defender_armies"] = r.settings.defenderArmies;
    AddDice(o, r.settings.dice);
    o["stop_at"] = r.settings.stopAt;
    // A whole battle's iterations are its battles counted.
    o["iterations"] = r.tallies.battles;
    o["seed"] = r.seed;
    o["partial"] = r.partial;
    o["attacker_wins"] = Share(r.statistics.attackerWins, r.statistics.attackerWins95, exact(&mMain::BattleOdds::attackerWins));
    o["attacker_left"] = Mean(r.statistics.attackerLeft, exact(&mMain::BattleOdds::attackerLeft));
    o["defender_left"] = Mean(r.statistics.defenderLeft, exact(&mMain::BattleOdds::defenderLeft));
    o["throws"] = Mean(r.statistics.throws, exact(&mMain::BattleOdds::throws));
    // ends and at_least appear only when the record lists ends. An end with no defenders left is a
    // win, and its attackerLeft is collected so that at_least covers just the winning ends, in
    // their listed order.
    if (r.listsEnds) {
        Json ends = Json::array();
        std::vector<std::int32_t> wins;
        for (const cli::EndShare& end : r.ends) {
            if (end.defenderLeft == 0)
                wins.push_back(end.attackerLeft);
            ends.push_back({{"attacker_left", end.attackerLeft},
                            {"defender_left", end.defenderLeft},
                            {"share", Number(end.share)},
                            {"exact", Number(end.exact)}});
        }
        o["ends"] = ends;
        o["at_least"] = AtLeast(r.atLeast, wins);
    }
    // The goal keys are added only when the record holds a goal.
    if (r.goal)
        AddGoal(o, *r.goal);
    return o;
}

Json RecordJson(const cli::ChainRecord& r)
{
    const mMain::ChainStatistics& s = r.statistics;
    const auto exact = [&](double mMain::BattleOdds::*figure) {
        return r.exact ? std::optional{r.exact->odds.*figure} : std::nullopt;
    };
    Json conquered = Json::array();
    // There is one entry for each territory in the settings. A simulated share or interval missing
    // at index k becomes null, and when exact figures exist the exact share is read from
    // r.exact->conquered at the same k.
    for (std::size_t k = 0; k < r.settings.defenderArmies.size(); ++k)
        conquered.push_back(Share(k < s.conquered.size() ? std::optional{s.conquered[k]} : std::nullopt,
                                  k < s.conquered95.size() ? std::optional{s.conquered95[k]} : std::nullopt,
                                  r.exact ? std::optional{r.exact->conquered[k]} : std::nullopt));
    Json ends = Json::array();
    std::vector<std::int32_t> wins;
    const auto all = static_cast<std::int32_t>(r.settings.defenderArmies.size());
    for (const cli::ChainEndShare& end : r.ends) {
        // A chain counts as won only when every territory is taken and the last is left empty.
        // With three territories, an end of (3, 5, 0) adds 5 to wins, while an end with 2
        // territories does not.
        if (end.territories == all && end.defenderLeft == 0)
            wins.push_back(end.attackerLeft);
        ends.push_back({{"territories", end.territories},
                        {"attacker_left", end.attackerLeft},
                        {"defender_left", end.defenderLeft},
                        {"share", Number(end.share)},
                        {"exact", Number(end.exact)}});
    }
    Json o;
    o["attacker_armies"] = r.settings.attackerArmies;
    o["defender_armies"] = Territories(r.settings.defenderArmies);
    AddDice(o, r.settings.dice);
    o["stop_at"] = r.settings.stopAt;
    o["leave"] = r.settings.leave;
    // A chain's iterations are the attacks through it.
    o["iterations"] = r.tallies.attacks;
    o["seed"] = r.seed;
    o["partial"] = r.partial;
    // Taking every territory is written under attacker_wins, the same key a whole battle uses,
    // paired with the exact odds' attackerWins.
    o["attacker_wins"] = Share(s.takesAll, s.takesAll95, exact(&mMain::BattleOdds::attackerWins));
    o["attacker_left"] = Mean(s.attackerLeft, exact(&mMain::BattleOdds::attackerLeft));
    o["defender_left"] = Mean(s.defenderLeft, exact(&mMain::BattleOdds::defenderLeft));
    o["throws"] = Mean(s.throws, exact(&mMain::BattleOdds::throws));
    o["territories"] = Mean(s.territories, r.exact ? std::optional{r.exact->territories} : std::nullopt);
    o["conquered"] = conquered;
    o["ends"] = ends;
    o["at_least"] = AtLeast(r.atLeast, wins);
    if (r.goal)
        AddGoal(o, *r.goal);
    return o;
}

Json RecordJson(const cli::GoalRecord& r)
{
    Json o;
    // The attacker's armies are the goal's answer, or null when there is no goal or it found no
    // number of armies.
    o["attacker_armies"] = r.goal && r.goal->armies ? Json(*r.goal->armies) : Json(nullptr);
    // A chain writes its list of defender counts; anything else writes only the first count, as a
    // single number.
    o["defender_armies"] = r.chain ? Territories(r.defenderArmies) : Json(r.defenderArmies.front());
    AddDice(o, r.dice);
    o["stop_at"] = r.stopAt;
    // leave is written only for chains.
    if (r.chain)
        o["leave"] = r.leave;
    // A goal record has only the exact chance, so share and ci95 here are always null.
    o["attacker_wins"] = Share(std::nullopt, std::nullopt, r.goal ? std::optional{r.goal->chance} : std::nullopt);
    if (r.goal)
        AddGoal(o, *r.goal);
    return o;
}

}  // namespace velmoran::web
