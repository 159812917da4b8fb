#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "run_model.h"
#include "run_statistics.h"
#include "throw_enumeration.h"

namespace {

using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;
using enumeration::LossSums;

class NoWindow final : public mMain::RunView {
public:
    int doneNotices = 0;
    void YieldToEvents() override {}
    void ShowDone() override { ++doneNotices; }
    void ShowState() override {}
};

// A whole run against the exact expectations, within four standard errors.
void ExpectFullRunMatches(const RunSettings& settings, const LossSums& exact, std::uint64_t seed)
{
    RandomSource random(seed);
    NoWindow window;
    RunModel model(settings, window, random);
    model.Start();
    ASSERT_EQ(window.doneNotices, 1);
    const double n = static_cast<double>(model.Tallies().lngIterations);
    ASSERT_EQ(n, 300000);

    const double attacker = static_cast<double>(model.Tallies().lngAttackerLosses) / n;
    const double defender = static_cast<double>(model.Tallies().lngDefenderLosses) / n;
    // Standard errors of the two means and, by the delta method, of their ratio.
    const double attackerSe = std::sqrt(exact.AttackerVariance() / n);
    const double defenderSe = std::sqrt(exact.DefenderVariance() / n);
    const double r = exact.AttackerPerDefender();
    const double ratioSe =
        std::sqrt((exact.AttackerVariance() - 2 * r * exact.Covariance() + r * r * exact.DefenderVariance()) / n) /
        exact.DefenderMean();
    EXPECT_NEAR(attacker, exact.AttackerMean(), 4 * attackerSe);
    EXPECT_NEAR(defender, exact.DefenderMean(), 4 * defenderSe);
    ASSERT_TRUE(model.AttackerPerDefender());
    EXPECT_NEAR(*model.AttackerPerDefender(), r, 4 * ratioSe);
    ASSERT_TRUE(model.DefenderPerAttacker());
    EXPECT_NEAR(*model.DefenderPerAttacker(), 1 / r, 4 * ratioSe / (r * r));
    // The summary shows the same figures as the run itself.
    const mMain::RunStatistics summary = mMain::Summarise(model.Tallies());
    EXPECT_EQ(summary.attackerPerDefender, model.AttackerPerDefender());
    EXPECT_EQ(summary.defenderPerAttacker, model.DefenderPerAttacker());
}

struct Case {
    RunSettings settings;
    // What the enumeration must give (rounded): guards the test's own arithmetic.
    double attacker, defender, ratio;
    std::uint64_t seed;
};

// How a case shows in test names and messages; without it GoogleTest prints the raw bytes,
// padding included, and the names ctest lists would change from one build to the next.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.settings.lngAttackerDice << " against " << c.settings.lngDefenderDice
         << (c.settings.blnDefAdvantage ? " with" : " without") << " the advantage";
}

class FullRun : public ::testing::TestWithParam<Case> {};

TEST_P(FullRun, MatchesExactExpectationsWithinFourStandardErrors)
{
    const Case& c = GetParam();
    const LossSums exact = enumeration::Enumerate(c.settings);
    ASSERT_NEAR(exact.AttackerMean(), c.attacker, 5e-7);
    ASSERT_NEAR(exact.DefenderMean(), c.defender, 5e-7);
    ASSERT_NEAR(exact.AttackerPerDefender(), c.ratio, 5e-7);
    ExpectFullRunMatches(c.settings, exact, c.seed);
}

INSTANTIATE_TEST_SUITE_P(
    FairDice, FullRun,
    ::testing::Values(Case{{1, 1, false}, 15.0 / 36, 15.0 / 36, 1.0, 101},
                      Case{{1, 1, true}, 21.0 / 36, 15.0 / 36, 1.4, 102},
                      Case{{3, 2, true}, 0.920910, 1.079090, 0.853414, 103},
                      Case{{3, 2, false}, 0.506559, 1.079090, 0.469432, 104}));

TEST(FullRuns, EveryBattleUpToFourDiceASideMatchesItsExactExpectations)
{
    // Battles of up to three dice a side run an iteration compiled for their counts; four
    // dice take the general one. Each is held against its own enumeration.
    std::uint64_t seed = 200;
    for (std::int32_t attackers = 1; attackers <= 4; ++attackers)
        for (std::int32_t defenders = 1; defenders <= 4; ++defenders)
            for (const bool advantage : {false, true}) {
                const RunSettings settings{attackers, defenders, advantage};
                SCOPED_TRACE(testing::Message() << attackers << " against " << defenders << ", advantage "
                                                << advantage);
                ExpectFullRunMatches(settings, enumeration::Enumerate(settings), ++seed);
            }
}

// Tallies of a run whose throws cost these losses (attacker, defender), summed as a run sums them.
mMain::RunTallies TalliesOf(const std::vector<std::pair<std::int64_t, std::int64_t>>& throws)
{
    mMain::RunTallies t;
    for (const auto& [a, d] : throws) {
        ++t.lngIterations;
        t.lngAttackerLosses += a;
        t.lngDefenderLosses += d;
        t.attackerSquares += a * a;
        t.defenderSquares += d * d;
        t.lossProducts += a * d;
    }
    return t;
}

