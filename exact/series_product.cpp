#include "series_product.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>

#include "battle_steps.h"
#include "compensated_sum.h"

namespace mMain {

namespace {

using Complex = std::complex<double>;

// Below this many terms in the shorter factor a direct product costs less than a transform.
constexpr std::size_t kDirectTerms = 48;

// The terms of a transformed product lie within about 1e-15 of its largest; below this share of
// it they are rounding and nothing else.
constexpr double kTransformNoise = 1e-14;

// An in-place transform of a power-of-two length, the angles each worked out on its own rather
// than by repeated rotation, which would gather rounding along the way.
void Transform(std::vector<Complex>& a, bool inverse)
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
    std::vector<Complex> roots(n / 2);
    const double sign = inverse ? 1.0 : -1.0;
    for (std::size_t k = 0; k < n / 2; ++k)
        roots[k] = std::polar(1.0, sign * 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n));
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::size_t stride = n / length;
        const std::size_t half = length / 2;
        for (std::size_t start = 0; start < n; start += length)
            for (std::size_t k = 0; k < half; ++k) {
                const Complex u = a[start + k];
                const Complex v = a[start + k + half] * roots[k * stride];
                a[start + k] = u + v;
                a[start + k + half] = u - v;
            }
    }
}

std::vector<double> DirectProduct(const std::vector<double>& x, const std::vector<double>& y)
{
    std::vector<double> z(x.size() + y.size() - 1, 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double xi = x[i];
        double* target = z.data() + i;
        for (std::size_t j = 0; j < y.size(); ++j)
            target[j] += xi * y[j];
    }
    return z;
}

// Both real factors in one complex transform: x in the real part, y in the imaginary.
std::vector<double> TransformProduct(const std::vector<double>& x, const std::vector<double>& y)
{
    const std::size_t size = x.size() + y.size() - 1;
    const std::size_t n = std::bit_ceil(size);
    std::vector<Complex> a(n);
    for (std::size_t i = 0; i < x.size(); ++i)
        a[i].real(x[i]);
    for (std::size_t i = 0; i < y.size(); ++i)
        a[i].imag(y[i]);
    Transform(a, false);
    std::vector<Complex> c(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Complex p = a[k];
        const Complex q = std::conj(a[(n - k) & (n - 1)]);
        const Complex fx = (p + q) * 0.5;
        const Complex fy = (p - q) * Complex(0, -0.5);
        c[k] = fx * fy;
    }
    Transform(c, true);
    std::vector<double> z(size);
    for (std::size_t i = 0; i < size; ++i)
        z[i] = c[i].real() / static_cast<double>(n);
    return z;
}

// Gives up the terms at either end below `floor`, into loss.
void TrimEnds(Series& s, double floor, SeriesLoss& loss)
{
    std::size_t low = 0;
    std::size_t high = s.terms.size();
    while (low < high && std::abs(s.terms[low]) < floor)
        loss.dropped += std::abs(s.terms[low++]);
    while (high > low && std::abs(s.terms[high - 1]) < floor)
        loss.dropped += std::abs(s.terms[--high]);
    s.terms.erase(s.terms.begin() + static_cast<std::ptrdiff_t>(high), s.terms.end());
    s.terms.erase(s.terms.begin(), s.terms.begin() + static_cast<std::ptrdiff_t>(low));
    s.first += static_cast<std::int32_t>(low);
}

}  // namespace

Series UnitSeries() { return {0, {1.0}}; }

Series Product(const Series& x, const Series& y, SeriesLoss& loss)
{
    if (x.Empty() || y.Empty())
        return {};
    Series z;
    z.first = x.first + y.first;
    if (std::min(x.terms.size(), y.terms.size()) < kDirectTerms) {
        z.terms = DirectProduct(x.terms, y.terms);
        TrimEnds(z, kNegligibleState, loss);
        return z;
    }
    z.terms = TransformProduct(x.terms, y.terms);
    double largest = 0;
    for (const double t : z.terms)
        largest = std::max(largest, std::abs(t));
    TrimEnds(z, std::max(kNegligibleState, kTransformNoise * largest), loss);
    return z;
}

Series Sum(const Series& x, const Series& y)
{
    if (x.Empty())
        return y;
    if (y.Empty())
        return x;
    Series z;
    z.first = std::min(x.first, y.first);
    z.terms.assign(static_cast<std::size_t>(std::max(x.Last(), y.Last()) - z.first + 1), 0.0);
    for (std::size_t i = 0; i < x.terms.size(); ++i)
        z.terms[static_cast<std::size_t>(x.first - z.first) + i] += x.terms[i];
    for (std::size_t i = 0; i < y.terms.size(); ++i)
        z.terms[static_cast<std::size_t>(y.first - z.first) + i] += y.terms[i];
    return z;
}

double Mass(const Series& x)
{
    CompensatedSum sum;
    for (const double t : x.terms)
        sum.Add(t);
    return sum.Value();
}

}  // namespace mMain
