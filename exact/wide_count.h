#pragma once

#include <cstdint>
#include <optional>

namespace mMain {

// Whole-number counts of throws: 6^49 throws of 49 dice still fit (a GCC and Clang type).
__extension__ typedef unsigned __int128 WideCount;

// The double nearest numerator / denominator (a tie to the even one), for a denominator above
// 0: the quotient is worked out bit by bit in whole numbers and rounded once.
double NearestDouble(WideCount numerator, WideCount denominator);

// a * b, or nothing when it would not fit.
std::optional<WideCount> WideProduct(WideCount a, WideCount b);
// base^exponent, or nothing when it would not fit.
std::optional<WideCount> WidePower(std::int64_t base, std::int64_t exponent);

}  // namespace mMain
