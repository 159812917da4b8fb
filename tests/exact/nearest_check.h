#pragma once

// Whether a double is the one nearest a fraction of whole numbers, decided in whole numbers:
// d = M 2^E is nearest n / q when |n - M 2^E q| is at most half of 2^E q (a tie only with M even),
// or a quarter of it below a power of two, where the doubles under d lie twice as close.

#include <cmath>
#include <cstdint>

namespace nearest {

__extension__ typedef unsigned __int128 Whole;

// For fractions up to 2^40 in numerator and denominator and values from 2^-40 up: every shift
// below stays far inside 128 bits.
inline bool IsNearest(double d, std::uint64_t numerator, std::uint64_t denominator)
{
    if (numerator == 0)
        return d == 0.0;
    if (!(d > 0))
        return false;
    int e = 0;
    const double f = std::frexp(d, &e);  // d = f 2^e, 1/2 <= f < 1
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(f, 53));
    const int shift = 54 - e;  // 1 - E for d = mantissa 2^E
    if (shift < 0 || shift > 80)
        return false;
    const Whole scaled = static_cast<Whole>(numerator) << shift;  // n 2^(1 - E)
    const Whole middle = static_cast<Whole>(2 * mantissa) * denominator;
    const Whole off = scaled > middle ? scaled - middle : middle - scaled;
    if (mantissa == std::uint64_t{1} << 52 && scaled < middle)
        return 2 * off <= denominator;
    return off < denominator || (off == denominator && mantissa % 2 == 0);
}

}  // namespace nearest
