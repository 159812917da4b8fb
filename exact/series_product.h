#pragma once

// Series of probabilities (by one side's armies lost) and their products, as the jumps of a whole
// battle over many throws at once need them. Products go directly, keeping every term to nearly
// its last digit however small; long jumps take the walk's transform instead (walk_powers.h).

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

// What was given up at either end of a series: below kNegligibleState (dropped), or below the
// rounding of a transform (rounded: such terms are not known to differ from 0), each by the sum
// of their magnitudes.
struct SeriesLoss {
    double dropped = 0;
    double rounded = 0;
};

// x * y, every term above kNegligibleState kept (the rest into loss.dropped).
Series Product(const Series& x, const Series& y, SeriesLoss& loss);

// Matrices of series, by row and then column.
using SeriesMatrix = std::vector<std::vector<Series>>;

// x * y, as Product of each pair of entries.
SeriesMatrix Product(const SeriesMatrix& x, const SeriesMatrix& y, SeriesLoss& loss);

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
