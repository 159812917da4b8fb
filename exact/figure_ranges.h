#pragma once

// A figure summed from many rounded terms may stray past its bounds by that rounding (a chance
// of 1.0000000000000002, 1000.00000005 territories of 1000). Each is brought back within its
// range where the core makes it, so that no front end ever shows one outside it.

#include <algorithm>

namespace mMain {

inline double AsChance(double p) { return std::clamp(p, 0.0, 1.0); }

// A count's expectation: within the least and the most it can be.
inline double Between(double x, double least, double most) { return std::clamp(x, least, most); }

}  // namespace mMain
