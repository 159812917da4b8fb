#include "fourier_transform.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace mMain {

namespace {

using Complex = std::complex<double>;

// The roots e^(-2 pi i j / N) for j below N / 2, for the largest N asked for so far: those of a
// transform of n points are every (N / n)-th. Each angle is worked out on its own rather than by
// repeated rotation, which would gather rounding along the way.
const std::vector<Complex>& RootsUpTo(std::size_t n)
{
    thread_local std::vector<Complex> roots;
    if (2 * roots.size() < n) {
        roots.resize(n / 2);
        for (std::size_t j = 0; j < n / 2; ++j)
            roots[j] = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(j) / static_cast<double>(n));
    }
    return roots;
}

}  // namespace

HalfRoots HalfRootsOf(std::size_t n)
{
    const std::vector<Complex>& roots = RootsUpTo(n);
    return {roots.data(), 2 * roots.size() / n};
}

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
    const HalfRoots roots = HalfRootsOf(n);
    double* x = reinterpret_cast<double*>(a.data());  // complex numbers are laid out as two doubles
    for (std::size_t m = 1; m < n; m <<= 1) {
        // The stage of half-length m takes e^(-pi i k / m), every (n / 2m)-th root of n points.
        const Complex* stage = roots.at;
        const std::size_t stride = roots.stride * (n / (2 * m));
        for (std::size_t start = 0; start < n; start += 2 * m)
            for (std::size_t k = 0; k < m; ++k) {
                const double wr = stage[k * stride].real();
                const double wi = stage[k * stride].imag();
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
}

}  // namespace mMain
