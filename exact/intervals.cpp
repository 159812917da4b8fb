#include "intervals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace mMain {

bool Interval::Bounded() const { return std::isfinite(high); }

Interval WilsonInterval(std::int64_t successes, std::int64_t trials)
{
    if (trials < 1 || successes < 0 || successes > trials)
        throw std::invalid_argument("a share needs 0 <= successes <= trials and at least one trial");
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(successes) / n;
    const double z2 = kZ95 * kZ95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = kZ95 / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // At 0 or all successes the matching end is exactly 0 or 1; rounding must not move it.
    const double low = successes == 0 ? 0.0 : std::max(0.0, centre - half);
    const double high = successes == trials ? 1.0 : std::min(1.0, centre + half);
    return {low, high};
}

Interval FiellerInterval(const MeanPair& m)
{
    // The ratios R with (meanA - R meanB)^2 <= z^2 Var(meanA - R meanB), that is
    // qa R^2 - 2 qb R + qc <= 0.
    const double z2 = kZ95 * kZ95;
    const double qa = m.meanB * m.meanB - z2 * m.varianceB;
    const double qb = m.meanA * m.meanB - z2 * m.covariance;
    const double qc = m.meanA * m.meanA - z2 * m.varianceA;
    const double discriminant = qb * qb - qa * qc;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (qa > 0) {
        // meanB is told apart from 0: a closed interval around meanA / meanB.
        const double root = std::sqrt(std::max(0.0, discriminant));
        return {std::max(0.0, (qb - root) / qa), std::max(0.0, (qb + root) / qa)};
    }
    if (qa == 0 || discriminant < 0) {
        // Every ratio, or every one from a point on (a linear condition).
        if (qa == 0 && qb > 0)
            return {std::max(0.0, qc / (2 * qb)), kInfinity};
        return {0.0, kInfinity};
    }
    // Two rays, (-inf, t1] and [t2, inf): of the ratios not below 0 take the smallest range
    // that holds both, as one interval.
    const double root = std::sqrt(discriminant);
    const double t1 = (qb + root) / qa;  // qa < 0: the smaller root
    const double t2 = (qb - root) / qa;
    return {t1 >= 0 ? 0.0 : std::max(0.0, t2), kInfinity};
}

Interval WidenedMeanInterval(std::int64_t n, double mean, double centredSquares, double lowest, double highest)
{
    if (n < 2)
        throw std::invalid_argument("a mean's interval needs at least two values");
    const double count = static_cast<double>(n);
    const double reach = 2 + 2 * std::sqrt(std::max(0.0, centredSquares) / count);
    const double low = std::max(lowest, mean - reach);
    const double high = std::min(highest, mean + reach);
    const double w = kZ95 * kZ95 / 2;
    const double all = count + 2 * w;
    const double widened = (count * mean + w * (low + high)) / all;
    // The spread about the widened mean: the series' own, its shift, and the added values.
    const double squares = std::max(0.0, centredSquares) + count * (mean - widened) * (mean - widened) +
                           w * ((high - widened) * (high - widened) + (low - widened) * (low - widened));
    const double half = kZ95 * std::sqrt(squares) / all;
    return {std::max(lowest, std::min(mean, widened - half)), std::min(highest, std::max(mean, widened + half))};
}

}  // namespace mMain
