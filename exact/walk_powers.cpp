#include "walk_powers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>

#include "battle_steps.h"
#include "fourier_transform.h"
#include "wide_number.h"

namespace mMain {

namespace {

using Complex = std::complex<double>;

// The deepest walk: a throw moves it on at most so many layers.
constexpr std::size_t kDeepest = 3;

// The window worked out: so many standard deviations either side of the mean, and so many terms
// more for short walks, whose tails are wider than a bell's.
constexpr double kWindowDeviations = 16;
constexpr double kWindowSlack = 64;

// A frequency whose value is above this is worked out again in wide numbers: the power of many
// layers multiplies the rounding of its value as many times, and only where the value is this
// small does that stay below the rounding of the transform back. Their rounding, with room.
constexpr double kWideAbove = 1e-9;
constexpr double kWideUnit = 1e-30;

// The rounding of a transform back, per stage, of the root mean square of its terms; and the
// share of the largest below which a term is rounding.
constexpr double kRoundingRoom = 8 * 1.12e-16;
constexpr double kTransformNoise = 1e-15;

// A frequency whose value falls below this on the way is left at 0: all such together move no
// term by more than a ten-thousandth of the rounding of the transform back.
constexpr double kFaded = 1e-24;

template <typename C>
using Slots = std::array<C, kDeepest>;

// About how large a number is, for telling what has faded.
double Size(const Complex& x) { return std::abs(x.real()) + std::abs(x.imag()); }
double Size(const WideComplex& x) { return std::abs(x.re.hi) + std::abs(x.im.hi); }

// 1 / x, for x at least 1 - stay in size: no scaling against overflow needed.
Complex Reciprocal(const Complex& x) { return std::conj(x) / std::norm(x); }
WideComplex Reciprocal(const WideComplex& x) { return WideComplex(1.0) / x; }

// A short series' value at z.
template <typename C>
C ValueAt(const std::vector<double>& terms, std::int32_t first, const C& z)
{
    C sum{};
    for (auto t = terms.rbegin(); t != terms.rend(); ++t)
        sum = sum * z + C(*t);
    for (std::int32_t k = 0; k < first; ++k)
        sum *= z;
    return sum;
}

// The walk's state `layers` on, at z, for a walk d layers deep (D, or any depth for D = 0). One
// layer's matrix M holds c_e = stepBy_e / (1 - stay) in its first column and 1 above its
// diagonal; its characteristic polynomial is x^d - c_0 x^(d-1) - ... - c_(d-1), so that
// M^layers = r(M) for r = x^layers modulo that, squared up bit by bit. No column of M sums to
// more than 1 in magnitude, so that no state is larger than one before it: once the power so
// far leaves nearly nothing, the rest is skipped.
template <typename C, std::size_t D>
Slots<C> StateAt(const LayerWalk& walk, const C& z, std::int64_t layers)
{
    constexpr std::size_t kSlots = D != 0 ? D : kDeepest;
    const std::size_t d = D != 0 ? D : walk.stepBy.size();
    const C stay = Reciprocal(C(1.0) - ValueAt(walk.stay, 0, z));
    Slots<C> c{};
    for (std::size_t e = 0; e < d; ++e)
        c[e] = ValueAt(walk.stepBy[e].terms, walk.stepBy[e].first, z) * stay;
    // M^j applied to the start, for j below d.
    std::array<Slots<C>, kSlots> start{};
    start[0][0] = C(1.0);
    for (std::size_t j = 1; j < d; ++j)
        for (std::size_t e = 0; e < d; ++e)
            start[j][e] = e + 1 < d ? c[e] * start[j - 1][0] + start[j - 1][e + 1] : c[e] * start[j - 1][0];
    using Poly = std::array<C, 2 * kSlots>;
    const auto applied = [&](const Poly& r) {
        Slots<C> state{};
        for (std::size_t j = 0; j < d; ++j)
            for (std::size_t e = 0; e < d; ++e)
                state[e] += r[j] * start[j][e];
        return state;
    };
    const auto reduce = [&](Poly& p, std::size_t top) {
        for (std::size_t m = top; m >= d; --m) {
            const C t = p[m];
            p[m] = C{};
            for (std::size_t e = 0; e < d; ++e)
                p[m - 1 - e] += t * c[e];
        }
    };
    Poly r{};
    r[0] = C(1.0);
    const auto bits = static_cast<std::uint64_t>(layers);
    for (int bit = std::bit_width(bits) - 1; bit >= 0; --bit) {
        Poly square{};
        for (std::size_t i = 0; i < d; ++i) {
            square[2 * i] += r[i] * r[i];
            for (std::size_t j = i + 1; j < d; ++j)
                square[i + j] += C(2.0) * r[i] * r[j];
        }
        reduce(square, 2 * d - 2);
        r = square;
        if (((bits >> bit) & 1U) != 0) {
            Poly shifted{};
            for (std::size_t i = 0; i < d; ++i)
                shifted[i + 1] = r[i];
            reduce(shifted, d);
            r = shifted;
        }
        if (bit % 2 == 0) {
            double size = 0;
            for (const C& x : applied(r))
                size += Size(x);
            if (size < kFaded)
                return {};
        }
    }
    return applied(r);
}

// The depth fixed at compile time, its loops unrolled: about twice as fast in all. The wide
// numbers' few frequencies take the one routine for any depth (the page stays small).
Slots<Complex> StateAt(const LayerWalk& walk, const Complex& z, std::int64_t layers)
{
    static_assert(kDeepest == 3);
    switch (walk.stepBy.size()) {
    case 1:
        return StateAt<Complex, 1>(walk, z, layers);
    case 2:
        return StateAt<Complex, 2>(walk, z, layers);
    default:
        return StateAt<Complex, 3>(walk, z, layers);
    }
}
Slots<WideComplex> StateAt(const LayerWalk& walk, const WideComplex& z, std::int64_t layers)
{
    return StateAt<WideComplex, 0>(walk, z, layers);
}

// The values of the slots' series at the n frequencies, two slots to each spectrum (the second
// times i): they are real series, so that the value at a frequency's mirror is its conjugate.
// Each value is off by up to a few units of its last place times the layers (each squaring
// doubles what the ones before left): `error` gathers those bounds, in all.
std::vector<std::vector<Complex>> Spectra(const LayerWalk& walk, std::int64_t layers, std::size_t n, double& error,
                                          const ExactWork& work)
{
    const auto power = static_cast<double>(layers) * 4;
    error = 0;
    const std::size_t depth = walk.stepBy.size();
    std::vector<std::vector<Complex>> spectra((depth + 1) / 2, std::vector<Complex>(n));
    const HalfRoots roots = HalfRootsOf(n);
    for (std::size_t k = 0; k <= n / 2; ++k) {
        if (k % 1024 == 0)
            work.Check();
        Slots<Complex> x = StateAt(walk, k < n / 2 ? roots[k] : Complex(-1, 0), layers);
        double largest = 0;
        for (std::size_t e = 0; e < depth; ++e)
            largest = std::max(largest, std::abs(x[e]));
        double unit = std::numeric_limits<double>::epsilon();
        if (largest > kWideAbove) {
            unit = kWideUnit;
            const Slots<WideComplex> wide = StateAt(walk, UnitRoot(k, n), layers);
            for (std::size_t e = 0; e < depth; ++e)
                x[e] = Complex(wide[e].re.hi + wide[e].re.lo, wide[e].im.hi + wide[e].im.lo);
        }
        const std::size_t mirror = (n - k) & (n - 1);
        error += (mirror != k ? 2 : 1) * (power * unit + std::numeric_limits<double>::epsilon()) * largest;
        for (std::size_t e = 0; e < depth; ++e) {
            const Complex turn = e % 2 == 0 ? Complex(1, 0) : Complex(0, 1);
            spectra[e / 2][k] += turn * x[e];
            if (mirror != k)
                spectra[e / 2][mirror] += turn * std::conj(x[e]);
        }
    }
    return spectra;
}

}  // namespace

std::size_t WalkTerms(double spread)
{
    return std::bit_ceil(static_cast<std::size_t>(2 * (kWindowDeviations * spread + kWindowSlack)));
}

std::optional<std::vector<Series>> WalkAfter(const LayerWalk& walk, std::int64_t layers, double mean, double spread,
                                             SeriesLoss& loss, const ExactWork& work)
{
    const std::size_t depth = walk.stepBy.size();
    if (depth == 0 || depth > kDeepest)
        return std::nullopt;
    // A window twice or four times as wide where the tails reach around the first.
    for (std::size_t n = WalkTerms(spread); n <= std::min(4 * WalkTerms(spread), kWidestWalk); n *= 2) {
        double error = 0;
        std::vector<std::vector<Complex>> spectra = Spectra(walk, layers, n, error, work);
        for (std::vector<Complex>& s : spectra) {
            for (Complex& c : s)
                c = std::conj(c);
            Transform(s);
        }
        // The window: term i holds the chance of first + i of the other side's losses, and the
        // transform back holds each at its place modulo n.
        const auto first = static_cast<std::int64_t>(std::floor(mean)) - static_cast<std::int64_t>(n / 2);
        const auto term = [&](std::size_t e, std::size_t i) {
            const std::int64_t lost = first + static_cast<std::int64_t>(i);
            if (lost < 0)
                return 0.0;
            const Complex c = spectra[e / 2][static_cast<std::size_t>(lost) & (n - 1)];
            return (e % 2 == 0 ? c.real() : -c.imag()) / static_cast<double>(n);
        };
        double largest = 0;
        double squares = 0;
        for (std::size_t e = 0; e < depth; ++e)
            for (std::size_t i = 0; i < n; ++i) {
                const double t = term(e, i);
                largest = std::max(largest, std::abs(t));
                squares += t * t;
            }
        // The rounding of one transform back spreads over all its terms alike; the values' own
        // errors move no term by more than their sum over n.
        const double floor =
            std::max({kNegligibleState, kTransformNoise * largest,
                      kRoundingRoom * std::log2(static_cast<double>(n)) * std::sqrt(squares / static_cast<double>(n)),
                      error / static_cast<double>(n)});
        // Where the walk's tails reach the window's outer eighths, they may wrap around it: wider.
        const std::size_t edge = n / 8;
        bool fades = true;
        for (std::size_t e = 0; e < depth && fades; ++e)
            for (std::size_t i = 0; i < n && fades; ++i)
                fades = (i >= edge && i < n - edge) || std::abs(term(e, i)) <= floor;
        if (!fades)
            continue;
        // The terms between the first and the last above the floor.
        std::vector<Series> state(depth);
        for (std::size_t e = 0; e < depth; ++e) {
            std::size_t low = 0;
            std::size_t high = n;
            for (; low < high && std::abs(term(e, low)) < floor; ++low)
                loss.rounded += std::abs(term(e, low));
            for (; high > low && std::abs(term(e, high - 1)) < floor; --high)
                loss.rounded += std::abs(term(e, high - 1));
            state[e].first = static_cast<std::int32_t>(first + static_cast<std::int64_t>(low));
            for (std::size_t i = low; i < high; ++i)
                state[e].terms.push_back(term(e, i));
        }
        return state;
    }
    return std::nullopt;
}

}  // namespace mMain
