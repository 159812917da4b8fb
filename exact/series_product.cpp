#include "series_product.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <cstddef>

#include "battle_steps.h"
#include "compensated_sum.h"
#include "fourier_transform.h"

namespace mMain {

namespace {

using Complex = std::complex<double>;

// Below this many terms in the shorter factor a direct product costs less than a transform; and
// a transform rounds each term by about the same amount, so that the terms far below the
// largest keep few digits (and that rounding, in a short transform, is doubled by every
// squaring after it).
constexpr std::size_t kDirectTerms = 256;

// A transformed product's terms are off by up to about the unit roundoff times the log of its
// length times the factors' root sums of squares (with room to spare here); below that, or
// below this share of its largest, its terms are rounding and nothing else.
constexpr double kRoundingRoom = 8 * 1.12e-16;
constexpr double kTransformNoise = 1e-15;

// The transforms of real series, two in each complex one (the first in the real part, the
// second in the imaginary), each placed `at` its offset: transforms[k] is that of series k.
// Their room is kept from call to call: a transform's buffers are large, and
// fresh ones would each be mapped and cleared anew.
void Transformed(const std::vector<std::pair<const Series*, std::int32_t>>& series, std::size_t n,
                 std::vector<std::vector<Complex>>& transforms)
{
    if (transforms.size() < series.size())
        transforms.resize(series.size());
    thread_local std::vector<Complex> a;
    for (std::size_t k = 0; k < series.size(); k += 2) {
        a.assign(n, Complex{});
        for (std::size_t half = 0; half < 2 && k + half < series.size(); ++half) {
            const auto& [s, first] = series[k + half];
            for (std::size_t i = 0; i < s->terms.size(); ++i)
                reinterpret_cast<double*>(&a[static_cast<std::size_t>(s->first - first) + i])[half] = s->terms[i];
        }
        Transform(a);
        if (k + 1 == series.size()) {
            transforms[k].assign(a.begin(), a.end());
            continue;
        }
        std::vector<Complex>& x = transforms[k];
        std::vector<Complex>& y = transforms[k + 1];
        x.resize(n);
        y.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const Complex p = a[i];
            const Complex q = std::conj(a[(n - i) & (n - 1)]);
            x[i] = (p + q) * 0.5;
            y[i] = (p - q) * Complex(0, -0.5);
        }
    }
}

// The real series of two transforms at once: the first's in the real part, the second's in the
// imaginary (scaled by n).
void BackTogether(std::vector<Complex>& first, std::vector<Complex>* second)
{
    const std::size_t n = first.size();
    for (std::size_t i = 0; i < n; ++i) {
        Complex c = second != nullptr ? first[i] + Complex(0, 1) * (*second)[i] : first[i];
        first[i] = std::conj(c);
    }
    Transform(first);
    for (Complex& c : first)
        c = std::conj(c);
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

}  // namespace

Series UnitSeries() { return {0, {1.0}}; }

void TrimEnds(Series& s, double floor, double& lost)
{
    std::size_t low = 0;
    std::size_t high = s.terms.size();
    while (low < high && std::abs(s.terms[low]) < floor)
        lost += std::abs(s.terms[low++]);
    while (high > low && std::abs(s.terms[high - 1]) < floor)
        lost += std::abs(s.terms[--high]);
    s.terms.erase(s.terms.begin() + static_cast<std::ptrdiff_t>(high), s.terms.end());
    s.terms.erase(s.terms.begin(), s.terms.begin() + static_cast<std::ptrdiff_t>(low));
    s.first += static_cast<std::int32_t>(low);
}


Series Product(const Series& x, const Series& y, SeriesLoss& loss, double directWork)
{
    if (x.Empty() || y.Empty())
        return {};
    return Product(SeriesMatrix{{x}}, SeriesMatrix{{y}}, loss, directWork)[0][0];
}

// Each factor's entry is transformed once, placed in its row's (or column's) frame so that
// every product into one entry of the result lands alike, and the products summed before the
// one transform back.
SeriesMatrix Product(const SeriesMatrix& x, const SeriesMatrix& y, SeriesLoss& loss, double directWork)
{
    const std::size_t rows = x.size();
    const std::size_t inner = y.size();
    const std::size_t columns = y.empty() ? 0 : y.front().size();
    SeriesMatrix z(rows, std::vector<Series>(columns));
    std::size_t longestX = 0;
    std::size_t longestY = 0;
    for (const auto& row : x)
        for (const Series& s : row)
            longestX = std::max(longestX, s.terms.size());
    for (const auto& row : y)
        for (const Series& s : row)
            longestY = std::max(longestY, s.terms.size());
    if (std::min(longestX, longestY) < kDirectTerms ||
        static_cast<double>(longestX) * static_cast<double>(longestY) <= directWork) {
        for (std::size_t e = 0; e < rows; ++e)
            for (std::size_t f = 0; f < columns; ++f)
                for (std::size_t h = 0; h < inner; ++h) {
                    const Series& a = x[e][h];
                    const Series& b = y[h][f];
                    if (a.Empty() || b.Empty())
                        continue;
                    Series ab{a.first + b.first, DirectProduct(a.terms, b.terms)};
                    TrimEnds(ab, kNegligibleState, loss.dropped);
                    z[e][f] = Sum(z[e][f], ab);
                }
        return z;
    }
    // Each factor's entries in one frame, from its lowest first: every product into one entry
    // then lands alike. A square transforms its one factor once.
    const auto frameOf = [](const SeriesMatrix& m) {
        std::int32_t first = 0;
        std::int32_t last = -1;
        bool seen = false;
        for (const auto& row : m)
            for (const Series& s : row)
                if (!s.Empty()) {
                    first = seen ? std::min(first, s.first) : s.first;
                    last = seen ? std::max(last, s.Last()) : s.Last();
                    seen = true;
                }
        return std::pair{first, static_cast<std::size_t>(last - first + 1)};
    };
    const auto [xFirst, xSpan] = frameOf(x);
    const auto [yFirst, ySpan] = frameOf(y);
    const std::size_t n = std::bit_ceil(xSpan + ySpan - 1);
    const bool square = &x == &y;
    std::vector<std::pair<const Series*, std::int32_t>> placed;
    for (const auto& row : x)
        for (const Series& s : row)
            if (!s.Empty())
                placed.emplace_back(&s, xFirst);
    const std::size_t fromX = placed.size();
    if (!square)
        for (const auto& row : y)
            for (const Series& s : row)
                if (!s.Empty())
                    placed.emplace_back(&s, yFirst);
    thread_local std::vector<std::vector<Complex>> transforms;
    Transformed(placed, n, transforms);
    std::vector<const std::vector<Complex>*> xt(rows * inner, nullptr);
    std::vector<const std::vector<Complex>*> yt(inner * columns, nullptr);
    for (std::size_t k = 0, e = 0; e < rows; ++e)
        for (std::size_t h = 0; h < inner; ++h)
            if (!x[e][h].Empty())
                xt[e * inner + h] = &transforms[k++];
    for (std::size_t k = square ? 0 : fromX, h = 0; h < inner; ++h)
        for (std::size_t f = 0; f < columns; ++f)
            if (!y[h][f].Empty())
                yt[h * columns + f] = &transforms[k++];

    const auto root = [](const Series& s) {
        double sum = 0;
        for (const double t : s.terms)
            sum += t * t;
        return std::sqrt(sum);
    };
    std::vector<double> noise;  // by entry of the result

    // The products summed, then back two at a time.
    thread_local std::vector<std::vector<Complex>> sums;  // its room kept, as the transforms' is
    std::size_t summed = 0;
    std::vector<std::pair<std::size_t, std::size_t>> at;
    for (std::size_t e = 0; e < rows; ++e)
        for (std::size_t f = 0; f < columns; ++f) {
            if (sums.size() <= summed)
                sums.resize(summed + 1);
            std::vector<Complex>& sum = sums[summed];
            sum.clear();
            double off = 0;
            for (std::size_t h = 0; h < inner; ++h) {
                const std::vector<Complex>* a = xt[e * inner + h];
                const std::vector<Complex>* b = yt[h * columns + f];
                if (a == nullptr || b == nullptr)
                    continue;
                off += root(x[e][h]) * root(y[h][f]);
                if (sum.empty()) {
                    sum.resize(n);
                    for (std::size_t k = 0; k < n; ++k)
                        sum[k] = (*a)[k] * (*b)[k];
                } else {
                    for (std::size_t k = 0; k < n; ++k)
                        sum[k] += (*a)[k] * (*b)[k];
                }
            }
            if (!sum.empty()) {
                ++summed;
                at.emplace_back(e, f);
                noise.push_back(kRoundingRoom * std::log2(static_cast<double>(n)) * off);
            }
        }
    for (std::size_t k = 0; k < summed; k += 2) {
        BackTogether(sums[k], k + 1 < summed ? &sums[k + 1] : nullptr);
        for (std::size_t half = 0; half < 2 && k + half < summed; ++half) {
            const auto [e, f] = at[k + half];
            Series& out = z[e][f];
            out.first = xFirst + yFirst;
            out.terms.resize(xSpan + ySpan - 1);
            double largest = 0;
            for (std::size_t i = 0; i < out.terms.size(); ++i) {
                const Complex c = sums[k][i];
                out.terms[i] = (half == 0 ? c.real() : c.imag()) / static_cast<double>(n);
                largest = std::max(largest, std::abs(out.terms[i]));
            }
            TrimEnds(out, std::max({kNegligibleState, kTransformNoise * largest, noise[k + half]}), loss.rounded);
        }
    }
    return z;
}

void Normalise(std::vector<Series*> parts)
{
    CompensatedSum total;
    for (const Series* s : parts)
        for (const double t : s->terms)
            total.Add(t);
    const double scale = 1 / total.Value();
    for (Series* s : parts)
        for (double& t : s->terms)
            t *= scale;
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
