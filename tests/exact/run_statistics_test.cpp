#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "binomial_range.h"
#include "house_rules.h"

#include "run_model.h"
#include "run_statistics.h"
#include "throw_enumeration.h"

namespace {

using coverage::CentralRange;
using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;
using mMain::TieRule;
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
    const mMain::RunStatistics summary = mMain::Summarise(settings, model.Tallies());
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
    *out << c.settings.lngAttackerDice << " against " << c.settings.lngDefenderDice << ", " << c.settings.ties;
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
    ::testing::Values(Case{{1, 1, TieRule::Nobody}, 15.0 / 36, 15.0 / 36, 1.0, 101},
                      Case{{1, 1, TieRule::Defender}, 21.0 / 36, 15.0 / 36, 1.4, 102},
                      Case{{3, 2, TieRule::Defender}, 0.920910, 1.079090, 0.853414, 103},
                      Case{{3, 2, TieRule::Nobody}, 0.506559, 1.079090, 0.469432, 104}));

TEST(FullRuns, EveryBattleUpToFourDiceASideMatchesItsExactExpectations)
{
    // Battles of up to three dice a side run an iteration compiled for their counts; four
    // dice take the general one. Each is held against its own enumeration.
    std::uint64_t seed = 200;
    for (std::int32_t attackers = 1; attackers <= 4; ++attackers)
        for (std::int32_t defenders = 1; defenders <= 4; ++defenders)
            for (const TieRule ties : mMain::testing::kEveryTieRule) {
                const RunSettings settings{attackers, defenders, ties};
                SCOPED_TRACE(testing::Message() << attackers << " against " << defenders << ", " << ties);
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
const double kW = kZ * kZ / 2;  // the throws added at each end of the range

// A run's throws as weighted points (attacker losses, defender losses), with the widening
// throws added, and the moments of its means worked out plainly from them, in long double.
struct WeightedRun {
    using Points = std::vector<std::tuple<long double, long double, long double>>;  // a, d, weight
    Points points;

    WeightedRun(const std::vector<std::pair<std::int64_t, std::int64_t>>& throws, int pairs)
        : WeightedRun(Weighted(throws), pairs)
    {
    }
    // The widening throws lie a loss and two standard deviations beyond each side's mean,
    // within [0, pairs]: the attacker's high end with the defender's low one, and the reverse.
    WeightedRun(const Points& run, int pairs) : points(run)
    {
        const long double ma = Mean([](long double a, long double) { return a; });
        const long double md = Mean([](long double, long double d) { return d; });
        const auto reach = [&](long double variance) { return 1 + 2 * std::sqrt(variance); };
        const long double ra = reach(Mean([&](long double a, long double) { return (a - ma) * (a - ma); }));
        const long double rd = reach(Mean([&](long double, long double d) { return (d - md) * (d - md); }));
        const auto low = [](long double x) { return std::max<long double>(0, x); };
        const auto high = [&](long double x) { return std::min<long double>(pairs, x); };
        points.emplace_back(high(ma + ra), low(md - rd), kW);
        points.emplace_back(low(ma - ra), high(md + rd), kW);
    }
    static Points Weighted(const std::vector<std::pair<std::int64_t, std::int64_t>>& throws)
    {
        Points points;
        for (const auto& [a, d] : throws)
            points.emplace_back(a, d, 1);
        return points;
    }
    long double Total() const
    {
        long double t = 0;
        for (const auto& p : points)
            t += std::get<2>(p);
        return t;
    }
    // The weighted mean of f over the points.
    template <typename F>
    long double Mean(F f) const
    {
        long double sum = 0;
        for (const auto& [a, d, w] : points)
            sum += w * f(a, d);
        return sum / Total();
    }
    mMain::MeanPair Moments() const
    {
        const long double ma = Mean([](long double a, long double) { return a; });
        const long double md = Mean([](long double, long double d) { return d; });
        const long double n = Total();
        return {static_cast<double>(ma), static_cast<double>(md),
                static_cast<double>(Mean([&](long double a, long double) { return (a - ma) * (a - ma); }) / n),
                static_cast<double>(Mean([&](long double, long double d) { return (d - md) * (d - md); }) / n),
                static_cast<double>(Mean([&](long double a, long double d) { return (a - ma) * (d - md); }) / n)};
    }
};

void ExpectInterval(const std::optional<mMain::Interval>& actual, double low, double high)
{
    ASSERT_TRUE(actual);
    EXPECT_NEAR(actual->low, low, 1e-12 * (1 + std::abs(low)));
    EXPECT_NEAR(actual->high, high, 1e-12 * (1 + std::abs(high)));
}

// The mean's interval: the widened mean plus or minus z standard errors, within [0, pairs].
void ExpectMeanInterval(const std::optional<mMain::Interval>& actual, double mean, double variance, int pairs)
{
    const double half = kZ * std::sqrt(variance);
    ExpectInterval(actual, std::max(0.0, mean - half), std::min<double>(pairs, mean + half));
}

// A ratio's interval: its finite ends solve (ma - R md)^2 = z^2 Var(ma - R md).
void ExpectFiellerEnds(const std::optional<mMain::Interval>& actual, const mMain::MeanPair& m)
{
    ASSERT_TRUE(actual);
    const auto excess = [&](double r) {
        return (m.meanA - r * m.meanB) * (m.meanA - r * m.meanB) -
               kZ * kZ * (m.varianceA - 2 * r * m.covariance + r * r * m.varianceB);
    };
    const double scale = m.meanA * m.meanA + kZ * kZ * m.varianceA;
    if (actual->low > 0) {
        EXPECT_NEAR(excess(actual->low), 0.0, 1e-12 * scale);
    }
    if (actual->Bounded()) {
        EXPECT_NEAR(excess(actual->high), 0.0, 1e-12 * scale);
    }
    EXPECT_LE(excess((actual->low + std::min(actual->high, 1e6)) / 2), 0.0);
}

TEST(Summarise, MatchesAHandComputedRun)
{
    const std::vector<std::pair<std::int64_t, std::int64_t>> throws{{2, 0}, {0, 2}, {1, 1}, {2, 0}, {0, 0}};
    const mMain::RunStatistics s = mMain::Summarise(RunSettings{2, 3, TieRule::Nobody}, TalliesOf(throws));
    const mMain::MeanPair m = WeightedRun(throws, 2).Moments();
    EXPECT_DOUBLE_EQ(s.attackerPerThrow.mean, 1.0);
    ExpectMeanInterval(s.attackerPerThrow.ci95, m.meanA, m.varianceA, 2);
    EXPECT_DOUBLE_EQ(s.defenderPerThrow.mean, 0.6);
    ExpectMeanInterval(s.defenderPerThrow.ci95, m.meanB, m.varianceB, 2);
    ASSERT_TRUE(s.attackerPerDefender && s.defenderPerAttacker);
    EXPECT_DOUBLE_EQ(*s.attackerPerDefender, 5.0 / 3);
    EXPECT_DOUBLE_EQ(*s.defenderPerAttacker, 0.6);
    ExpectFiellerEnds(s.attackerPerDefender95, m);
    ExpectFiellerEnds(s.defenderPerAttacker95, {m.meanB, m.meanA, m.varianceB, m.varianceA, m.covariance});
}

TEST(Summarise, LeavesOutWhatTooFewThrowsOrAZeroDivisorCannotGive)
{
    const mMain::RunStatistics none = mMain::Summarise(RunSettings{2, 2, TieRule::Nobody}, mMain::RunTallies{});
    EXPECT_EQ(none.attackerPerThrow.mean, 0.0);
    EXPECT_EQ(none.defenderPerThrow.mean, 0.0);
    EXPECT_FALSE(none.attackerPerThrow.ci95 || none.defenderPerThrow.ci95);
    EXPECT_FALSE(none.attackerPerDefender || none.defenderPerAttacker);
    EXPECT_FALSE(none.attackerPerDefender95 || none.defenderPerAttacker95);

    const mMain::RunStatistics one = mMain::Summarise(RunSettings{2, 2, TieRule::Nobody}, TalliesOf({{1, 1}}));
    EXPECT_EQ(one.attackerPerThrow.mean, 1.0);
    EXPECT_FALSE(one.attackerPerThrow.ci95 || one.defenderPerThrow.ci95);
    ASSERT_TRUE(one.attackerPerDefender && one.defenderPerAttacker);
    EXPECT_EQ(*one.attackerPerDefender, 1.0);
    EXPECT_FALSE(one.attackerPerDefender95 || one.defenderPerAttacker95);
}

TEST(Summarise, RunsInWhichNothingVariedStillGetIntervalsOfWidth)
{
    // Twenty throws of 1 against 6 dice in which the defender never lost: its losses per throw
    // are 0 in this run, but no run of 20 throws shows that they are, and the attacker's
    // losses per defender loss may be as large as any.
    const std::vector<std::pair<std::int64_t, std::int64_t>> throws(20, {1, 0});
    const mMain::RunStatistics s = mMain::Summarise(RunSettings{1, 6, TieRule::Nobody}, TalliesOf(throws));
    const mMain::MeanPair m = WeightedRun(throws, 1).Moments();
    ExpectMeanInterval(s.defenderPerThrow.ci95, m.meanB, m.varianceB, 1);
    EXPECT_EQ(s.defenderPerThrow.ci95->low, 0.0);
    EXPECT_GT(s.defenderPerThrow.ci95->high, 0.1);
    ExpectMeanInterval(s.attackerPerThrow.ci95, m.meanA, m.varianceA, 1);
    EXPECT_EQ(s.attackerPerThrow.ci95->high, 1.0);
    EXPECT_LT(s.attackerPerThrow.ci95->low, 0.9);

    EXPECT_FALSE(s.attackerPerDefender);
    ASSERT_TRUE(s.attackerPerDefender95);
    EXPECT_FALSE(s.attackerPerDefender95->Bounded());
    EXPECT_GT(s.attackerPerDefender95->low, 1.0);  // the attacker lost every throw
    ExpectFiellerEnds(s.attackerPerDefender95, m);
    ASSERT_TRUE(s.defenderPerAttacker);
    EXPECT_EQ(*s.defenderPerAttacker, 0.0);
    ASSERT_TRUE(s.defenderPerAttacker95);
    EXPECT_EQ(s.defenderPerAttacker95->low, 0.0);
    EXPECT_GT(s.defenderPerAttacker95->high, 0.1);
}

TEST(Summarise, KeepsATinySpreadBesideHugeSums)
{
    // A billion throws of 32767 against 100 losses, but one of 32766 against 101. The sums of
    // squares are near 10^18, beyond what a double holds exactly, while the spread about the
    // means is 1 - 1/n on each side and -(1 - 1/n) between them.
    const std::int64_t n = 1'000'000'000;
    mMain::RunTallies t;
    t.lngIterations = n;
    t.lngAttackerLosses = (n - 1) * 32767 + 32766;
    t.lngDefenderLosses = (n - 1) * 100 + 101;
    t.attackerSquares = (n - 1) * 32767 * 32767 + 32766 * 32766;
    t.defenderSquares = (n - 1) * 100 * 100 + 101 * 101;
    t.lossProducts = (n - 1) * 32767 * 100 + 32766 * 101;
    const mMain::RunStatistics s = mMain::Summarise(RunSettings{32767, 32767, TieRule::Nobody}, t);
    const mMain::MeanPair m = WeightedRun({{32766, 101, 1}, {32767, 100, n - 1}}, 32767).Moments();
    ExpectMeanInterval(s.attackerPerThrow.ci95, m.meanA, m.varianceA, 32767);
    ExpectMeanInterval(s.defenderPerThrow.ci95, m.meanB, m.varianceB, 32767);
    ExpectFiellerEnds(s.attackerPerDefender95, m);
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

    for (const TieRule ties : mMain::testing::kEveryTieRule) {
        const RunSettings settings{3, 2, ties};
        SCOPED_TRACE(testing::Message() << ties);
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
            const mMain::RunStatistics s = mMain::Summarise(settings, model.Tallies());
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

// How many of 400 seeded short runs hold the exact values in their intervals.
struct Coverage {
    int attackerMean = 0, defenderMean = 0, attackerPerDefender = 0, defenderPerAttacker = 0;
    std::map<std::pair<std::int64_t, std::int64_t>, int> outcomes;  // Wilson intervals of the shares
};

Coverage CoverageOfShortRuns(const RunSettings& settings, int throws, std::uint64_t firstSeed)
{
    const LossSums exact = enumeration::Enumerate(settings);
    const auto holds = [](const std::optional<mMain::Interval>& ci, double value) { return ci && ci->Holds(value); };
    Coverage c;
    for (int run = 0; run < 400; ++run) {
        RandomSource random(firstSeed + static_cast<std::uint64_t>(run));
        NoWindow window;
        RunModel model(settings, window, random, throws);
        for (int i = 0; i < throws; ++i)
            model.Iterate();
        const mMain::RunTallies& t = model.Tallies();
        const mMain::RunStatistics s = mMain::Summarise(settings, t);
        c.attackerMean += holds(s.attackerPerThrow.ci95, exact.AttackerMean());
        c.defenderMean += holds(s.defenderPerThrow.ci95, exact.DefenderMean());
        c.attackerPerDefender += holds(s.attackerPerDefender95, exact.AttackerPerDefender());
        c.defenderPerAttacker += holds(s.defenderPerAttacker95, exact.DefenderPerAttacker());
        for (const auto& [split, count] : exact.outcomes) {
            const auto [a, d] = split;
            const auto observed = t.outcomes[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)];
            c.outcomes[split] += mMain::WilsonInterval(observed, throws).Holds(exact.Outcome(a, d));
        }
    }
    return c;
}

struct CoverageCase {
    RunSettings settings;
    int throws;
    std::uint64_t firstSeed;
};

void PrintTo(const CoverageCase& c, std::ostream* out)
{
    *out << c.settings.lngAttackerDice << " against " << c.settings.lngDefenderDice << ", " << c.settings.ties << ", "
         << c.throws << " throws";
}

class ShortRuns : public ::testing::TestWithParam<CoverageCase> {};

// A true 95 % interval holds the exact value in at least 368 of 400 runs but with
// probability 1e-3 (the binomial's lower tail); more than 398 would make it needlessly wide.
TEST_P(ShortRuns, IntervalsHoldTheExactValuesNineteenTimesInTwenty)
{
    const CoverageCase& k = GetParam();
    const Coverage c = CoverageOfShortRuns(k.settings, k.throws, k.firstSeed);
    const auto expectSound = [](int held, const char* what) {
        EXPECT_TRUE(368 <= held && held <= 398) << what << ": " << held << " of 400";
    };
    expectSound(c.attackerMean, "attacker's losses per throw");
    expectSound(c.defenderMean, "defender's losses per throw");
    expectSound(c.attackerPerDefender, "attacker per defender");
    expectSound(c.defenderPerAttacker, "defender per attacker");
    // A share expected fewer than 5 times, or all but 5 times, in a run keeps a Wilson interval
    // that holds it more often than 95 % (it cannot be narrower than one throw's worth); only
    // the lower bound applies to it.
    const LossSums exact = enumeration::Enumerate(k.settings);
    for (const auto& [split, held] : c.outcomes) {
        const double p = exact.Outcome(split.first, split.second);
        SCOPED_TRACE(testing::Message() << "outcome " << split.first << ", " << split.second << " (share " << p << ")");
        if (k.throws * std::min(p, 1 - p) >= 5)
            expectSound(held, "share");
        else
            EXPECT_GE(held, 368) << "share: " << held << " of 400";
    }
}

INSTANTIATE_TEST_SUITE_P(FairDice, ShortRuns,
                         ::testing::Values(CoverageCase{{1, 6, TieRule::Nobody}, 20, 1'300'000},
                                           CoverageCase{{3, 2, TieRule::Defender}, 10, 2'300'000},
                                           CoverageCase{{2, 2, TieRule::Nobody}, 2000, 3'300'000}));

// A long run's intervals are as wide as the normal approximation's (the delta method's for the
// ratios), computed here from the run's own spread: the widening is for short runs only.
TEST(Summarise, LongRunsKeepTheNormalApproximationsWidth)
{
    std::uint64_t seed = 4'300'000;
    for (const RunSettings settings : {RunSettings{1, 6, TieRule::Nobody}, RunSettings{3, 2, TieRule::Defender},
                                       RunSettings{2, 2, TieRule::Nobody}, RunSettings{10, 10, TieRule::Nobody}}) {
        SCOPED_TRACE(testing::Message() << settings.lngAttackerDice << " against " << settings.lngDefenderDice);
        RandomSource random(++seed);
        NoWindow window;
        RunModel model(settings, window, random);
        model.Start();
        const mMain::RunTallies& t = model.Tallies();
        const mMain::RunStatistics s = mMain::Summarise(settings, t);
        const double n = static_cast<double>(t.lngIterations);
        const double ma = static_cast<double>(t.lngAttackerLosses) / n;
        const double md = static_cast<double>(t.lngDefenderLosses) / n;
        const double vaa = (static_cast<double>(t.attackerSquares) - n * ma * ma) / (n - 1);
        const double vdd = (static_cast<double>(t.defenderSquares) - n * md * md) / (n - 1);
        const double vad = (static_cast<double>(t.lossProducts) - n * ma * md) / (n - 1);
        const double r = ma / md;
        const auto width = [](const std::optional<mMain::Interval>& ci) { return ci->high - ci->low; };
        EXPECT_NEAR(width(s.attackerPerThrow.ci95) / (2 * kZ * std::sqrt(vaa / n)), 1.0, 0.01);
        EXPECT_NEAR(width(s.defenderPerThrow.ci95) / (2 * kZ * std::sqrt(vdd / n)), 1.0, 0.01);
        EXPECT_NEAR(width(s.attackerPerDefender95) / (2 * kZ * std::sqrt((vaa - 2 * r * vad + r * r * vdd) / n) / md),
                    1.0, 0.01);
        EXPECT_NEAR(width(s.defenderPerAttacker95) /
                        (2 * kZ * std::sqrt((vdd - 2 / r * vad + vaa / (r * r)) / n) / ma),
                    1.0, 0.01);
    }
}

TEST(Summarise, AHugeBattlesLongRunKeepsTheNormalApproximationsWidth)
{
    // 300000 throws of 32767 against 32767 dice, most pairs tied: about 220 losses a side per
    // throw, spread by 60, far from both 0 and the 32767 pairs. Widening throws at 0 and 32767
    // would make the intervals 1.7 times as wide.
    const std::int64_t n = 300000;
    mMain::RunTallies t;
    t.lngIterations = n;
    t.lngAttackerLosses = n * 220;
    t.lngDefenderLosses = n * 221;
    t.attackerSquares = n * (3600 + 220 * 220);
    t.defenderSquares = n * (3500 + 221 * 221);
    t.lossProducts = n * (-1000 + 220 * 221);
    const mMain::RunStatistics s = mMain::Summarise(RunSettings{32767, 32767, TieRule::Nobody}, t);
    const double r = 220.0 / 221;
    const auto width = [](const std::optional<mMain::Interval>& ci) { return ci->high - ci->low; };
    const double root = std::sqrt(static_cast<double>(n));
    EXPECT_NEAR(width(s.attackerPerThrow.ci95) / (2 * kZ * 60 / root), 1.0, 0.01);
    EXPECT_NEAR(width(s.defenderPerThrow.ci95) / (2 * kZ * std::sqrt(3500.0) / root), 1.0, 0.01);
    EXPECT_NEAR(width(s.attackerPerDefender95) / (2 * kZ * std::sqrt(3600 + 2 * r * 1000 + r * r * 3500) / root / 221),
                1.0, 0.01);
    // Nor do they move the centre: the mean stays in the middle of its interval.
    EXPECT_NEAR((s.attackerPerThrow.ci95->low + s.attackerPerThrow.ci95->high) / 2, 220.0, 0.01 * width(s.attackerPerThrow.ci95));
}

}  // namespace
