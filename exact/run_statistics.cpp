#include "run_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mMain {

namespace {

// Sums of products of deviations from the means of two sides' losses, sum (a - ma)(b - mb).
// Taken first about whole numbers near the means, in exact integer arithmetic, the large
// parts of the raw sums cancel before anything is rounded: a long run of large battles has
// raw sums far beyond what a double holds exactly, and spreads small beside them.
double CentredProducts(std::int64_t n, std::int64_t sumA, std::int64_t sumB, std::int64_t sumAB)
{
    // With a = qa + a' and b = qb + b', where qa = sumA / n rounded down and ra = sumA % n:
    // sum a'b' = sumAB - qa sumB - qb ra, and sum a' = ra, sum b' = rb.
    const std::int64_t qa = sumA / n;
    const std::int64_t ra = sumA % n;
    const std::int64_t qb = sumB / n;
    const std::int64_t rb = sumB % n;
    const std::int64_t aroundWhole = sumAB - qa * sumB - qb * ra;
    return static_cast<double>(aroundWhole) - static_cast<double>(ra) * (static_cast<double>(rb) / static_cast<double>(n));
}

// Losses per throw and ratios of losses are never negative, so neither is an interval's low
// end: on short runs the normal approximation would reach below 0.
Interval Around(double centre, double standardError)
{
    return {std::max(0.0, centre - kZ95 * standardError), centre + kZ95 * standardError};
}

MeanEstimate Mean(std::int64_t n, std::int64_t sum, std::int64_t squares)
{
    MeanEstimate estimate;
    if (n == 0)
        return estimate;
    estimate.mean = static_cast<double>(sum) / static_cast<double>(n);
    if (n >= 2) {
        const double variance = std::max(0.0, CentredProducts(n, sum, sum, squares)) / static_cast<double>(n - 1);
        estimate.ci95 = Around(estimate.mean, std::sqrt(variance / static_cast<double>(n)));
    }
    return estimate;
}

struct RatioEstimate {
    std::optional<double> ratio;
    std::optional<Interval> ci95;
};

// sum(a) / sum(b), and by the delta method its standard error: the spread of a - R b about 0
// (R the ratio), over the mean of b, over the square root of n.
RatioEstimate Ratio(std::int64_t n, std::int64_t sumA, std::int64_t sumB, double centredAA, double centredBB,
                    double centredAB)
{
    RatioEstimate estimate;
    if (sumB == 0)
        return estimate;
    const double r = static_cast<double>(sumA) / static_cast<double>(sumB);
    estimate.ratio = r;
    if (n >= 2) {
        const double variance = std::max(0.0, centredAA - 2 * r * centredAB + r * r * centredBB) / static_cast<double>(n - 1);
        const double meanB = static_cast<double>(sumB) / static_cast<double>(n);
        estimate.ci95 = Around(r, std::sqrt(variance / static_cast<double>(n)) / meanB);
    }
    return estimate;
}

}  // namespace

RunStatistics Summarise(const RunTallies& tallies)
{
    const std::int64_t n = tallies.lngIterations;
    const std::int64_t a = tallies.lngAttackerLosses;
    const std::int64_t d = tallies.lngDefenderLosses;
    RunStatistics statistics;
    statistics.attackerPerThrow = Mean(n, a, tallies.attackerSquares);
    statistics.defenderPerThrow = Mean(n, d, tallies.defenderSquares);
    if (n == 0)
        return statistics;

    const double aa = CentredProducts(n, a, a, tallies.attackerSquares);
    const double dd = CentredProducts(n, d, d, tallies.defenderSquares);
    const double ad = CentredProducts(n, a, d, tallies.lossProducts);
    const RatioEstimate attackerPerDefender = Ratio(n, a, d, aa, dd, ad);
    const RatioEstimate defenderPerAttacker = Ratio(n, d, a, dd, aa, ad);
    statistics.attackerPerDefender = attackerPerDefender.ratio;
    statistics.attackerPerDefender95 = attackerPerDefender.ci95;
    statistics.defenderPerAttacker = defenderPerAttacker.ratio;
    statistics.defenderPerAttacker95 = defenderPerAttacker.ci95;
    return statistics;
}

}  // namespace mMain
