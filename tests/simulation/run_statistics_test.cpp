/*
 * Holds full runs of RunModel against exact statistics of fair six-sided dice. Enumerate walks
 * every throw of the dice to get the exact mean, variance and covariance of each side's losses per
 * iteration. ExpectFullRunMatches runs a model at its default limit behind a window that does
 * nothing, then requires both loss means and both loss ratios to fall within four standard errors.
 * The parameterised cases also pin the enumeration to known values. A final loop covers every
 * count from one to four dice a side, with and without advantage.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "run_model.h"

namespace {

using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;

// Exact moments of one iteration's losses, by enumerating every throw of fair dice.
struct LossMoments {
    // Means, variances and covariance of one iteration's losses; the ratio is attacker losses per
    // defender loss.
    double attacker = 0, defender = 0;                    // expected losses per iteration
    double attackerVar = 0, defenderVar = 0, covariance = 0;
    double Ratio() const { return attacker / defender; }
};

// Treats faces as an odometer of base-six digits, so it visits all 6^(attacker+defender) throws
// once; four against four is 6^8 = 1,679,616 throws. For one die each without advantage, 15 of the
// 36 throws cost each side and 6 ties cost nobody, giving 15/36 per side.
LossMoments Enumerate(const RunSettings& s)
{
    const int dice = s.lngAttackerDice + s.lngDefenderDice;
    std::vector<int> faces(static_cast<std::size_t>(dice), 1);
    double n = 0, a1 = 0, d1 = 0, a2 = 0, d2 = 0, ad = 0;
    for (;;) {
        std::vector<int> attack(faces.begin(), faces.begin() + s.lngAttackerDice);
        std::vector<int> defend(faces.begin() + s.lngAttackerDice, faces.end());
        std::sort(attack.begin(), attack.end(), std::greater<>());
        std::sort(defend.begin(), defend.end(), std::greater<>());
        double a = 0, d = 0;
        // Only as many pairs as the smaller side has dice are compared, highest against highest
        // after the descending sorts.
        for (std::size_t i = 0; i < std::min(attack.size(), defend.size()); ++i) {
            if (attack[i] > defend[i])
                ++d;
            else if (attack[i] < defend[i] || s.blnDefAdvantage)
                ++a;
        }
        // Running sums of the count, of each loss, of their squares and of their product feed the
        // moments below.
        n += 1, a1 += a, d1 += d, a2 += a * a, d2 += d * d, ad += a * d;

        // Sixes roll back to 1 and carry into the next die. Once every die has been a six, the
        // last throw has already been counted and the walk ends.
        std::size_t i = 0;
        while (i < faces.size() && faces[i] == 6)
            faces[i++] = 1;
        if (i == faces.size())
            break;
        ++faces[i];
    }
    LossMoments m;
    m.attacker = a1 / n;
    m.defender = d1 / n;
    // Each variance is E[x²] − E[x]² over the equally likely throws, and the covariance is E[ad] −
    // E[a]E[d].
    m.attackerVar = a2 / n - m.attacker * m.attacker;
    m.defenderVar = d2 / n - m.defender * m.defender;
    m.covariance = ad / n - m.attacker * m.defender;
    return m;
}

class NoWindow final : public mMain::RunView {
public:
    int doneNotices = 0;
    void YieldToEvents() override {}
    void ShowDone() override { ++doneNotices; }
    void ShowState() override {}
};

// A whole run against the exact expectations, within four standard errors.
void ExpectFullRunMatches(const RunSettings& settings, const LossMoments& exact, std::uint64_t seed)
{
    RandomSource random(seed);
    NoWindow window;
    RunModel model(settings, window, random);
    model.Start();
    ASSERT_EQ(window.doneNotices, 1);
    // The default limit must be 300000, the n every standard error below is built on.
    const double n = static_cast<double>(model.Tallies().lngIterations);
    ASSERT_EQ(n, 300000);

    const double attacker = static_cast<double>(model.Tallies().lngAttackerLosses) / n;
    const double defender = static_cast<double>(model.Tallies().lngDefenderLosses) / n;
    // Standard errors of the two means and, by the delta method, of their ratio.
    const double attackerSe = std::sqrt(exact.attackerVar / n);
    const double defenderSe = std::sqrt(exact.defenderVar / n);
    const double r = exact.Ratio();
    // By the delta method, Var(A/D) ≈ (VarA − 2r·Cov + r²·VarD) / (n·D²). The error of the inverse
    // ratio 1/r is this one divided by r².
    const double ratioSe =
        std::sqrt((exact.attackerVar - 2 * r * exact.covariance + r * r * exact.defenderVar) / n) / exact.defender;
    EXPECT_NEAR(attacker, exact.attacker, 4 * attackerSe);
    EXPECT_NEAR(defender, exact.defender, 4 * defenderSe);
    ASSERT_TRUE(model.AttackerPerDefender());
    EXPECT_NEAR(*model.AttackerPerDefender(), r, 4 * ratioSe);
    ASSERT_TRUE(model.DefenderPerAttacker());
    EXPECT_NEAR(*model.DefenderPerAttacker(), 1 / r, 4 * ratioSe / (r * r));
}

// Braced settings give attacker dice, defender dice and the advantage flag; the seed keeps each
// case's run reproducible.
struct Case {
    RunSettings settings;
    // What the enumeration must give (rounded): guards the test's own arithmetic.
    double attacker, defender, ratio;
    std::uint64_t seed;
};

class FullRun : public ::testing::TestWithParam<Case> {};

TEST_P(FullRun, MatchesExactExpectationsWithinFourStandardErrors)
{
    const Case& c = GetParam();
    const LossMoments exact = Enumerate(c.settings);
    ASSERT_NEAR(exact.attacker, c.attacker, 5e-7);
    ASSERT_NEAR(exact.defender, c.defender, 5e-7);
    ASSERT_NEAR(exact.Ratio(), c.ratio, 5e-7);
    ExpectFullRunMatches(c.settings, exact, c.seed);
}

// With advantage and one die each, the attacker also pays the 6 ties: 21/36 against 15/36, a ratio
// of 21/15 = 1.4.
INSTANTIATE_TEST_SUITE_P(
    FairDice, FullRun,
    ::testing::Values(Case{{1, 1, false}, 15.0 / 36, 15.0 / 36, 1.0, 101},
                      Case{{1, 1, true}, 21.0 / 36, 15.0 / 36, 1.4, 102},
                      Case{{3, 2, true}, 0.920910, 1.079090, 0.853414, 103},
                      Case{{3, 2, false}, 0.506559, 1.079090, 0.469432, 104}));

// Sixteen dice pairings times two advantage settings give 32 runs, seeded 201 through 232.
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
                ExpectFullRunMatches(settings, Enumerate(settings), ++seed);
            }
}

}  // namespace
