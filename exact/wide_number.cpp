#include "wide_number.h"

#include <cmath>
#include <numbers>

namespace mMain {

namespace {

// a + b exactly, as a sum and its rounding error; Fast where |a| >= |b|.
Wide TwoSum(double a, double b)
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}
Wide FastTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b exactly, by halves of 26 bits each (Dekker): the values here are far from overflow.
Wide TwoProduct(double a, double b)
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

}  // namespace

Wide operator+(Wide a, Wide b)
{
    Wide s = TwoSum(a.hi, b.hi);
    const Wide t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}
Wide operator-(Wide a, Wide b) { return a + -b; }
Wide operator*(Wide a, Wide b)
{
    const Wide p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
Wide operator/(Wide a, Wide b)
{
    // Long division, a digit of 53 bits at a time.
    const double q1 = a.hi / b.hi;
    Wide r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    return FastTwoSum(q1, q2) + r.hi / b.hi;
}

WideComplex operator+(const WideComplex& a, const WideComplex& b) { return {a.re + b.re, a.im + b.im}; }
WideComplex operator-(const WideComplex& a, const WideComplex& b) { return {a.re - b.re, a.im - b.im}; }
WideComplex operator*(const WideComplex& a, const WideComplex& b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
WideComplex operator/(const WideComplex& a, const WideComplex& b)
{
    const Wide size = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / size, (a.im * b.re - a.re * b.im) / size};
}

// e^(-2 pi i k / n) for a power of two n: a quarter turn exactly, then the rest of the angle
// (at most an eighth of a turn) by its power series.
WideComplex UnitRoot(std::size_t k, std::size_t n)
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
