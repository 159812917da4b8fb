// Simulated attacks on trees that follow the exact plan: their shares lie within five standard
// errors of the exact figures, with a fixed seed.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tree_odds.h"
#include "tree_run.h"

namespace {

struct RunCase {
    const char* tree;
    int armies;
    mMain::TieRule ties;
    int leave;
};

TEST(TreeRun, SharesWithinFiveStandardErrorsOfTheExactFigures)
{
    const RunCase cases[] = {
        {"3(2+2)+4", 12, mMain::TieRule::Defender, 1},
        {"5,3(2+1)+4", 25, mMain::TieRule::Nobody, 2},
        {"8d3h(2)+3a", 20, mMain::TieRule::Attacker, 1},
    };
    // With 40000 attacks, a share of 0.5 has a standard error of sqrt(0.25 / 40000) = 0.0025, so
    // it may stray 0.0125 from the exact figure.
    constexpr int kAttacks = 40000;
    for (const RunCase& c : cases) {
        const mMain::TreeSettings settings{{3, 2, c.ties}, c.armies, mMain::ReadTree(c.tree).tree, c.leave, 0};
        const auto exact = mMain::ExactTreeOdds(settings);
        ASSERT_TRUE(exact) << c.tree;
        // The fixed seed gives each case the same series on every run, so a pass or a failure
        // repeats.
        mMain::RandomSource random(20261214);
        mMain::TreeRun run(settings, *exact->plan, random);
        for (int k = 0; k < kAttacks; ++k)
            run.Fight();
        const mMain::TreeTallies& tallies = run.Tallies();
        ASSERT_EQ(tallies.attacks, kAttacks);
        const auto within = [&](std::int64_t count, double p, const std::string& what) {
            // Binomial standard error of a share; it is zero where the exact share is 0 or 1, and
            // the added 1e-12 then leaves room only for rounding.
            const double error = std::sqrt(p * (1 - p) / kAttacks);
            EXPECT_NEAR(static_cast<double>(count) / kAttacks, p, 5 * error + 1e-12) << c.tree << ' ' << what;
        };
        within(tallies.allTaken, exact->attackerWins, "all");
        for (std::size_t t = 0; t < exact->territories.size(); ++t)
            within(tallies.taken[t], exact->territories[t].taken, "territory " + std::to_string(t));
        const auto meanWithin = [&](std::int64_t sum, mMain::WideSum squares, double mean, const std::string& what) {
            const double sample = static_cast<double>(sum) / kAttacks;
            // The sample variance is the mean of the squares less the squared mean, and dividing
            // it by the count gives the variance of the mean itself.
            const double error = std::sqrt((static_cast<double>(squares) / kAttacks - sample * sample) / kAttacks);
            EXPECT_NEAR(sample, mean, 5 * error + 1e-12) << c.tree << ' ' << what;
        };
        meanWithin(tallies.throws, tallies.throwsSquares, exact->throws, "throws");
        meanWithin(tallies.attackerLeft, tallies.attackerLeftSquares, exact->attackerLeft, "left");
    }
}

TEST(TreeRun, ASeedRepeatsItsSeries)
{
    const mMain::TreeSettings settings{{3, 2, mMain::TieRule::Defender}, 12, mMain::ReadTree("3(2+2)+4").tree, 1, 0};
    const auto exact = mMain::ExactTreeOdds(settings);
    // Two sources with one seed, each driving its own run over the same plan, must give equal
    // results attack by attack.
    mMain::RandomSource first(7), second(7);
    mMain::TreeRun a(settings, *exact->plan, first), b(settings, *exact->plan, second);
    for (int k = 0; k < 1000; ++k)
        ASSERT_EQ(a.Fight(), b.Fight());
    // The tallies must agree as well as each Fight's result.
    EXPECT_EQ(a.Tallies().throws, b.Tallies().throws);
    EXPECT_EQ(a.Tallies().taken, b.Tallies().taken);
}

}  // namespace
