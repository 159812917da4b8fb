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

// What products gave up at either end of their terms: below kNegligibleState (dropped), or
// below the rounding of a transform (rounded: such terms are not known to differ from 0), each
// by the sum of their magnitudes.
struct SeriesLoss {
    double dropped = 0;
    double rounded = 0;
};

// x * y, directly where that costs little, else by transform. A product by transform rounds each term by about 1e-16 of the factors' root sums of
// squares; the terms at either end below a bound of that rounding (or below 1e-15 of the
// largest) are set to 0 (into loss.rounded), since they are no longer known. A direct product
// keeps every term above kNegligibleState (the rest into loss.dropped).
// Up to directWork multiplications (a direct product keeps each term to nearly its last digit
// however small; a transform rounds each by about the same amount) it goes directly.
Series Product(const Series& x, const Series& y, SeriesLoss& loss, double directWork = 0);

// Matrices of series, by row and then column.
using SeriesMatrix = std::vector<std::vector<Series>>;

// x * y, as Product of each pair of entries, with each entry transformed once.
SeriesMatrix Product(const SeriesMatrix& x, const SeriesMatrix& y, SeriesLoss& loss,
                     double directWork = 0);

// The parts scaled to sum to 1 in all: where they are the chances of a set of ways that a
// path goes, one of which it takes, the rounding of many products would otherwise add up.
void Normalise(std::vector<Series*> parts);

// Gives up the terms at either end below `floor`, into `lost` (the sum of their magnitudes).
void TrimEnds(Series& s, double floor, double& lost);

// x + y.
Series Sum(const Series& x, const Series& y);

// The sum of the terms.
double Mass(const Series& x);

}  // namespace mMain
