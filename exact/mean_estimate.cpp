#include "mean_estimate.h"

namespace mMain {

namespace {

// sum (x - mean)^2 from n, sum x and sum x^2. About q = sum / n rounded down, in exact integer
// arithmetic, sum (x - q)^2 = sum x^2 - q (sum + r) with r = sum % n; the large parts cancel
// there before anything is rounded, and sum (x - mean)^2 = sum (x - q)^2 - r^2 / n.
double CentredSquares(std::int64_t n, std::int64_t sum, WideSum squares)
{
    const std::int64_t q = sum / n;
    const std::int64_t r = sum % n;
    const WideSum aroundWhole = squares - static_cast<WideSum>(q) * static_cast<WideSum>(sum + r);
    return static_cast<double>(aroundWhole) - static_cast<double>(r) * (static_cast<double>(r) / static_cast<double>(n));
}

}  // namespace

MeanEstimate SampleMean(std::int64_t n, std::int64_t sum, WideSum squares, double lowest, double highest)
{
    MeanEstimate estimate;
    estimate.mean = static_cast<double>(sum) / static_cast<double>(n);
    if (n >= 2)
        estimate.ci95 = WidenedMeanInterval(n, estimate.mean, CentredSquares(n, sum, squares), lowest, highest);
    return estimate;
}

}  // namespace mMain
