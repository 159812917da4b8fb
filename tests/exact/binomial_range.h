#pragma once

// Binomial bounds for coverage tests: how many of n runs may hold an exact value when each holds
// it with probability p.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace coverage {

// The range of counts of Bin(n, p) that leaves at most tail / 2 below it and at most tail / 2
// above it.
inline std::pair<int, int> CentralRange(int n, double p, double tail)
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

}  // namespace coverage
