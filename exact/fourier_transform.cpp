#include "fourier_transform.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace mMain {

namespace {

using Complex = std::complex<double>;

// The roots of unity for transforms of up to n points, those of each stage side by side (the
// stage of half-length m from m on), each angle worked out on its own rather than by repeated
// rotation, which would gather rounding along the way; kept between calls.
const std::vector<Complex>& RootsFor(std::size_t n)
{
    thread_local std::vector<Complex> roots;
    if (roots.size() < n) {
        roots.assign(n, Complex{});
        for (std::size_t m = 1; m < n; m <<= 1)
            for (std::size_t k = 0; k < m; ++k)
                roots[m + k] = std::polar(1.0, -std::numbers::pi * static_cast<double>(k) / static_cast<double>(m));
    }
    return roots;
}

}  // namespace

const Complex* HalfRoots(std::size_t n) { return RootsFor(n).data() + n / 2; }

void Transform(std::vector<Complex>& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    const Complex* roots = RootsFor(n).data();
    double* x = reinterpret_cast<double*>(a.data());  // complex numbers are laid out as two doubles
    for (std::size_t m = 1; m < n; m <<= 1)
        for (std::size_t start = 0; start < n; start += 2 * m)
            for (std::size_t k = 0; k < m; ++k) {
                const double wr = roots[m + k].real();
                const double wi = roots[m + k].imag();
                double* u = x + 2 * (start + k);
                double* v = x + 2 * (start + k + m);
                const double vr = v[0] * wr - v[1] * wi;
                const double vi = v[0] * wi + v[1] * wr;
                v[0] = u[0] - vr;
                v[1] = u[1] - vi;
                u[0] += vr;
                u[1] += vi;
            }
}

}  // namespace mMain
