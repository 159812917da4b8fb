#include "throw_split.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace mMain {

namespace {

constexpr std::size_t kPlaces = kMaxOutcomePairs + 1;  // 0..kMaxOutcomePairs

// For one side before a face f is dealt out: how many of its dice show more than f decides the
// law of how many show f. With x of them above f (x below the pairs), the other n - x show
// 1..f alike, and each shows f with probability 1/f. move[x][k]: the probability that the count
// above f - 1 becomes min(x + k, pairs); the last k, pairs - x, takes the whole tail.
using Moves = std::array<std::array<double, kPlaces>, kPlaces>;

double ToDouble(long double p)
{
    // Anything below the smallest normal double counts as 0 rather than as an imprecise
    // subnormal: see the bound stated in ExactThrowSplit.
    const auto d = static_cast<double>(p);
    return d < DBL_MIN ? 0.0 : d;
}

Moves MovesAtFace(std::int32_t dice, std::int32_t pairs, int face)
{
    Moves move{};
    for (std::int32_t x = 0; x < pairs; ++x) {
        const std::int32_t n = dice - x;  // at least pairs - x, since pairs <= dice
        const std::int32_t last = pairs - x;
        auto& row = move[static_cast<std::size_t>(x)];
        if (face == 1) {  // every die left shows 1
            row[static_cast<std::size_t>(last)] = 1;
            continue;
        }
        // The binomial terms from their ratios, in long double: (5/6)^32767 is far below a
        // double but not below a long double, and the rounding of 5/6 grows only 32767-fold
        // from 64 bits rather than from 53.
        const long double stay = static_cast<long double>(face - 1) / face;
        long double term = std::pow(stay, static_cast<long double>(n));
        long double below = 0;
        for (std::int32_t k = 0; k < last; ++k) {
            row[static_cast<std::size_t>(k)] = ToDouble(term);
            below += term;
            term *= static_cast<long double>(n - k) / (static_cast<long double>(k + 1) * (face - 1));
        }
        // The tail P(at least `last` show the face), from whichever side keeps it precise: as
        // 1 minus the rest while it is at least a half, else as its own sum, whose terms fall
        // away fast beyond the mean, below `last` <= 10 there.
        long double tail = 0;
        if (below <= 0.5L) {
            tail = 1 - below;
        } else {
            for (std::int32_t k = last; k <= n && term > 0; ++k) {
                tail += term;
                if (term < tail * 1e-22L && k > n / face)
                    break;
                term *= static_cast<long double>(n - k) / (static_cast<long double>(k + 1) * (face - 1));
            }
        }
        row[static_cast<std::size_t>(last)] = ToDouble(tail);
    }
    move[static_cast<std::size_t>(pairs)][0] = 1;  // the top places are taken: nothing changes
    return move;
}

// The losses so far, lost[i][j], for each count of dice above the face on either side.
using Losses = std::array<std::array<double, kPlaces>, kPlaces>;
using Layer = std::array<std::array<Losses, kPlaces>, kPlaces>;

// Clears the cells a battle of this many pairs uses. A whole layer is 117 KB: clearing all of it
// at every face would cost a small battle more than all its arithmetic.
void ClearUsed(Layer& layer, std::size_t pairs)
{
    for (std::size_t x = 0; x <= pairs; ++x)
        for (std::size_t y = 0; y <= pairs; ++y)
            for (std::size_t i = 0; i <= pairs; ++i)
                std::fill_n(layer[x][y][i].begin(), pairs + 1, 0.0);
}

}  // namespace

// The faces are dealt out from 6 down to 1. Before face f, x of the attacker's dice and y of the
// defender's show more than f: they hold the top places of each side's ranking. The dice showing
// f take the next places, up to x' and y'. Every pair place k in (min(x, y), min(x', y')] is then
// settled: if k <= x the attacker's die there beats the defender's f, if k <= y the other way
// round, and otherwise both show f. Places beyond the pairs never matter, so x and y stop at the
// pairs: at most 11 x 11 counts and 66 loss splits, whatever the number of dice.
//
// Every probability is a sum of products of positive terms, so it keeps its relative precision
// (a few hundred roundings at most). The one exception: terms below the smallest normal double
// (about 2.2e-308) count as 0, so each cell may lack up to about 1e-300 in all.
std::optional<ThrowSplit> ExactThrowSplit(const RunSettings& settings)
{
    const std::int32_t attackers = settings.lngAttackerDice;
    const std::int32_t defenders = settings.lngDefenderDice;
    if (attackers < 1 || attackers > kMaxDice || defenders < 1 || defenders > kMaxDice)
        throw std::invalid_argument("Dice counts must be from 1 to " + std::to_string(kMaxDice) + ", not " +
                                    std::to_string(attackers) + " and " + std::to_string(defenders));
    const std::int32_t pairs = std::min(attackers, defenders);
    if (pairs > kMaxOutcomePairs)
        return std::nullopt;
    const auto p = static_cast<std::size_t>(pairs);

    // Left uninitialised: only the cells within the pairs are ever read or written, and only
    // those are cleared (so only their pages are ever touched).
    Layer first;
    Layer second;
    Layer* from = &first;
    Layer* to = &second;
    ClearUsed(*from, p);
    (*from)[0][0][0][0] = 1;
    for (int face = 6; face >= 1; --face) {
        const Moves attack = MovesAtFace(attackers, pairs, face);
        const Moves defend = MovesAtFace(defenders, pairs, face);
        const Layer& layer = *from;
        Layer& next = *to;
        ClearUsed(next, p);
        for (std::size_t x = 0; x <= p; ++x)
            for (std::size_t y = 0; y <= p; ++y) {
                const Losses& lost = layer[x][y];
                const std::size_t settled = std::min(x, y);
                bool reached = false;
                for (std::size_t i = 0; i <= settled && !reached; ++i)
                    for (std::size_t j = 0; i + j <= settled; ++j)
                        reached = reached || lost[i][j] != 0;
                if (!reached)
                    continue;
                for (std::size_t ka = 0; x + ka <= p; ++ka) {
                    const double pa = attack[x][ka];
                    if (pa == 0)
                        continue;
                    const std::size_t x2 = x + ka;
                    for (std::size_t kd = 0; y + kd <= p; ++kd) {
                        const double w = pa * defend[y][kd];
                        if (w == 0)
                            continue;
                        const std::size_t y2 = y + kd;
                        const std::size_t upTo = std::min(x2, y2);
                        const std::size_t defenderLost = std::min(x, upTo) - std::min(settled, std::min(x, upTo));
                        const std::size_t attackerLost = std::min(y, upTo) - std::min(settled, std::min(y, upTo));
                        const std::size_t ties = upTo - settled - defenderLost - attackerLost;
                        const std::size_t di = attackerLost + (settings.blnDefAdvantage ? ties : 0);
                        Losses& to = next[x2][y2];
                        for (std::size_t i = 0; i <= settled; ++i)
                            for (std::size_t j = 0; i + j <= settled; ++j)
                                to[i + di][j + defenderLost] += w * lost[i][j];
                    }
                }
            }
        std::swap(from, to);
    }
    const Layer& layer = *from;

    ThrowSplit split{};
    for (std::size_t i = 0; i <= p; ++i)
        for (std::size_t j = 0; i + j <= p; ++j)
            split[i][j] = layer[p][p][i][j] < DBL_MIN ? 0.0 : layer[p][p][i][j];
    return split;
}

}  // namespace mMain
