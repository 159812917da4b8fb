#pragma once

// Exact fractions for the tests' reference computations, checked for overflow.

#include <stdexcept>
#include <utility>

namespace fractions {

// Exact fractions in 128 bits, kept in lowest terms; any overflow fails the test that made it.
__extension__ using Whole = __int128;

struct Fraction {
    Whole num = 0;
    Whole den = 1;
};

inline void Check(bool overflowed)
{
    if (overflowed)
        throw std::overflow_error("a fraction outgrew 128 bits");
}

inline Whole Gcd(Whole a, Whole b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a < 0 ? -a : a;
}

inline Fraction Reduced(Whole num, Whole den)
{
    const Whole g = Gcd(num, den);
    return g == 0 ? Fraction{0, 1} : Fraction{num / g, den / g};
}

inline Whole Mul(Whole a, Whole b)
{
    Whole r = 0;
    Check(__builtin_mul_overflow(a, b, &r));
    return r;
}

inline Fraction operator*(Fraction x, Fraction y)
{
    // Cross-cancelled first, to stay small.
    const Whole g1 = Gcd(x.num, y.den);
    const Whole g2 = Gcd(y.num, x.den);
    const Whole a = g1 == 0 ? 1 : g1;
    const Whole b = g2 == 0 ? 1 : g2;
    return Reduced(Mul(x.num / a, y.num / b), Mul(x.den / b, y.den / a));
}

inline Fraction operator+(Fraction x, Fraction y)
{
    const Whole g = Gcd(x.den, y.den);
    Whole num = 0;
    const Whole left = Mul(x.num, y.den / g);
    const Whole right = Mul(y.num, x.den / g);
    Check(__builtin_add_overflow(left, right, &num));
    return Reduced(num, Mul(x.den, y.den / g));
}

inline double ToDouble(Fraction x) { return static_cast<double>(static_cast<long double>(x.num) / static_cast<long double>(x.den)); }

}  // namespace fractions
