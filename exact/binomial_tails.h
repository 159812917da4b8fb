#pragma once

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mMain::expectation_detail {

// Pair positions are worked through in blocks of this many: a block's distribution values are
// made in small arrays, straight loops over which the compiler vectorises.
constexpr std::int32_t kBlock = 64;
using Column = std::array<double, kBlock>;

// The binomial distribution with n trials and success probability p, as both of its tails,
// P(X <= j) and P(X > j), for a block of kBlock counts j at a time. Each tail is a sum of
// positive terms taken from its own end, so it keeps its relative precision however small
// it is: a tiny probability is never 1 minus something close to 1.
//
// The terms come from ratios of neighbours, starting at the mode with 1 and scaled by their
// sum at the end: no power or factorial of n, which would leave the range of a double long
// before n reaches kMaxDice, and no logarithm, whose rounding would grow with n. Terms under
// the smallest normal double, relative to the mode, count as 0: the mode's probability is at
// most 1, so each of them is a probability too small for a double, and as the terms shrink
// ever faster away from the mode, so is their sum but for a small factor.
//
// Only a few numbers per block are kept (where its terms start, their sum, and the tails on
// either side of it): the whole distribution of 32767 dice, kept term by term, would cost
// more in fresh memory than in arithmetic.
class BinomialTails {
public:
    BinomialTails(std::int32_t n, double p) : n_(n), odds_(p / (1 - p))
    {
        const auto mode = static_cast<std::int32_t>(std::min<double>((n + 1) * p, n));

        // Downward from the mode: below[0] is the mode's block, below[1] the one under it, ...
        std::vector<Block> below{{mode, 1.0, 1.0}};
        double term = 1;
        std::int32_t i = mode;
        while (i > 0) {
            const double next = term * (static_cast<double>(i) / (static_cast<double>(n - i + 1) * odds_));
            if (next < DBL_MIN)
                break;
            term = next;
            --i;
            if ((i + 1) % kBlock == 0) {
                below.push_back({i, term, term});
            } else {
                below.back().first = i;
                below.back().firstTerm = term;
                below.back().sum += term;
            }
        }
        lo_ = i;

        // Upward: the blocks above the mode's, lowest first.
        std::vector<Block> above;
        term = 1;
        i = mode;
        while (i < n) {
            const double next = term * Ratio(i);
            if (next < DBL_MIN)
                break;
            term = next;
            ++i;
            if (i % kBlock == 0)
                above.push_back({i, term, term});
            else
                (above.empty() ? below.front() : above.back()).sum += term;
        }
        hi_ = i;

        blocks_.assign(below.rbegin(), below.rend());
        blocks_.insert(blocks_.end(), above.begin(), above.end());
        double sum = 0;
        for (Block& b : blocks_) {
            b.lowerBefore = sum;
            sum += b.sum;
        }
        scale_ = 1 / sum;
        sum = 0;
        for (auto b = blocks_.rbegin(); b != blocks_.rend(); ++b) {
            b->upperAfter = sum;
            sum += b->sum;
        }
    }

    // lower[t] = P(X <= j) and upper[t] = P(X > j) for j = block * kBlock + t.
    void Fill(std::int32_t block, double* lower, double* upper) const
    {
        const std::int32_t index = block - lo_ / kBlock;
        if (index < 0 || index >= static_cast<std::int32_t>(blocks_.size())) {
            std::fill(lower, lower + kBlock, index < 0 ? 0.0 : 1.0);
            std::fill(upper, upper + kBlock, index < 0 ? 1.0 : 0.0);
            return;
        }
        const Block& b = blocks_[static_cast<std::size_t>(index)];
        const std::int32_t start = block * kBlock;
        const std::int32_t end = std::min(start + kBlock - 1, hi_);
        Column terms{};
        double term = b.firstTerm;
        for (std::int32_t i = b.first; i <= end; ++i) {
            terms[static_cast<std::size_t>(i - start)] = term;
            term *= Ratio(i);
        }
        double sum = b.lowerBefore;
        for (std::size_t t = 0; t < kBlock; ++t)
            lower[t] = (sum += terms[t]) * scale_;
        sum = b.upperAfter;
        for (std::size_t t = kBlock; t-- > 0;) {
            upper[t] = sum * scale_;
            sum += terms[t];
        }
    }

private:
    struct Block {
        std::int32_t first;  // the lowest count of the block with a term
        double firstTerm;
        double sum;               // of the block's terms
        double lowerBefore = 0;   // of all terms below the block
        double upperAfter = 0;    // of all terms above it
    };

    // term(i + 1) / term(i)
    double Ratio(std::int32_t i) const
    {
        return static_cast<double>(n_ - i) * odds_ / static_cast<double>(i + 1);
    }

    std::int32_t n_;
    double odds_;
    std::int32_t lo_ = 0;  // the lowest count with a term
    std::int32_t hi_ = 0;  // the highest
    std::vector<Block> blocks_;
    double scale_ = 1;
};

}  // namespace mMain::expectation_detail
