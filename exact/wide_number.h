#pragma once

// Numbers of about 32 significant digits, each the unevaluated sum of two doubles, for the few
// values whose rounding a long computation multiplies many times over. Plain double arithmetic
// (no fused multiply-add, no long double), so that they are as fast and as exact on every
// machine and in the browser.

#include <cstddef>

namespace mMain {

struct Wide {
    double hi = 0;
    double lo = 0;

    Wide() = default;
    Wide(double x) : hi(x) {}  // NOLINT(google-explicit-constructor): a double is a wide number
    Wide(double h, double l) : hi(h), lo(l) {}
};

// Sums, differences, products and quotients to about 32 digits. Out of line: only a few values
// take them, and the browser's module stays small.
Wide operator+(Wide a, Wide b);
Wide operator-(Wide a, Wide b);
Wide operator*(Wide a, Wide b);
Wide operator/(Wide a, Wide b);
inline Wide operator-(Wide a) { return {-a.hi, -a.lo}; }

// Complex numbers of wide parts.
struct WideComplex {
    Wide re;
    Wide im;

    WideComplex() = default;
    WideComplex(double x) : re(x) {}  // NOLINT(google-explicit-constructor)
    WideComplex(Wide r, Wide i) : re(r), im(i) {}
};

WideComplex operator+(const WideComplex& a, const WideComplex& b);
WideComplex operator-(const WideComplex& a, const WideComplex& b);
WideComplex operator*(const WideComplex& a, const WideComplex& b);
WideComplex operator/(const WideComplex& a, const WideComplex& b);
inline WideComplex& operator+=(WideComplex& a, const WideComplex& b) { return a = a + b; }
inline WideComplex& operator*=(WideComplex& a, const WideComplex& b) { return a = a * b; }

// e^(-2 pi i k / n) for a power of two n.
WideComplex UnitRoot(std::size_t k, std::size_t n);

}  // namespace mMain
