/*
 * Adds, multiplies, trims and normalises Series, whose terms are coefficients from z^first upward,
 * and matrices of them. Each series product is a direct convolution, then trimmed at both ends
 * below kNegligibleState, with the magnitudes given up added to the caller's loss.dropped. Matrix
 * products add up entry products through Sum, which aligns series with different first powers.
 * Normalise and Mass add terms with CompensatedSum.
 */
#include "series_product.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle_steps.h"
#include "compensated_sum.h"

namespace mMain {

namespace {

std::vector<double> DirectProduct(const std::vector<double>& x, const std::vector<double>& y)
{
    // Needs both inputs non-empty, which Product checks first; for example, 2 and 3 terms give 4.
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
    // If every term is below floor, the first loop takes them all and the series ends up empty.
    while (high > low && std::abs(s.terms[high - 1]) < floor)
        lost += std::abs(s.terms[--high]);
    // The tail is erased before the head because erasing the head first would shift the terms and
    // make high point past them.
    s.terms.erase(s.terms.begin() + static_cast<std::ptrdiff_t>(high), s.terms.end());
    s.terms.erase(s.terms.begin(), s.terms.begin() + static_cast<std::ptrdiff_t>(low));
    // The lowest power rises by one for each term dropped at the low end.
    s.first += static_cast<std::int32_t>(low);
}

Series Product(const Series& x, const Series& y, SeriesLoss& loss)
{
    if (x.Empty() || y.Empty())
        return {};
    Series xy{x.first + y.first, DirectProduct(x.terms, y.terms)};
    TrimEnds(xy, kNegligibleState, loss.dropped);
    return xy;
}

SeriesMatrix Product(const SeriesMatrix& x, const SeriesMatrix& y, SeriesLoss& loss)
{
    const std::size_t rows = x.size();
    const std::size_t inner = y.size();
    const std::size_t columns = y.empty() ? 0 : y.front().size();
    SeriesMatrix z(rows, std::vector<Series>(columns));
    for (std::size_t e = 0; e < rows; ++e)
        for (std::size_t f = 0; f < columns; ++f)
            for (std::size_t h = 0; h < inner; ++h)
                if (!x[e][h].Empty() && !y[h][f].Empty())
                    z[e][f] = Sum(z[e][f], Product(x[e][h], y[h][f], loss));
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
    // For example, x from z^2 with 3 terms (last z^4) and y from z^0 with 2 terms give 5 slots
    // from z^0.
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
