#include "goal_by_battles.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle_pass.h"
#include "battle_steps.h"
#include "compensated_sum.h"
#include "figure_ranges.h"
#include "goal_rows.h"
#include "throw_jump.h"

namespace mMain {

namespace {

double Normal(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The z with Normal(z) = p, for p above 0 and below 1 (by halving: a search needs it a few times).
double NormalQuantile(double p)
{
    double low = -40;
    double high = 40;
    for (int i = 0; i < 100; ++i) {
        const double mid = (low + high) / 2;
        (Normal(mid) < p ? low : high) = mid;
    }
    return (low + high) / 2;
}

// The attacker's armies lost while the defender loses all of its own: mean and spread.
LineOutlook LossOutlook(const RunSettings& dice, std::int32_t defenders)
{
    RunSettings thrown = dice;
    thrown.lngDefenderDice = std::min(dice.lngDefenderDice, defenders);
    return OutlookAt(MakeStep(thrown), JumpAxis::Defender, defenders);
}

// The chances of whole battles against one territory, each worked out once.
class Battles {
public:
    Battles(const RunSettings& dice, std::int32_t defenders, std::int32_t stopAt, const ExactWork& work)
        : dice_(dice), defenders_(defenders), stopAt_(stopAt), work_(work)
    {
    }

    // Nothing when `onlyJumped` and the battle's throws cannot be jumped over.
    std::optional<double> Chance(std::int32_t armies, bool onlyJumped = false)
    {
        if (const auto known = known_.find(armies); known != known_.end())
            return known->second;
        work_.Check();
        // A search takes about half a dozen battles: each takes a share of what is left.
        const double left = std::pow(1 - kShare, fought_);
        const PassShare share{1 - left, left * kShare};
        std::optional<PassEnds> ends;
        if (onlyJumped) {
            ends = JumpPass(dice_, stopAt_, armies, defenders_, work_, share);
            if (!ends)
                return std::nullopt;
        } else {
            ends = ForwardPass(dice_, stopAt_, armies, {1.0}, defenders_, work_, share);
        }
        ++fought_;
        CompensatedSum wins;
        for (const double p : ends->wins)
            wins.Add(p);
        const double chance = AsChance(wins.Value());
        known_[armies] = chance;
        work_.Report(1 - std::pow(1 - kShare, fought_));
        return chance;
    }
    void Know(std::int32_t armies, double chance) { known_[armies] = chance; }

private:
    static constexpr double kShare = 1.0 / 6;
    RunSettings dice_;
    std::int32_t defenders_;
    std::int32_t stopAt_;
    const ExactWork& work_;
    std::map<std::int32_t, double> known_;
    int fought_ = 0;
};

}  // namespace

double GuessArmies(const RunSettings& dice, std::int32_t defenders, std::int32_t stopAt, double goal)
{
    const LineOutlook outlook = LossOutlook(dice, defenders);
    if (!outlook.reached)
        return stopAt + 1;
    return stopAt + 1 + outlook.otherLost + NormalQuantile(goal) * outlook.spread;
}

bool ChanceGrowsWithArmies(const RunSettings& dice, std::int32_t defenders, std::int32_t stopAt, double negligible,
                           double slack)
{
    // Counts from the attacker's dice on throw them all; the pairs below are compared.
    const std::int32_t full = dice.lngAttackerDice;
    if (stopAt + 1 >= full)
        return true;
    GoalRows rows(dice, {defenders}, 1, stopAt, negligible);
    rows.Advance();
    for (std::int32_t armies = stopAt + 1; armies < full; ++armies) {
        rows.Advance();
        const BandRow& more = rows.Row(0);
        const BandRow& fewer = rows.Row(0, 1);
        const std::int32_t top = std::min(defenders, std::max(more.High(), fewer.High()));
        for (std::int32_t d = 1; d <= top; ++d)
            if (more.At(d).win < fewer.At(d).win - slack)
                return false;
    }
    return true;
}

std::optional<GoalAnswer> GoalByBattles(const RunSettings& dice, std::int32_t defenders, std::int32_t stopAt,
                                        std::int32_t limit, double goal, const GoalReached& reached, bool onlyJumped,
                                        double negligible, const ExactWork& work, GoalWatch* watch)
{
    Battles battles(dice, defenders, stopAt, work);
    const std::int32_t first = stopAt + 1;
    const LineOutlook outlook = LossOutlook(dice, defenders);
    const auto guess = static_cast<std::int32_t>(
        std::clamp(std::ceil(GuessArmies(dice, defenders, stopAt, goal)), double(first), double(limit)));
    // The watch keeps, as the walk does, the most armies known to fall short and their chance:
    // the answer lies beyond them.
    const auto reaches = [&](std::int32_t armies) {
        const double chance = *battles.Chance(armies);
        const bool yes = reached(chance, armies);
        if (watch && !yes && armies > watch->armies) {
            watch->armies = armies;
            watch->best = std::max(watch->best, chance);
        }
        return yes;
    };
    // The fewest armies first, as the walk's first step backward takes them, in an instant: a
    // search stopped at once still has something to tell.
    GoalRows fewest(dice, {defenders}, 1, stopAt, negligible);
    fewest.Advance();
    battles.Know(first, AsChance(fewest.Start().win));
    if (reaches(first)) {
        work.Report(1);
        return GoalAnswer{first, *battles.Chance(first), std::nullopt};
    }
    if (guess > first && !battles.Chance(guess, onlyJumped))
        return std::nullopt;

    // lower: the most armies known to fall short; upper: the fewest known to reach.
    std::int32_t lower = first;
    std::int32_t upper = 0;
    std::int64_t stride = std::max<std::int64_t>(1, std::llround(outlook.spread));
    if (reaches(guess)) {
        upper = guess;
        while (upper > first) {
            const auto armies = static_cast<std::int32_t>(std::max<std::int64_t>(first, upper - stride));
            if (!reaches(armies)) {
                lower = armies;
                break;
            }
            upper = armies;
            stride *= 2;
        }
    } else {
        lower = guess;
        while (upper == 0) {
            if (lower == limit) {
                const std::optional<double> before =
                    limit - 1 > stopAt ? battles.Chance(limit - 1) : std::nullopt;
                work.Report(1);
                return GoalAnswer{std::nullopt, *battles.Chance(limit), before};
            }
            const auto armies = static_cast<std::int32_t>(std::min<std::int64_t>(limit, lower + stride));
            if (reaches(armies))
                upper = armies;
            else
                lower = armies;
            stride *= 2;
        }
    }

    // Narrowed to neighbours: where the chances either side are told apart from 0 and 1, the
    // count where a normal curve through them crosses the goal; a step that did not halve the
    // range is followed by a halving.
    bool halve = false;
    while (upper - lower > 1) {
        std::int32_t armies = lower + (upper - lower) / 2;
        if (!halve) {
            const double low = *battles.Chance(lower);
            const double high = *battles.Chance(upper);
            if (low > 0 && high < 1 && high > low) {
                const double zLow = NormalQuantile(low);
                const double zHigh = NormalQuantile(high);
                const double at = lower + (upper - lower) * (NormalQuantile(goal) - zLow) / (zHigh - zLow);
                armies = static_cast<std::int32_t>(std::clamp(std::ceil(at), lower + 1.0, upper - 1.0));
            }
        }
        const std::int32_t width = upper - lower;
        (reaches(armies) ? upper : lower) = armies;
        halve = !halve && 2 * (upper - lower) > width;
    }

    // Settled: the answer reaches the goal and one army fewer does not (or is no battle).
    const std::optional<double> before = lower > stopAt ? battles.Chance(lower) : std::nullopt;
    work.Report(1);
    return GoalAnswer{upper, *battles.Chance(upper), before};
}

}  // namespace mMain
