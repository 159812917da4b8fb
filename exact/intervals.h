#pragma once

#include <cstdint>

namespace mMain {

// A two-sided 95 % confidence interval. Its high end is +infinity where the data bound it on
// one side only (a ratio whose divisor may still be 0).
struct Interval {
    double low = 0;
    double high = 0;

    bool Bounded() const;
    bool Holds(double value) const { return low <= value && value <= high; }
};

// The normal quantile of 0.975.
inline constexpr double kZ95 = 1.959963984540054;

// The Wilson score interval for a share: successes out of trials (trials >= 1). Unlike the
// normal approximation it never leaves [0, 1] and keeps its width when nothing or everything
// succeeded.
Interval WilsonInterval(std::int64_t successes, std::int64_t trials);

// Two quantities' sample means and the (co)variances of those means.
struct MeanPair {
    double meanA = 0;
    double meanB = 0;
    double varianceA = 0;  // of meanA
    double varianceB = 0;  // of meanB
    double covariance = 0;
};

// The 95 % interval of the mean of n >= 2 values that each lie within [lowest, highest]
// (highest may be infinity), from the values' mean and their sum of squared deviations from
// it. Much as for losses per throw (see RunStatistics), z^2 / 2 more values are taken two whole
// units and two standard deviations above the mean and as many below, within the range: a
// series in which nothing varied still gets an interval as wide as its few values warrant, not
// a point, and a long series' interval hardly moves. (One unit, as for losses, held armies left
// in skewed series of a few battles only about 91 times in 100.) It never leaves the range nor
// the series' own mean.
Interval WidenedMeanInterval(std::int64_t n, double mean, double centredSquares, double lowest, double highest);

// Fieller's interval for the ratio meanA / meanB of two quantities that are never negative:
// every ratio R for which meanA - R meanB is within the normal quantile of 0 in standard
// errors. Where meanB cannot be told apart from 0 no ratio is too large, and the high end is
// +infinity; the low end is never below 0.
Interval FiellerInterval(const MeanPair& means);

}  // namespace mMain
