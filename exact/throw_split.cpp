#include "throw_split.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "dice_rules.h"
#include "figure_ranges.h"
#include "whole_battle_settings.h"
#include "wide_count.h"

namespace mMain {

namespace {

constexpr std::size_t kPlaces = kMaxOutcomePairs + 1;  // 0..kMaxOutcomePairs

// For one side before a face f is dealt out: how many of its dice show more than f decides the
// law of how many show f. With x of them above f (x below the pairs), the other n - x show
// 1..f alike, and each shows f with probability 1/f. move[x][k]: the probability that the count
// above f - 1 becomes min(x + k, pairs); the last k, pairs - x, takes the whole tail.
template <typename Number>
using MovesOf = std::array<std::array<Number, kPlaces>, kPlaces>;
using Moves = MovesOf<double>;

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

// The same moves counted in whole numbers: with x dice above f, the other n - x are spread over
// the f faces 1..f in f^(n - x) ways, which the counts leave out until the dice are placed:
// move[x][k] = C(n - x, k) for k showing f (the rest, below f, counted at the faces to come),
// and the tail counts its throws in full, sum over k >= pairs - x of C(n - x, k) (f - 1)^(n - x - k).
// Fits wherever f^n does.
MovesOf<WideCount> CountedMovesAtFace(std::int32_t dice, std::int32_t pairs, int face)
{
    MovesOf<WideCount> move{};
    for (std::int32_t x = 0; x < pairs; ++x) {
        const std::int32_t n = dice - x;
        const std::int32_t last = pairs - x;
        auto& row = move[static_cast<std::size_t>(x)];
        if (face == 1) {
            row[static_cast<std::size_t>(last)] = 1;
            continue;
        }
        WideCount all = 1;  // face^n
        for (std::int32_t i = 0; i < n; ++i)
            all *= static_cast<WideCount>(face);
        WideCount choose = 1;  // C(n, k)
        WideCount below = 0;
        for (std::int32_t k = 0; k < last; ++k) {
            row[static_cast<std::size_t>(k)] = choose;
            WideCount rest = 1;
            for (std::int32_t i = 0; i < n - k; ++i)
                rest *= static_cast<WideCount>(face - 1);
            below += choose * rest;
            choose = choose * static_cast<WideCount>(n - k) / static_cast<WideCount>(k + 1);
        }
        row[static_cast<std::size_t>(last)] = all - below;
    }
    move[static_cast<std::size_t>(pairs)][0] = 1;
    return move;
}

// The moves of one side at a value of the common scale both sides' dice are compared on: none
// above or below the values its dice can show, else those of the face that value is for it.
template <typename Number, typename Make>
MovesOf<Number> MovesAtValue(std::int32_t dice, std::int32_t pairs, const SideRule& rule, std::int32_t value,
                             Make make)
{
    if (value >= rule.lowest && value <= rule.Highest())
        return make(dice, pairs, value - rule.lowest + 1);
    MovesOf<Number> still{};
    for (std::size_t x = 0; x <= static_cast<std::size_t>(pairs); ++x)
        still[x][0] = 1;
    return still;
}

// The walk's states, all in one array: for x and y dice above the value on either side, and
// a flag (see ExactThrowSplit), the losses so far, [i][j].
template <typename Number>
class Layer {
public:
    Layer(std::size_t pairs, std::size_t flags)
        : places_(pairs + 1), flags_(flags), cells_(places_ * places_ * flags * places_ * places_)
    {
    }
    Number* Losses(std::size_t x, std::size_t y, std::size_t flag)
    {
        return cells_.data() + ((x * places_ + y) * flags_ + flag) * places_ * places_;
    }
    void Clear() { std::fill(cells_.begin(), cells_.end(), Number{0}); }

private:
    std::size_t places_;
    std::size_t flags_;
    std::vector<Number> cells_;
};

// One throw's split by walking down the values, counted in Number (a probability or a count).
template <typename Number, typename Make>
std::vector<Number> WalkValues(const RunSettings& settings, Make make)
{
    const std::int32_t pairs = std::min(settings.lngAttackerDice, settings.lngDefenderDice);
    const auto p = static_cast<std::size_t>(pairs);
    const std::size_t places = p + 1;
    const DiceRules rules = RulesOf(settings);
    const SideRule& attackRule = rules.attacker;
    const SideRule& defendRule = rules.defender;
    // What the first pair's comparison adds for the defender beyond the common scale (the
    // `high` bonuses), and so whose highest die must be told apart when it lies just one value
    // above the current one: the attacker's when the defender's highest gains, and the other way round.
    const std::int32_t extra = defendRule.topExtra - attackRule.topExtra;
    const std::size_t flags = extra != 0 ? 2 : 1;
    const auto tieAttacker = static_cast<std::size_t>(rules.ties.attacker);  // what a tied pair costs each
    const auto tieDefender = static_cast<std::size_t>(rules.ties.defender);

    Layer<Number> from(p, flags);
    Layer<Number> to(p, flags);
    from.Clear();
    from.Losses(0, 0, 0)[0] = 1;
    const std::int32_t top = std::max(attackRule.Highest(), defendRule.Highest());
    const std::int32_t bottom = std::min(attackRule.lowest, defendRule.lowest);
    for (std::int32_t value = top; value >= bottom; --value) {
        const MovesOf<Number> attack =
            MovesAtValue<Number>(settings.lngAttackerDice, pairs, attackRule, value, make);
        const MovesOf<Number> defend =
            MovesAtValue<Number>(settings.lngDefenderDice, pairs, defendRule, value, make);
        to.Clear();
        for (std::size_t x = 0; x <= p; ++x)
            for (std::size_t y = 0; y <= p; ++y)
                for (std::size_t flag = 0; flag < flags; ++flag) {
                    const Number* lost = from.Losses(x, y, flag);
                    const std::size_t settled = std::min(x, y);
                    bool reached = false;
                    for (std::size_t i = 0; i <= settled && !reached; ++i)
                        for (std::size_t j = 0; i + j <= settled; ++j)
                            reached = reached || lost[i * places + j] != 0;
                    if (!reached)
                        continue;
                    for (std::size_t ka = 0; x + ka <= p; ++ka) {
                        const Number pa = attack[x][ka];
                        if (pa == 0)
                            continue;
                        const std::size_t x2 = x + ka;
                        for (std::size_t kd = 0; y + kd <= p; ++kd) {
                            const Number w = pa * defend[y][kd];
                            if (w == 0)
                                continue;
                            const std::size_t y2 = y + kd;
                            const std::size_t upTo = std::min(x2, y2);
                            std::size_t attackerLost = 0;
                            std::size_t defenderLost = 0;
                            std::size_t from1 = settled;  // the places left to the common rule
                            if (extra != 0 && settled == 0 && upTo >= 1) {
                                // The first pair, one side's highest gaining one more.
                                from1 = 1;
                                const bool attackerAbove = x >= 1;
                                const bool defenderAbove = y >= 1;
                                const bool justAbove = flag == 1;
                                int outcome = 0;  // > 0: the attacker's die counts more
                                if (extra > 0)
                                    outcome = attackerAbove ? (justAbove ? 0 : 1) : -1;
                                else
                                    outcome = defenderAbove ? (justAbove ? 0 : -1) : 1;
                                defenderLost += outcome > 0 ? 1 : outcome == 0 ? tieDefender : 0;
                                attackerLost += outcome < 0 ? 1 : outcome == 0 ? tieAttacker : 0;
                            }
                            // Places in (from1, upTo]: up to x the attacker's die lies above the
                            // value and the defender's shows it, up to y the other way round,
                            // beyond both they tie.
                            if (upTo > from1) {
                                const std::size_t wins = std::max(std::min(x, upTo), from1) - from1;
                                const std::size_t losses = std::max(std::min(y, upTo), from1) - from1;
                                const std::size_t ties = upTo - from1 - wins - losses;
                                defenderLost += wins + ties * tieDefender;
                                attackerLost += losses + ties * tieAttacker;
                            }
                            // The flag: the watched side's highest die placed at this value, the
                            // first pair still open.
                            std::size_t flag2 = 0;
                            if (extra != 0 && upTo == 0)
                                flag2 = extra > 0 ? (x == 0 && x2 >= 1) : (y == 0 && y2 >= 1);
                            Number* into = to.Losses(x2, y2, flag2);
                            for (std::size_t i = 0; i <= settled; ++i)
                                for (std::size_t j = 0; i + j <= settled; ++j)
                                    into[(i + attackerLost) * places + j + defenderLost] +=
                                        w * lost[i * places + j];
                        }
                    }
                }
        std::swap(from, to);
    }
    const Number* lost = from.Losses(p, p, 0);
    return std::vector<Number>(lost, lost + places * places);
}

// Every throw of the settings' dice, where their count fits 128 bits.
std::optional<WideCount> AllThrows(const RunSettings& settings)
{
    const std::optional<WideCount> attackThrows = WidePower(settings.attackerFaces, settings.lngAttackerDice);
    const std::optional<WideCount> defendThrows = WidePower(settings.defenderFaces, settings.lngDefenderDice);
    return attackThrows && defendThrows ? WideProduct(*attackThrows, *defendThrows) : std::nullopt;
}

}  // namespace

bool SplitIsNearest(const RunSettings& settings) { return AllThrows(settings).has_value(); }

// The values are dealt out from the highest down, on one scale for both sides (a side with an
// `all` bonus shows 2..F + 1 on it). Before value v, x of the attacker's dice and y of the
// defender's lie above v: they hold the top places of each side's ranking. The dice showing v
// take the next places, up to x' and y'. Every pair place k in (min(x, y), min(x', y')] is then
// settled: if k <= x the attacker's die there beats the defender's v, if k <= y the other way
// round, and otherwise both show v. A `high` bonus changes the first pair alone: there a die
// one value above the other's ties, so the walk keeps a flag for the side whose highest die
// was placed at the value just above. Places beyond the pairs never matter, so x and y stop at
// the pairs: at most 11 x 11 counts and 66 loss splits, whatever the number of dice.
//
// Where all throws, F_a^a F_d^d, fit 128 bits, the walk counts them in whole numbers and each
// probability is the double nearest it. Otherwise every probability is a sum of products of
// positive terms, so it keeps its relative precision (a few hundred roundings at most). The one
// exception: terms below the smallest normal double (about 2.2e-308) count as 0, so each cell
// may lack up to about 1e-300 in all.
std::optional<ThrowSplit> ExactThrowSplit(const RunSettings& settings)
{
    CheckDice(settings);
    const std::int32_t pairs = std::min(settings.lngAttackerDice, settings.lngDefenderDice);
    if (pairs > kMaxOutcomePairs)
        return std::nullopt;
    const auto p = static_cast<std::size_t>(pairs);

    ThrowSplit split{};
    if (const std::optional<WideCount> throws = AllThrows(settings)) {
        const std::vector<WideCount> counts = WalkValues<WideCount>(settings, CountedMovesAtFace);
        for (std::size_t i = 0; i <= p; ++i)
            for (std::size_t j = 0; i + j <= p; ++j)
                split[i][j] = NearestDouble(counts[i * (p + 1) + j], *throws);
        return split;
    }
    const std::vector<double> shares = WalkValues<double>(settings, MovesAtFace);
    for (std::size_t i = 0; i <= p; ++i)
        for (std::size_t j = 0; i + j <= p; ++j) {
            const double share = shares[i * (p + 1) + j];
            split[i][j] = share < DBL_MIN ? 0.0 : AsChance(share);
        }
    return split;
}

}  // namespace mMain
