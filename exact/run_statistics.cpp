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

// The run widened by w = z^2 / 2 throws at (pairs, 0) and w at (0, pairs): its means, and the
// variances and covariance of those means.
MeanPair Widened(const RunTallies& t, std::int32_t pairs)
{
    const std::int64_t n = t.lngIterations;
    const double w = kZ95 * kZ95 / 2;
    const double m = pairs;
    const double all = static_cast<double>(n) + 2 * w;
    const double a = static_cast<double>(t.lngAttackerLosses) / static_cast<double>(n);
    const double d = static_cast<double>(t.lngDefenderLosses) / static_cast<double>(n);
    const double ma = (static_cast<double>(t.lngAttackerLosses) + w * m) / all;
    const double md = (static_cast<double>(t.lngDefenderLosses) + w * m) / all;
    // Sums of products about the widened means: the run's own about its means, its shift
    // between the two means, and the added throws.
    const auto centred = [&](std::int64_t sumX, std::int64_t sumY, std::int64_t sumXY, double x, double mx, double y,
                             double my) {
        return CentredProducts(n, sumX, sumY, sumXY) + static_cast<double>(n) * (x - mx) * (y - my) +
               w * ((m - mx) * (0 - my) + (0 - mx) * (m - my));
    };
    MeanPair widened;
    widened.meanA = ma;
    widened.meanB = md;
    const auto spread = [&](std::int64_t sumX, std::int64_t sumSquares, double x, double mx) {
        return CentredProducts(n, sumX, sumX, sumSquares) + static_cast<double>(n) * (x - mx) * (x - mx) +
               w * ((m - mx) * (m - mx) + mx * mx);
    };
    // Each a variance of one throw's losses (over all the throws, as for a share), over the throws again.
    widened.varianceA = spread(t.lngAttackerLosses, t.attackerSquares, a, ma) / all / all;
    widened.varianceB = spread(t.lngDefenderLosses, t.defenderSquares, d, md) / all / all;
    widened.covariance = centred(t.lngAttackerLosses, t.lngDefenderLosses, t.lossProducts, a, ma, d, md) / all / all;
    return widened;
}

// The widened mean's normal interval, within the losses a throw can cost and never leaving
// out the run's own mean.
Interval AroundMean(double mean, double widenedMean, double variance, std::int32_t pairs)
{
    const double half = kZ95 * std::sqrt(std::max(0.0, variance));
    return {std::max(0.0, std::min(mean, widenedMean - half)),
            std::min(static_cast<double>(pairs), std::max(mean, widenedMean + half))};
}

// The ratio's Fieller interval, never leaving out the run's own ratio.
Interval AroundRatio(const std::optional<double>& ratio, const MeanPair& means)
{
    Interval interval = FiellerInterval(means);
    if (ratio) {
        interval.low = std::min(interval.low, *ratio);
        interval.high = std::max(interval.high, *ratio);
    }
    return interval;
}

std::optional<double> Ratio(std::int64_t dividend, std::int64_t divisor)
{
    if (divisor == 0)
        return std::nullopt;
    return static_cast<double>(dividend) / static_cast<double>(divisor);
}

MeanPair Swapped(const MeanPair& m) { return {m.meanB, m.meanA, m.varianceB, m.varianceA, m.covariance}; }

}  // namespace

RunStatistics Summarise(const RunSettings& settings, const RunTallies& tallies)
{
    const std::int64_t n = tallies.lngIterations;
    const std::int64_t a = tallies.lngAttackerLosses;
    const std::int64_t d = tallies.lngDefenderLosses;
    RunStatistics statistics;
    statistics.attackerPerDefender = Ratio(a, d);
    statistics.defenderPerAttacker = Ratio(d, a);
    if (n == 0)
        return statistics;
    statistics.attackerPerThrow.mean = static_cast<double>(a) / static_cast<double>(n);
    statistics.defenderPerThrow.mean = static_cast<double>(d) / static_cast<double>(n);
    if (n < 2)
        return statistics;

    const std::int32_t pairs = std::min(settings.lngAttackerDice, settings.lngDefenderDice);
    const MeanPair widened = Widened(tallies, pairs);
    statistics.attackerPerThrow.ci95 =
        AroundMean(statistics.attackerPerThrow.mean, widened.meanA, widened.varianceA, pairs);
    statistics.defenderPerThrow.ci95 =
        AroundMean(statistics.defenderPerThrow.mean, widened.meanB, widened.varianceB, pairs);
    statistics.attackerPerDefender95 = AroundRatio(statistics.attackerPerDefender, widened);
    statistics.defenderPerAttacker95 = AroundRatio(statistics.defenderPerAttacker, Swapped(widened));
    return statistics;
}

}  // namespace mMain
