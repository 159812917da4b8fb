#include "chain_territory.h"

#include <algorithm>
#include <cstddef>

#include "battle_steps.h"
#include "compensated_sum.h"

namespace mMain {

namespace {

// Below so many starts the pass over them all costs little; the shifted battle is then not worth
// working out.
constexpr std::size_t kFewStarts = 32;

}  // namespace

const TerritoryBattles::FarAhead& TerritoryBattles::FarAheadOf(std::int32_t defender, const ExactWork& work,
                                                               double done)
{
    if (const auto found = farAhead_.find(defender); found != farAhead_.end())
        return found->second;
    FarAhead far;
    far.ends = ForwardPass(dice_, stop_, kFarAhead, {1.0}, defender, work, {done, 0});
    // Every state thrown from had at least `fewest` armies; shifted down, each must still throw
    // all the attacker's dice, and no outcome may reach the stop.
    const std::int32_t pairs = std::min(dice_.lngAttackerDice, dice_.lngDefenderDice);
    const std::int32_t lowestThrowing = std::max(dice_.lngAttackerDice, stop_ + 1 + pairs);
    far.lowestStart = kFarAhead - far.ends.fewest + lowestThrowing;
    return farAhead_.emplace(defender, std::move(far)).first->second;
}

PassEnds TerritoryBattles::From(std::int32_t firstAttacker, const std::vector<double>& start, std::int32_t defender,
                                const ExactWork& work, PassShare share, std::size_t territory)
{
    const auto lastAttacker = firstAttacker + static_cast<std::int32_t>(start.size()) - 1;
    if (start.size() < kFewStarts || chosen_ != nullptr)
        return ForwardPass(dice_, stop_, firstAttacker, start, defender, work, share, {chosen_, territory});
    const FarAhead& far = FarAheadOf(defender, work, share.done);
    const std::int32_t split = std::clamp(far.lowestStart, firstAttacker, lastAttacker + 1);

    const std::vector<double> below(start.begin(), start.begin() + (split - firstAttacker));
    PassEnds ends = ForwardPass(dice_, stop_, firstAttacker, below, defender, work, share);
    if (split > lastAttacker)
        return ends;
    work.Check();

    // The shifted battle's wins, start by start: those from start a lie at its own wins' armies
    // + a - kFarAhead.
    const std::vector<double>& shape = far.ends.wins;
    const std::int32_t shapeFirst = far.ends.winsFirst;
    const std::int32_t lowest = shapeFirst + split - kFarAhead;
    const std::int32_t highest = shapeFirst + static_cast<std::int32_t>(shape.size()) - 1 + lastAttacker - kFarAhead;
    std::int32_t first = lowest;
    std::int32_t last = highest;
    if (!ends.wins.empty()) {
        first = std::min(first, ends.winsFirst);
        last = std::max(last, ends.winsFirst + static_cast<std::int32_t>(ends.wins.size()) - 1);
    }
    std::vector<double> wins(static_cast<std::size_t>(last - first + 1), 0.0);
    std::copy(ends.wins.begin(), ends.wins.end(), wins.begin() + (ends.winsFirst - first));
    CompensatedSum shifted;
    for (std::int32_t a = split; a <= lastAttacker; ++a) {
        const double p = start[static_cast<std::size_t>(a - firstAttacker)];
        if (p == 0)
            continue;
        shifted.Add(p);
        double* to = wins.data() + (shapeFirst + a - kFarAhead - first);
        for (std::size_t k = 0; k < shape.size(); ++k)
            to[k] += p * shape[k];
    }
    ends.wins = std::move(wins);
    ends.winsFirst = first;
    ends.throws += shifted.Value() * far.ends.throws;
    ends.dropped += shifted.Value() * far.ends.dropped;
    work.Report(share.done + share.share);
    return ends;
}

}  // namespace mMain
