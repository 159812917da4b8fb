#include "throw_jump.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "compensated_sum.h"

namespace mMain {

namespace {

// Standard deviations of margin between the walk's mean and the edge of the region: far beyond
// where the walk's probabilities fall below kNegligibleState.
constexpr double kMarginDeviations = 14;

// Below so many units a jump saves too little to be worth its products.
constexpr std::int64_t kShortestJump = 256;

// A step that lowers the level by more than so many units in one throw makes a state of as
// many slots, and each squaring costs the cube of that many products.
constexpr std::int32_t kDeepestStep = 3;

using Matrix = std::vector<std::vector<Series>>;

// The step as a move from the walk's state to the next: the state holds the probability of
// first reaching the current level (slot 0) and what has been passed on so far to each of the
// next levels below (slot e, e units down). One level further, slot e takes slot e + 1 and
// what the current level passes on e + 1 units down.
Matrix StepMatrix(const Step& step, std::int32_t unit)
{
    std::int32_t depth = 1;
    for (const Outcome& o : step.outcomes)
        depth = std::max(depth, (o.attackerLost + o.defenderLost) / unit);
    const auto size = static_cast<std::size_t>(depth);
    Matrix m(size, std::vector<Series>(size));
    for (std::size_t e = 0; e + 1 < size; ++e)
        m[e][e + 1] = UnitSeries();
    for (const Outcome& o : step.outcomes) {
        const auto e = static_cast<std::size_t>((o.attackerLost + o.defenderLost) / unit - 1);
        Series one{o.attackerLost, {o.probability}};
        m[e][0] = Sum(m[e][0], one);
    }
    return m;
}

Series Dot(const std::vector<Series>& row, const std::vector<Series>& column, SeriesLoss& loss,
           const ExactWork& work)
{
    Series sum;
    for (std::size_t h = 0; h < row.size(); ++h) {
        if (row[h].Empty() || column[h].Empty())
            continue;
        work.Check();
        sum = Sum(sum, Product(row[h], column[h], loss));
    }
    return sum;
}

Matrix Square(const Matrix& m, SeriesLoss& loss, const ExactWork& work)
{
    const std::size_t size = m.size();
    Matrix r(size, std::vector<Series>(size));
    for (std::size_t f = 0; f < size; ++f) {
        std::vector<Series> column(size);
        for (std::size_t h = 0; h < size; ++h)
            column[h] = m[h][f];
        for (std::size_t e = 0; e < size; ++e)
            r[e][f] = Dot(m[e], column, loss, work);
    }
    return r;
}

}  // namespace

std::int32_t StepUnit(const Step& step)
{
    std::int32_t unit = 0;
    for (const Outcome& o : step.outcomes)
        unit = std::gcd(unit, o.attackerLost + o.defenderLost);
    return std::max(unit, 1);
}

std::int64_t SafeJump(const Step& step, std::int64_t attackerRoom, std::int64_t defenderRoom)
{
    double lost = 0;
    double attackerLost = 0;
    for (const Outcome& o : step.outcomes) {
        lost += o.probability * (o.attackerLost + o.defenderLost);
        attackerLost += o.probability * o.attackerLost;
    }
    const double share = attackerLost / lost;  // of the armies lost, the attacker's
    double spread = 0;                         // the variance of the attacker's share per army lost
    for (const Outcome& o : step.outcomes) {
        const double off = o.attackerLost - share * (o.attackerLost + o.defenderLost);
        spread += o.probability * off * off;
    }
    spread /= lost;
    const std::int32_t unit = StepUnit(step);
    std::int32_t most = 0;
    for (const Outcome& o : step.outcomes)
        most = std::max(most, o.attackerLost + o.defenderLost);
    if (most / unit > kDeepestStep)
        return 0;
    // The deepest level of the landing whose states are all in the region by the margin.
    const auto fits = [&](double level) {
        const double margin = kMarginDeviations * std::sqrt(spread * level) + 2.0 * most;
        return share * level + margin <= static_cast<double>(attackerRoom) &&
               (1 - share) * level + margin <= static_cast<double>(defenderRoom);
    };
    std::int64_t low = 0;
    std::int64_t high = attackerRoom + defenderRoom + 1;
    while (high - low > 1) {
        const std::int64_t mid = low + (high - low) / 2;
        (fits(static_cast<double>(mid)) ? low : high) = mid;
    }
    const std::int64_t units = low / unit - most / unit;
    return units >= kShortestJump ? units : 0;
}

JumpLanding Jump(const Step& step, std::int64_t levels, const ExactWork& work)
{
    JumpLanding jump;
    jump.unit = StepUnit(step);
    jump.levels = levels;
    Matrix power = StepMatrix(step, jump.unit);
    const std::size_t depth = power.size();
    std::vector<Series> state(depth);
    state[0] = UnitSeries();
    SeriesLoss loss;
    for (std::int64_t left = levels; left > 0;) {
        if ((left & 1) != 0) {
            std::vector<Series> next(depth);
            for (std::size_t e = 0; e < depth; ++e)
                next[e] = Dot(power[e], state, loss, work);
            state.swap(next);
        }
        left >>= 1;
        if (left > 0)
            power = Square(power, loss, work);
    }
    jump.landing = std::move(state);

    // Each state above the line is thrown from once: the expected states, level by level, are
    // the walk's chances of reaching each level, a recurrence of their own.
    std::vector<double> downBy(depth + 1, 0.0);
    for (const Outcome& o : step.outcomes)
        downBy[static_cast<std::size_t>((o.attackerLost + o.defenderLost) / jump.unit)] += o.probability;
    std::vector<double> reach(depth, 0.0);  // ring: the chance of reaching the last few levels
    CompensatedSum states;
    for (std::int64_t level = 0; level < levels; ++level) {
        double r = level == 0 ? 1.0 : 0.0;
        for (std::size_t e = 1; e <= depth && static_cast<std::int64_t>(e) <= level; ++e)
            r += downBy[e] * reach[static_cast<std::size_t>(level - static_cast<std::int64_t>(e)) % depth];
        reach[static_cast<std::size_t>(level) % depth] = r;
        states.Add(r);
    }
    jump.throws = states.Value() * step.throws;
    jump.dropped = loss.dropped;
    return jump;
}

}  // namespace mMain
