#pragma once

// Products of short series of probabilities (by attacker armies lost), as the jumps of a whole
// battle over many throws at once need them: directly while one factor is short, by a fast
// Fourier transform once both are long.

#include <cstdint>
#include <vector>

namespace mMain {

// The coefficients of z^first, z^(first + 1), ...; empty is 0.
struct Series {
    std::int32_t first = 0;
    std::vector<double> terms;

    bool Empty() const { return terms.empty(); }
    std::int32_t Last() const { return first + static_cast<std::int32_t>(terms.size()) - 1; }
};

// The series 1 (z^0).
Series UnitSeries();

// What products and sums gave up: terms at the ends too small to be told from the rounding of a
// transform, by the sum of their magnitudes.
struct SeriesLoss {
    double dropped = 0;
};

// x * y. A product by transform rounds each term to about 1e-15 of the largest; the terms at
// either end below 1e-14 of the largest are given up (into loss), since they are no longer
// known. A direct product keeps every term above kNegligibleState.
Series Product(const Series& x, const Series& y, SeriesLoss& loss);

// x + y.
Series Sum(const Series& x, const Series& y);

// The sum of the terms.
double Mass(const Series& x);

}  // namespace mMain
