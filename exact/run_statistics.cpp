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

// Where the widening throws put one side's losses: a whole loss and two standard deviations
// beyond the run's mean on either side, within 0 and the pairs. A side whose losses took two
// neighbouring values (1 against any dice, or nothing varied) then gets those two, as Agresti
// and Coull widen a share; a large battle gets ends near its own spread, not at 0 and
// thousands, which would widen a long run's intervals for nothing.
struct Ends {
    double low;
    double high;
};
Ends WideningEnds(double mean, double centredSquares, std::int64_t n, std::int32_t pairs)
{
    const double reach = 1 + 2 * std::sqrt(std::max(0.0, centredSquares) / static_cast<double>(n));
    return {std::max(0.0, mean - reach), std::min(static_cast<double>(pairs), mean + reach)};
}

// The run widened by w = z^2 / 2 throws at the attacker's high end and the defender's low
// end, and w the other way round: its means, and the variances and covariance of those means.
MeanPair Widened(const RunTallies& t, std::int32_t pairs)
{
    const std::int64_t n = t.lngIterations;
    const double w = kZ95 * kZ95 / 2;
    const double all = static_cast<double>(n) + 2 * w;
    const double a = static_cast<double>(t.lngAttackerLosses) / static_cast<double>(n);
    const double d = static_cast<double>(t.lngDefenderLosses) / static_cast<double>(n);
    const double aa = CentredProducts(n, t.lngAttackerLosses, t.lngAttackerLosses, t.attackerSquares);
    const double dd = CentredProducts(n, t.lngDefenderLosses, t.lngDefenderLosses, t.defenderSquares);
    const double ad = CentredProducts(n, t.lngAttackerLosses, t.lngDefenderLosses, t.lossProducts);
    const Ends ea = WideningEnds(a, aa, n, pairs);
    const Ends ed = WideningEnds(d, dd, n, pairs);
    const double ma = (static_cast<double>(t.lngAttackerLosses) + w * (ea.low + ea.high)) / all;
    const double md = (static_cast<double>(t.lngDefenderLosses) + w * (ed.low + ed.high)) / all;
    // Sums of products about the widened means: the run's own about its means, its shift
    // between the two means, and the added throws.
    const auto about = [&](double centred, double x, double mx, double y, double my, Ends ex, Ends ey) {
        return centred + static_cast<double>(n) * (x - mx) * (y - my) +
               w * ((ex.high - mx) * (ey.low - my) + (ex.low - mx) * (ey.high - my));
    };
    const auto spread = [&](double centred, double x, double mx, Ends ex) {
        return centred + static_cast<double>(n) * (x - mx) * (x - mx) +
               w * ((ex.high - mx) * (ex.high - mx) + (ex.low - mx) * (ex.low - mx));
    };
    MeanPair widened;
    widened.meanA = ma;
    widened.meanB = md;
    // Each a variance of one throw's losses (over all the throws, as for a share), over the throws again.
    widened.varianceA = spread(aa, a, ma, ea) / all / all;
    widened.varianceB = spread(dd, d, md, ed) / all / all;
    widened.covariance = about(ad, a, ma, d, md, ea, ed) / all / all;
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
