#pragma once

// Numbers of about 32 significant digits, each the unevaluated sum of two doubles, for the few
// values whose rounding a long computation multiplies many times over. Plain double arithmetic
// (no fused multiply-add, no long double), so that they are as fast and as exact on every
// machine and in the browser.

#include <cmath>
#include <cstddef>
#include <numbers>

namespace mMain {

struct Wide {
    double hi = 0;
    double lo = 0;

    Wide() = default;
    Wide(double x) : hi(x) {}  // NOLINT(google-explicit-constructor): a double is a wide number
    Wide(double h, double l) : hi(h), lo(l) {}
};

namespace wide {

// a + b exactly, as a sum and its rounding error; Fast where |a| >= |b|.
inline Wide TwoSum(double a, double b)
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}
inline Wide FastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly, by halves of 26 bits each (Dekker): the values here are far from overflow.
inline Wide TwoProduct(double a, double b)
{
    constexpr double kSplitter = 134217729.0;  // 2^27 + 1
    const double p = a * b;
    const double ta = kSplitter * a;
    const double ah = ta - (ta - a);
    const double al = a - ah;
    const double tb = kSplitter * b;
    const double bh = tb - (tb - b);
    const double bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace wide

inline Wide operator+(Wide a, Wide b)
{
    Wide s = wide::TwoSum(a.hi, b.hi);
    const Wide t = wide::TwoSum(a.lo, b.lo);
    s = wide::FastTwoSum(s.hi, s.lo + t.hi);
    return wide::FastTwoSum(s.hi, s.lo + t.lo);
}
inline Wide operator-(Wide a) { return {-a.hi, -a.lo}; }
inline Wide operator-(Wide a, Wide b) { return a + -b; }
inline Wide operator*(Wide a, Wide b)
{
    const Wide p = wide::TwoProduct(a.hi, b.hi);
    return wide::FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
inline Wide operator/(Wide a, Wide b)
{
    // Long division, a digit of 53 bits at a time.
    const double q1 = a.hi / b.hi;
    Wide r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    return wide::FastTwoSum(q1, q2) + r.hi / b.hi;
}

// Complex numbers of wide parts.
struct WideComplex {
    Wide re;
    Wide im;

    WideComplex() = default;
    WideComplex(double x) : re(x) {}  // NOLINT(google-explicit-constructor)
    WideComplex(Wide r, Wide i) : re(r), im(i) {}
};

inline WideComplex operator+(const WideComplex& a, const WideComplex& b) { return {a.re + b.re, a.im + b.im}; }
inline WideComplex operator-(const WideComplex& a, const WideComplex& b) { return {a.re - b.re, a.im - b.im}; }
inline WideComplex operator*(const WideComplex& a, const WideComplex& b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline WideComplex operator/(const WideComplex& a, const WideComplex& b)
{
    const Wide size = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / size, (a.im * b.re - a.re * b.im) / size};
}
inline WideComplex& operator+=(WideComplex& a, const WideComplex& b) { return a = a + b; }
inline WideComplex& operator*=(WideComplex& a, const WideComplex& b) { return a = a * b; }

// e^(-2 pi i k / n) for a power of two n: a quarter turn exactly, then the rest of the angle
// (at most an eighth of a turn) by its power series.
inline WideComplex UnitRoot(std::size_t k, std::size_t n)
{
    k %= n;
    const std::size_t turns = n >= 8 ? (k + n / 8) / (n / 4) : 0;  // quarter turns, 0 to 4
    const std::size_t quarter = turns % 4;
    const double rest = static_cast<double>(k) - static_cast<double>(turns * (n / 4));  // exact
    const Wide twoPi{2 * std::numbers::pi, 2 * 1.2246467991473532e-16};
    const Wide angle = twoPi * Wide(rest / static_cast<double>(n));  // n a power of two: exact
    const Wide square = angle * angle;
    Wide cosine = 1.0;
    Wide sine = angle;
    Wide termCos = 1.0;
    Wide termSin = angle;
    for (int m = 1; m <= 16; ++m) {
        termCos = -termCos * square / Wide(static_cast<double>((2 * m - 1) * (2 * m)));
        termSin = -termSin * square / Wide(static_cast<double>((2 * m) * (2 * m + 1)));
        cosine = cosine + termCos;
        sine = sine + termSin;
    }
    // e^(-i angle), turned a quarter of the way clockwise `quarter` times.
    const WideComplex near{cosine, -sine};
    switch (quarter) {
    case 1:
        return {near.im, -near.re};
    case 2:
        return {-near.re, -near.im};
    case 3:
        return {-near.im, near.re};
    default:
        return near;
    }
}

}  // namespace mMain