constexpr double kZ = 1.959963984540054;

void ExpectInterval(const std::optional<mMain::Interval>& actual, double centre, double halfWidth)
{
    ASSERT_TRUE(actual);
    const double slack = 1e-12 * (std::abs(centre) + halfWidth);
    EXPECT_NEAR(actual->low, std::max(0.0, centre - halfWidth), slack);
    EXPECT_NEAR(actual->high, centre + halfWidth, slack);
}

TEST(Summarise, MatchesAHandComputedRun)
{
    // Five throws: (2, 0), (0, 2), (1, 1), (2, 0), (0, 0).
    // Attacker: sum 5, mean 1, deviations 1, -1, 0, 1, -1, variance 4 / 4 = 1.
    // Defender: sum 3, mean 0.6, deviations -0.6, 1.4, 0.4, -0.6, -0.6, variance 3.2 / 4 = 0.8.
    // Covariance: (-0.6 - 1.4 + 0 - 0.6 + 0.6) / 4 = -0.5.
    const mMain::RunStatistics s = mMain::Summarise(TalliesOf({{2, 0}, {0, 2}, {1, 1}, {2, 0}, {0, 0}}));
    EXPECT_DOUBLE_EQ(s.attackerPerThrow.mean, 1.0);
    ExpectInterval(s.attackerPerThrow.ci95, 1.0, kZ * std::sqrt(1.0 / 5));
    EXPECT_DOUBLE_EQ(s.defenderPerThrow.mean, 0.6);
    ExpectInterval(s.defenderPerThrow.ci95, 0.6, kZ * std::sqrt(0.8 / 5));
    // 0.6 - 1.96 * 0.4 is below 0, and no run loses fewer than no dice.
    EXPECT_EQ(s.defenderPerThrow.ci95->low, 0.0);

    // Attacker per defender R = 5 / 3: the variance of a - R d is 1 + 2 R 0.5 + R^2 0.8 = 44 / 9,
    // and the standard error of R sqrt(44 / 9 / 5) over the defender's mean, 0.6.
    ASSERT_TRUE(s.attackerPerDefender);
    EXPECT_DOUBLE_EQ(*s.attackerPerDefender, 5.0 / 3);
    ExpectInterval(s.attackerPerDefender95, 5.0 / 3, kZ * std::sqrt(44.0 / 9 / 5) / 0.6);
    // Defender per attacker 0.6: the variance of d - 0.6 a is 0.8 + 1.2 * 0.5 + 0.36 * 1 = 1.76,
    // over the attacker's mean, 1.
    ASSERT_TRUE(s.defenderPerAttacker);
    EXPECT_DOUBLE_EQ(*s.defenderPerAttacker, 0.6);
    ExpectInterval(s.defenderPerAttacker95, 0.6, kZ * std::sqrt(1.76 / 5));
}

TEST(Summarise, LeavesOutWhatTooFewThrowsOrAZeroDivisorCannotGive)
{
    const mMain::RunStatistics none = mMain::Summarise(mMain::RunTallies{});
    EXPECT_EQ(none.attackerPerThrow.mean, 0.0);
    EXPECT_EQ(none.defenderPerThrow.mean, 0.0);
    EXPECT_FALSE(none.attackerPerThrow.ci95 || none.defenderPerThrow.ci95);
    EXPECT_FALSE(none.attackerPerDefender || none.defenderPerAttacker);
    EXPECT_FALSE(none.attackerPerDefender95 || none.defenderPerAttacker95);

    const mMain::RunStatistics one = mMain::Summarise(TalliesOf({{1, 1}}));
    EXPECT_EQ(one.attackerPerThrow.mean, 1.0);
    EXPECT_FALSE(one.attackerPerThrow.ci95 || one.defenderPerThrow.ci95);
    ASSERT_TRUE(one.attackerPerDefender && one.defenderPerAttacker);
    EXPECT_EQ(*one.attackerPerDefender, 1.0);
    EXPECT_FALSE(one.attackerPerDefender95 || one.defenderPerAttacker95);

    // The defender never lost: no attacker-per-defender figure, and a defender-per-attacker of
    // exactly 0 with nothing to spread it.
    const mMain::RunStatistics lopsided = mMain::Summarise(TalliesOf({{1, 0}, {2, 0}}));
    EXPECT_FALSE(lopsided.attackerPerDefender || lopsided.attackerPerDefender95);
    ASSERT_TRUE(lopsided.defenderPerAttacker);
    EXPECT_EQ(*lopsided.defenderPerAttacker, 0.0);
    ExpectInterval(lopsided.defenderPerAttacker95, 0.0, 0.0);
    ExpectInterval(lopsided.attackerPerThrow.ci95, 1.5, kZ * std::sqrt(0.5 / 2));
    ExpectInterval(lopsided.defenderPerThrow.ci95, 0.0, 0.0);
}

