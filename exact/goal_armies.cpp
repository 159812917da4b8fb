#include "goal_armies.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "attack_patterns.h"
#include "battle_odds.h"
#include "battle_steps.h"
#include "figure_ranges.h"
#include "goal_by_battles.h"
#include "goal_pass.h"
#include "goal_rows.h"
#include "throw_split.h"

namespace mMain {

namespace {

void CheckGoal(double goal)
{
    if (!(goal > 0 && goal < 1))
        throw std::invalid_argument("A goal must be a chance above 0 and below 1, not " + std::to_string(goal));
}

// Chances this close to 0 or 1 are taken as such (see ChainBackward). Far below the goal too,
// so that what is given up cannot carry a chance across it.
double Negligible(double goal) { return std::min(kNegligibleState, goal * 1e-24); }

// How far below its true value a chance the pass works out may lie, per army an attack can
// lose. Each chance is a mean of the chances one throw later, weighted by a step's n outcomes
// (MakeStep): the weights, each the nearest double of a count ratio divided by their sum and
// the likeliest taking up the rest, are off by at most (3n + 3) units of roundoff in all, and
// the n products summed round by n + 1 more; 2n + 4 epsilons (two units each) bound both with a
// margin for the sums the pass reorders. Where more throws than 128 bits count, the weights are
// good to about 13 digits: 1e-12 more. Each throw that changes something costs an army, so an
// attack passes through at most as many states as the attacker has above its stop and the
// defenders have in all, each adding its own error, and each chance taken as 0 or 1 within
// `negligible` of it adds that much too. Under the defender's best play a step's weights are
// sums over the attacker's patterns, each term good to a few units of roundoff: one epsilon
// more for each pattern and a few for the terms.
double ErrorPerArmy(const RunSettings& dice, std::int32_t mostDefenders, double negligible)
{
    RunSettings thrown = dice;  // the most dice a throw of the attack has
    thrown.lngDefenderDice = std::min(dice.lngDefenderDice, mostDefenders);
    const std::int32_t pairs = MostPairs(dice, kMaxArmies, mostDefenders);
    const double outcomes = (pairs + 1.0) * (pairs + 2.0) / 2 - 1;
    const double mixed =
        dice.defenderChoice == DefenderChoice::Best
            ? static_cast<double>(AttackPatterns::CountOf(dice.attackerFaces,
                                                          std::min(dice.lngAttackerDice, dice.lngDefenderDice)) +
                                  8) *
                  DBL_EPSILON
            : 0.0;
    return (2 * outcomes + 4) * DBL_EPSILON + (SplitIsNearest(thrown) ? 0.0 : 1e-12) + mixed + negligible;
}

// A chance that equals the goal within its own rounding error reaches it.
bool Reaches(double chance, double goal, double errorPerArmy, std::int64_t armiesInAll)
{
    return chance >= goal - errorPerArmy * static_cast<double>(armiesInAll);
}

// About how far the pass has come: the states of a row grow as the square root of its armies,
// and the answer lies near the armies that lose as many as the defenders, on average.
class Progress {
public:
    Progress(const RunSettings& dice, std::int64_t defenders, std::int64_t more, const ExactWork& work) : work_(work)
    {
        RunSettings thrown = dice;
        thrown.lngAttackerDice = std::min(dice.lngAttackerDice, kMaxOutcomePairs);
        thrown.lngDefenderDice = std::min(dice.lngDefenderDice, kMaxOutcomePairs);
        const Step step = MakeStep(thrown);
        double attacker = 0;
        double defender = 0;
        for (const Outcome& o : step.outcomes) {
            attacker += o.probability * o.attackerLost;
            defender += o.probability * o.defenderLost;
        }
        expected_ = std::max(1.0, attacker / std::max(defender, 1e-9) * static_cast<double>(defenders) +
                                      static_cast<double>(more));
    }
    void At(std::int32_t armies)
    {
        if (armies % 64 != 0)
            return;
        work_.Check();
        work_.Report(std::min(0.99, std::pow(armies / expected_, 1.5)));
    }

private:
    const ExactWork& work_;
    double expected_ = 1;
};

// Below about so many attacker counts the walk through every one costs less than the half dozen
// battles of a search, each of which passes over its own states (they cost about the same
// between 5000 and 10000 armies: the goal benchmark's routes).
constexpr double kLongWalk = 8000;

// The answer from a handful of whole battles, where the route allows it, one territory is
// attacked, the defender throws its most dice and the chance grows with the armies (and, for
// the quickest route, where the walk would be long and the battles' throws can be jumped).
std::optional<GoalAnswer> ByBattles(const ChainSettings& settings, double goal, std::int32_t limit, double error,
                                    const ExactWork& work, GoalWatch* watch, GoalRoute route)
{
    const RunSettings& dice = settings.dice;
    if (route == GoalRoute::EveryCount || settings.defenderArmies.size() != 1 ||
        dice.defenderChoice != DefenderChoice::Most)
        return std::nullopt;
    const std::int32_t defenders = settings.defenderArmies.front();
    const bool quickest = route == GoalRoute::Quickest;
    if (quickest && GuessArmies(dice, defenders, settings.stopAt, goal) < kLongWalk)
        return std::nullopt;
    if (!ChanceGrowsWithArmies(dice, defenders, settings.stopAt, Negligible(goal),
                               error * (dice.lngAttackerDice + defenders)))
        return std::nullopt;
    const GoalReached reached = [&](double chance, std::int32_t armies) {
        return Reaches(chance, goal, error, std::int64_t{armies} + defenders);
    };
    return GoalByBattles(dice, defenders, settings.stopAt, limit, goal, reached, quickest, Negligible(goal), work,
                         watch);
}

}  // namespace

std::optional<GoalAnswer> ArmiesForGoal(const ChainSettings& settings, double goal, const ExactWork& work,
                                        GoalWatch* watch, GoalRoute route)
{
    CheckGoal(goal);
    CheckGoalChain(settings);
    const std::int32_t limit = GoalArmiesLimit(settings.dice);
    const std::int32_t mostDefenders = *std::max_element(settings.defenderArmies.begin(), settings.defenderArmies.end());
    if (MostPairs(settings.dice, limit, mostDefenders) > kMaxOutcomePairs)
        return std::nullopt;
    const double error = ErrorPerArmy(settings.dice, mostDefenders, Negligible(goal));
    if (auto answer = ByBattles(settings, goal, limit, error, work, watch, route))
        return answer;

    const std::int64_t territories = static_cast<std::int64_t>(settings.defenderArmies.size());
    Progress progress(settings.dice, settings.AllDefenders(), settings.stopAt + (territories - 1) * settings.leave,
                      work);
    GoalRows pass(settings.dice, settings.defenderArmies, settings.leave, settings.stopAt, Negligible(goal));
    // Every count in turn, from the fewest: the first to reach the goal is the answer, whatever
    // the counts above it do.
    std::optional<double> before;
    for (std::int32_t armies = settings.stopAt + 1; armies <= limit; ++armies) {
        progress.At(armies);
        pass.Advance();
        const double chance = AsChance(pass.Start().win);
        if (watch) {
            watch->armies = armies;
            watch->best = std::max(watch->best, chance);
        }
        const bool reached = Reaches(chance, goal, error, std::int64_t{armies} + settings.AllDefenders());
        if (reached || armies == limit) {
            work.Report(1);
            return GoalAnswer{reached ? std::optional<std::int32_t>(armies) : std::nullopt, chance, before};
        }
        before = chance;
    }
    return std::nullopt;  // not reached: the limit ends the loop
}

std::vector<std::optional<GoalAnswer>> ArmiesForGoalTable(const RunSettings& dice, std::int32_t defenderLow,
                                                          std::int32_t defenderHigh, std::int32_t stopAt, double goal,
                                                          const ExactWork& work, GoalWatch* watch)
{
    CheckGoal(goal);
    CheckDice(dice);
    CheckArmies("Defender", defenderLow);
    CheckArmies("Defender", defenderHigh);
    if (defenderLow > defenderHigh)
        throw std::invalid_argument("A range of armies must not end below its start");
    const std::int32_t limit = GoalArmiesLimit(dice);
    CheckStop(stopAt, limit);
    CheckGoalChain({dice, limit, {defenderHigh}, 1, stopAt});

    std::vector<std::optional<GoalAnswer>> table(static_cast<std::size_t>(defenderHigh - defenderLow + 1));
    const auto settle = [&](std::int32_t d, const std::optional<GoalAnswer>& answer) {
        table[static_cast<std::size_t>(d - defenderLow)] = answer;
        if (watch && watch->answered)
            watch->answered(d, answer);
    };
    // Beyond kMaxOutcomePairs pairs only the defender counts that keep every throw within it.
    std::int32_t highest = defenderHigh;
    if (MostPairs(dice, limit, defenderHigh) > kMaxOutcomePairs)
        highest = std::min(defenderHigh, kMaxOutcomePairs);
    for (std::int32_t d = std::max(highest + 1, defenderLow); d <= defenderHigh; ++d)
        settle(d, std::nullopt);
    if (highest < defenderLow)
        return table;

    std::set<std::int32_t> open;  // the defender counts no army count has reached the goal against yet
    for (std::int32_t d = defenderLow; d <= highest; ++d)
        open.insert(open.end(), d);
    std::vector<double> best;  // by open defender count, from defenderLow on
    if (watch)
        best.resize(static_cast<std::size_t>(highest - defenderLow + 1), 0.0);
    Progress progress(dice, highest, stopAt, work);
    GoalRows pass(dice, {highest}, 1, stopAt, Negligible(goal));
    const double error = ErrorPerArmy(dice, highest, Negligible(goal));
    for (std::int32_t armies = stopAt + 1; armies <= limit && !open.empty(); ++armies) {
        progress.At(armies);
        pass.Advance();
        const BandRow& row = pass.Row(0);
        const auto answer = [&](std::int32_t d, double chance) {
            std::optional<double> before;
            if (armies > stopAt + 1)
                before = AsChance(pass.Row(0, 1).At(d).win);
            settle(d, GoalAnswer{armies, chance, before});
        };
        // Below the row's band every chance is ~1, above it ~0; within it each is looked at.
        auto d = open.begin();
        while (d != open.end() && *d < row.low) {
            answer(*d, 1);
            d = open.erase(d);
        }
        // Reaches for every defender count of the row, its attacker's part of the error taken once.
        const double rowGoal = goal - error * armies;
        while (d != open.end() && *d <= row.High()) {
            const double chance = row.At(*d).win;
            if (watch)
                best[static_cast<std::size_t>(*d - defenderLow)] =
                    std::max(best[static_cast<std::size_t>(*d - defenderLow)], AsChance(chance));
            if (chance >= rowGoal - error * *d) {
                answer(*d, AsChance(chance));
                d = open.erase(d);
            } else {
                ++d;
            }
        }
        if (armies == limit)
            for (const std::int32_t left : open)
                settle(left, GoalAnswer{std::nullopt, AsChance(row.At(left).win), AsChance(pass.Row(0, 1).At(left).win)});
        if (watch) {
            watch->armies = armies;
            watch->defenders = open.empty() ? 0 : *open.begin();
            watch->best = open.empty() ? 0 : best[static_cast<std::size_t>(*open.begin() - defenderLow)];
        }
    }
    work.Report(1);
    return table;
}

}  // namespace mMain
