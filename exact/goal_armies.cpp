#include "goal_armies.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "battle_odds.h"
#include "goal_pass.h"
#include "goal_rows.h"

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

// About how far the pass has come: the states of a row grow as the square root of its armies,
// and the answer lies near the armies that lose as many as the defenders, on average.
class Progress {
public:
    Progress(const RunSettings& dice, std::int64_t defenders, std::int64_t more, const ExactWork& work) : work_(work)
    {
        const Step step = MakeStep({std::min(dice.lngAttackerDice, kMaxOutcomePairs),
                                    std::min(dice.lngDefenderDice, kMaxOutcomePairs), dice.blnDefAdvantage});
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

}  // namespace

std::optional<GoalAnswer> ArmiesForGoal(const ChainSettings& settings, double goal, const ExactWork& work,
                                        GoalWatch* watch)
{
    CheckGoal(goal);
    CheckGoalChain(settings);
    const std::int32_t limit = GoalArmiesLimit(settings.dice);
    const std::int32_t mostDefenders = *std::max_element(settings.defenderArmies.begin(), settings.defenderArmies.end());
    if (MostPairs(settings.dice, limit, mostDefenders) > kMaxOutcomePairs)
        return std::nullopt;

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
        const double chance = pass.Start().win;
        if (watch) {
            watch->armies = armies;
            watch->best = std::max(watch->best, chance);
        }
        if (chance >= goal || armies == limit) {
            work.Report(1);
            return GoalAnswer{chance >= goal ? std::optional<std::int32_t>(armies) : std::nullopt, chance, before};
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
    for (std::int32_t armies = stopAt + 1; armies <= limit && !open.empty(); ++armies) {
        progress.At(armies);
        pass.Advance();
        const BandRow& row = pass.Row(0);
        const auto answer = [&](std::int32_t d, double chance) {
            std::optional<double> before;
            if (armies > stopAt + 1)
                before = pass.Row(0, 1).At(d).win;
            settle(d, GoalAnswer{armies, chance, before});
        };
        // Below the row's band every chance is ~1, above it ~0; within it each is looked at.
        auto d = open.begin();
        while (d != open.end() && *d < row.low) {
            answer(*d, 1);
            d = open.erase(d);
        }
        while (d != open.end() && *d <= row.High()) {
            const double chance = row.At(*d).win;
            if (watch)
                best[static_cast<std::size_t>(*d - defenderLow)] =
                    std::max(best[static_cast<std::size_t>(*d - defenderLow)], chance);
            if (chance >= goal) {
                answer(*d, chance);
                d = open.erase(d);
            } else {
                ++d;
            }
        }
        if (armies == limit)
            for (const std::int32_t left : open)
                settle(left, GoalAnswer{std::nullopt, row.At(left).win, pass.Row(0, 1).At(left).win});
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
