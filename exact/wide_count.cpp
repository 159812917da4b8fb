#include "wide_count.h"

#include <cmath>
#include <stdexcept>

namespace mMain {

double NearestDouble(WideCount numerator, WideCount denominator)
{
    if (denominator == 0)
        throw std::invalid_argument("a quotient of whole numbers needs a divisor above 0");
    if (numerator == 0)
        return 0.0;
    constexpr int kKept = 54;  // a double's 53 bits and the one below them
    const WideCount whole = numerator / denominator;
    WideCount rest = numerator % denominator;
    std::uint64_t bits = 0;  // the leading bits of the quotient, kKept of them once known
    int taken = 0;           // significant bits in `bits`
    int lowest = 0;          // the weight (a power of 2) of the last bit taken
    bool sticky = false;     // anything non-zero below the bits taken

    // The whole part first, from its highest bit down.
    int top = -1;
    for (WideCount w = whole; w != 0; w >>= 1)
        ++top;
    for (int b = top; b >= 0; --b) {
        const auto bit = static_cast<std::uint64_t>((whole >> b) & 1);
        if (taken == kKept) {
            sticky = sticky || bit != 0;
            continue;
        }
        bits = bits << 1 | bit;
        lowest = b;
        taken += bits != 0 ? 1 : 0;
    }
    // Then the fraction by long division. The rest stays below the divisor, so doubling it may
    // pass 2^128 only where it certainly exceeds the divisor, and the subtraction, taken modulo
    // 2^128, then still gives the true rest.
    while (taken < kKept) {
        const bool carry = (rest >> 127) != 0;
        rest <<= 1;
        const bool bit = carry || rest >= denominator;
        if (bit)
            rest -= denominator;
        bits = bits << 1 | (bit ? 1u : 0u);
        --lowest;
        taken += bits != 0 ? 1 : 0;
    }
    sticky = sticky || rest != 0;

    // Round to 53 bits, half to even.
    const bool half = (bits & 1) != 0;
    bits >>= 1;
    ++lowest;
    if (half && (sticky || (bits & 1) != 0))
        ++bits;
    return std::ldexp(static_cast<double>(bits), lowest);  // 2^53 after a carry is still exact
}

std::optional<WideCount> WideProduct(WideCount a, WideCount b)
{
    WideCount product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

std::optional<WideCount> WidePower(std::int64_t base, std::int64_t exponent)
{
    WideCount power = 1;
    for (std::int64_t i = 0; i < exponent; ++i) {
        const std::optional<WideCount> next = WideProduct(power, static_cast<WideCount>(base));
        if (!next)
            return std::nullopt;
        power = *next;
    }
    return power;
}

}  // namespace mMain
