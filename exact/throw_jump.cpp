#include "throw_jump.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

#include "walk_powers.h"

namespace mMain {

namespace {

// Standard deviations of margin between the walk's mean and a line before its crossing counts as
// negligible: far beyond where the walk's probabilities fall below kNegligibleState.
constexpr double kMarginDeviations = 14;

// A step that costs the axis side more than so many units in one throw makes a state of as
// many slots, and each squaring costs the cube of that many products.
constexpr std::int32_t kDeepestStep = 3;

// The longest series of the other side's losses within one layer.
constexpr std::size_t kLongestLayer = 1 << 16;

struct Move {
    std::int32_t along;  // the axis side's loss
    std::int32_t other;  // the other side's
    double probability;
};

std::vector<Move> MovesOf(const Step& step, JumpAxis axis)
{
    std::vector<Move> moves;
    for (const Outcome& o : step.outcomes)
        moves.push_back(axis == JumpAxis::Defender ? Move{o.defenderLost, o.attackerLost, o.probability}
                                                   : Move{o.attackerLost, o.defenderLost, o.probability});
    return moves;
}

// Within a layer, the moves that cost the axis side nothing are taken any number of times: by
// the other side's losses, the chance of each such move.
std::vector<double> StayingMoves(const std::vector<Move>& moves)
{
    std::vector<double> stay;
    for (const Move& m : moves)
        if (m.along == 0) {
            stay.resize(std::max(stay.size(), static_cast<std::size_t>(m.other) + 1), 0.0);
            stay[static_cast<std::size_t>(m.other)] += m.probability;
        }
    return stay;
}

// The chances of ever reaching each state of a layer from those of entering it: the entries
// spread by the staying moves, x / (1 - stay), as the recurrence it is, up to `most` of the other
// side's losses and as far as the chances stay above kNegligibleState. Nothing where that takes
// more than kLongestLayer terms past the entries.
std::optional<Series> Spread(const Series& entered, const std::vector<double>& stay, std::int64_t most)
{
    if (stay.empty() || entered.Empty())
        return entered;
    Series reached{entered.first, {}};
    for (std::size_t k = 0;; ++k) {
        if (static_cast<std::int64_t>(reached.first) + static_cast<std::int64_t>(k) > most)
            break;
        double sum = k < entered.terms.size() ? entered.terms[k] : 0.0;
        double largest = std::abs(sum);
        for (std::size_t i = 1; i < stay.size() && i <= k; ++i) {
            sum += stay[i] * reached.terms[k - i];
            largest = std::max(largest, std::abs(reached.terms[k - i]));
        }
        if (k >= entered.terms.size() && largest < kNegligibleState)
            break;
        if (k > entered.terms.size() + kLongestLayer)
            return std::nullopt;
        reached.terms.push_back(sum);
    }
    return reached;
}

// Within a layer the other side's losses that a walk can reach lie `spacing` apart: the
// lattice of the moves holds no closer two points of one layer. Its spacing is the area of the
// lattice's cell over the spacing of its layers.
std::int64_t LayerSpacing(const std::vector<Move>& moves)
{
    std::int64_t cell = 0;
    std::int64_t along = 0;
    for (const Move& m : moves) {
        along = std::gcd(along, std::int64_t{m.along});
        for (const Move& n : moves)
            cell = std::gcd(cell, std::int64_t{m.along} * n.other - std::int64_t{n.along} * m.other);
    }
    return cell == 0 || along == 0 ? 1 : cell / along;
}

// The terms off the lattice set to 0: they are 0, and only the rounding of the walk's transform
// puts anything there.
void KeepLattice(Series& s, std::int64_t spacing)
{
    if (spacing <= 1 || s.Empty())
        return;
    const auto largest = std::max_element(s.terms.begin(), s.terms.end()) - s.terms.begin();
    for (std::size_t k = 0; k < s.terms.size(); ++k)
        if ((static_cast<std::int64_t>(k) - largest) % spacing != 0)
            s.terms[k] = 0;
}

// The matrix's columns scaled to sum to 1 each: a path from any slot enters exactly one layer
// of the next few.
void NormaliseColumns(SeriesMatrix& m)
{
    for (std::size_t f = 0; f < m.front().size(); ++f) {
        std::vector<Series*> column;
        for (auto& row : m)
            column.push_back(&row[f]);
        Normalise(column);
    }
}

// The series dropped beyond `most` of the other side's losses: states outside the region.
void Cut(Series& s, std::int64_t most)
{
    if (s.Empty() || s.Last() <= most)
        return;
    if (s.first > most) {
        s = {};
        return;
    }
    s.terms.resize(static_cast<std::size_t>(most - s.first + 1));
}

}  // namespace

// The walk's state between layers holds the chance of first entering the current layer (slot 0)
// and what has been passed on so far into each of the next layers (slot e, e units on). One
// layer on, slot e takes slot e + 1 and what the current layer passes on e + 1 units: its
// entries, spread within it by `within`, then moved on. So the state many layers on is a power
// of that one-layer matrix applied to the start, by repeated squaring.
std::optional<LayerStrip> StripBeforeLine(const Step& step, JumpAxis axis, std::int64_t room, std::int64_t otherRoom,
                                          const ExactWork& work, JumpRoute route)
{
    const std::vector<Move> moves = MovesOf(step, axis);
    std::int32_t unit = 0;
    std::int32_t most = 0;
    for (const Move& m : moves) {
        unit = std::gcd(unit, m.along);
        most = std::max(most, m.along);
    }
    if (unit == 0 || most / unit > kDeepestStep || room < most)
        return std::nullopt;
    const std::vector<double> stay = StayingMoves(moves);
    const std::optional<Series> within = Spread(UnitSeries(), stay, std::numeric_limits<std::int32_t>::max());
    if (!within)
        return std::nullopt;
    const auto depth = static_cast<std::size_t>(most / unit);
    const std::int64_t spacing = LayerSpacing(moves);
    SeriesLoss loss;
    SeriesMatrix power(depth, std::vector<Series>(depth));
    for (std::size_t e = 0; e + 1 < depth; ++e)
        power[e][e + 1] = UnitSeries();
    for (const Move& m : moves)
        if (m.along > 0) {
            Series& to = power[static_cast<std::size_t>(m.along / unit) - 1][0];
            to = Sum(to, Series{m.other, {m.probability}});
        }
    std::vector<Series> stepBy(depth);  // the moves on by e + 1 units
    for (std::size_t e = 0; e < depth; ++e) {
        stepBy[e] = power[e][0];
        power[e][0] = Product(power[e][0], *within, loss);
    }
    NormaliseColumns(power);

    LayerStrip strip;
    strip.unit = unit;
    strip.firstLayer = (room - most) / unit + 1;  // the first layer from which a throw can cross
    const std::int64_t lastLayer = room / unit;
    // By the walk's transform, every layer up to the strip at once; where its chances do not fade
    // within its window, or where the products of squarings go directly (the chances far below
    // the largest then keep nearly their last digit), by squarings.
    std::vector<Series> state;
    if (route == JumpRoute::Transform || (route == JumpRoute::Cheaper && !EstimateStrip(step, axis, room).direct)) {
        const LineOutlook outlook = OutlookAt(step, axis, strip.firstLayer * unit);
        if (std::optional<std::vector<Series>> walked =
                WalkAfter(LayerWalk{stay, stepBy}, strip.firstLayer, outlook.otherLost, outlook.spread, loss, work)) {
            state = std::move(*walked);
            std::vector<Series*> slots;
            for (Series& s : state) {
                KeepLattice(s, spacing);
                slots.push_back(&s);
            }
            Normalise(slots);
        }
    }
    if (state.empty()) {
        SeriesMatrix start(depth, std::vector<Series>(1));
        start[0][0] = UnitSeries();
        for (std::int64_t left = strip.firstLayer; left > 0;) {
            work.Check();
            if ((left & 1) != 0) {
                start = Product(power, start, loss);
                NormaliseColumns(start);
            }
            left >>= 1;
            if (left > 0) {
                power = Product(power, power, loss);
                NormaliseColumns(power);
            }
        }
        for (std::size_t e = 0; e < depth; ++e)
            state.push_back(std::move(start[e][0]));
    }
    for (Series& s : state)
        Cut(s, otherRoom);
    // Then a layer at a time through the strip: each layer's entries spread within it and passed on.
    for (std::int64_t layer = strip.firstLayer; layer <= lastLayer; ++layer) {
        work.Check();
        std::optional<Series> reached = Spread(state[0], stay, otherRoom);
        if (!reached)
            return std::nullopt;
        for (std::size_t e = 0; e + 1 < depth; ++e)
            state[e] = Sum(state[e + 1], Product(stepBy[e], *reached, loss));
        state[depth - 1] = Product(stepBy[depth - 1], *reached, loss);
        strip.reached.push_back(std::move(*reached));
    }
    strip.dropped = loss.dropped;
    return strip;
}

LineOutlook OutlookAt(const Step& step, JumpAxis axis, std::int64_t room)
{
    double along = 0;
    double other = 0;
    for (const Move& m : MovesOf(step, axis)) {
        along += m.probability * m.along;
        other += m.probability * m.other;
    }
    if (along <= 0)
        return {};
    // By the time the axis side has lost `room`, the other has lost about room * other / along,
    // spread as the square root of the throws taken.
    const double share = other / along;
    double spread = 0;
    for (const Move& m : MovesOf(step, axis)) {
        const double off = m.other - share * m.along;
        spread += m.probability * off * off;
    }
    const double throws = static_cast<double>(room) / along;
    return {true, share * static_cast<double>(room), std::sqrt(spread * throws)};
}

bool CanCross(const Step& step, JumpAxis axis, std::int64_t room, std::int64_t otherRoom)
{
    const LineOutlook outlook = OutlookAt(step, axis, room);
    std::int32_t most = 0;
    for (const Outcome& o : step.outcomes)
        most = std::max({most, o.attackerLost, o.defenderLost});
    return outlook.reached &&
           outlook.otherLost - kMarginDeviations * outlook.spread - 4.0 * most <= static_cast<double>(otherRoom);
}

// The terms kept lie within about ten standard deviations of the mean (beyond, they fall below
// kNegligibleState). Each squaring costs about twice the one before, so that all cost about
// twice the last: a matrix of as many rows as a throw costs layers at most, cubed in products.
// By the walk's transform: at half its terms' frequencies, a squaring of a polynomial for each
// bit of the layers, and the transforms back.
StripCost EstimateStrip(const Step& step, JumpAxis axis, std::int64_t room)
{
    const LineOutlook outlook = OutlookAt(step, axis, room);
    double depth = 1;
    for (const Move& m : MovesOf(step, axis))
        depth = std::max(depth, static_cast<double>(m.along));
    StripCost cost;
    cost.terms = 20 * outlook.spread + 64;
    const double products = depth * depth * depth + depth * depth;
    const double direct = 2 * products * cost.terms * cost.terms;
    const double n = static_cast<double>(WalkTerms(outlook.spread));
    const double bits = std::log2(static_cast<double>(room) + 1);
    const double transformed = n / 2 * 8 * depth * depth * bits + n * std::log2(n) * (depth + 1);
    cost.direct = direct <= kDirectJumpWork;
    cost.work = cost.direct ? direct : transformed;
    return cost;
}

}  // namespace mMain