TEST(Summarise, KeepsATinySpreadBesideHugeSums)
{
    // A billion throws of 32767 against 100 losses, but one of 32766 against 101. The sums of
    // squares are near 10^18, beyond what a double holds exactly, while the spread about the
    // means is 1 - 1/n on each side and -(1 - 1/n) between them: each variance is exactly 1/n.
    const std::int64_t n = 1'000'000'000;
    mMain::RunTallies t;
    t.lngIterations = n;
    t.lngAttackerLosses = (n - 1) * 32767 + 32766;
    t.lngDefenderLosses = (n - 1) * 100 + 101;
    t.attackerSquares = (n - 1) * 32767 * 32767 + 32766 * 32766;
    t.defenderSquares = (n - 1) * 100 * 100 + 101 * 101;
    t.lossProducts = (n - 1) * 32767 * 100 + 32766 * 101;
    const mMain::RunStatistics s = mMain::Summarise(t);
    const double nd = static_cast<double>(n);
    ExpectInterval(s.attackerPerThrow.ci95, s.attackerPerThrow.mean, kZ / nd);
    ExpectInterval(s.defenderPerThrow.ci95, s.defenderPerThrow.mean, kZ / nd);
    // a - R d varies as (1 + R)^2 / n, so R's standard error is (1 + R) / n over the defender's mean.
    ASSERT_TRUE(s.attackerPerDefender);
    const double r = *s.attackerPerDefender;
    ExpectInterval(s.attackerPerDefender95, r, kZ * (1 + r) / nd / s.defenderPerThrow.mean);
}

// The range of counts of Bin(n, p) that leaves at most tail / 2 below it and at most tail / 2
// above it.
std::pair<int, int> CentralRange(int n, double p, double tail)
{
    std::vector<double> pmf(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k)
        pmf[static_cast<std::size_t>(k)] = std::exp(std::lgamma(n + 1.0) - std::lgamma(k + 1.0) -
                                                    std::lgamma(n - k + 1.0) + k * std::log(p) +
                                                    (n - k) * std::log1p(-p));
    // P(X < low) <= tail / 2 < P(X <= low), and likewise above high.
    int low = 0;
    double below = pmf[0];
    while (below <= tail / 2)
        below += pmf[static_cast<std::size_t>(++low)];
    int high = n;
    double above = pmf[static_cast<std::size_t>(n)];
    while (above <= tail / 2)
        above += pmf[static_cast<std::size_t>(--high)];
    return {low, high};
}

TEST(Summarise, IntervalsOfShortRunsHoldTheExactValuesAboutNineteenTimesInTwenty)
{
    constexpr int kRuns = 400;
    constexpr int kThrows = 2000;
    // The number of runs whose interval holds the exact value, were its coverage exactly 95 %,
    // lies outside this range with probability 1e-4.
    const auto [low, high] = CentralRange(kRuns, 0.95, 1e-4);
    ASSERT_LT(high - low, 40);  // guards the range itself: about 380 +- 4 standard deviations
    ASSERT_GT(high - low, 20);

    for (const bool advantage : {false, true}) {
        const RunSettings settings{3, 2, advantage};
        SCOPED_TRACE(testing::Message() << "advantage " << advantage);
        const LossSums exact = enumeration::Enumerate(settings);
        const auto holds = [](const std::optional<mMain::Interval>& ci, double value) {
            return ci && ci->low <= value && value <= ci->high;
        };
        // How many runs' intervals hold each exact value.
        int attacker = 0, defender = 0, attackerPerDefender = 0, defenderPerAttacker = 0;
        for (int run = 0; run < kRuns; ++run) {
            RandomSource random(static_cast<std::uint64_t>(9000 + run));
            NoWindow window;
            RunModel model(settings, window, random);
            for (int i = 0; i < kThrows; ++i)
                model.Iterate();
            const mMain::RunStatistics s = mMain::Summarise(model.Tallies());
            attacker += holds(s.attackerPerThrow.ci95, exact.AttackerMean());
            defender += holds(s.defenderPerThrow.ci95, exact.DefenderMean());
            attackerPerDefender += holds(s.attackerPerDefender95, exact.AttackerPerDefender());
            defenderPerAttacker += holds(s.defenderPerAttacker95, exact.DefenderPerAttacker());
        }
        EXPECT_TRUE(low <= attacker && attacker <= high) << "attacker's mean: " << attacker;
        EXPECT_TRUE(low <= defender && defender <= high) << "defender's mean: " << defender;
        EXPECT_TRUE(low <= attackerPerDefender && attackerPerDefender <= high)
            << "attacker per defender: " << attackerPerDefender;
        EXPECT_TRUE(low <= defenderPerAttacker && defenderPerAttacker <= high)
            << "defender per attacker: " << defenderPerAttacker;
    }
}

}  // namespace
