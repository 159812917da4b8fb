/*
 * Gives, for one territory's battle, the chance of each ending army count from every attacker
 * start above `stop`. Of fills the rows once, and From only reads them. Starts below shiftedFrom_
 * get their own forward pass; when more than 32 starts are asked for, the higher ones share one
 * far-ahead battle's row, shifted by the start.
 */
#include "tree_battles.h"

#include <algorithm>

#include "battle_steps.h"
#include "chain_territory.h"

namespace mMain {

std::optional<StartWins> StartWins::Of(const RunSettings& dice, std::int32_t stop, std::int32_t most,
                                       std::int32_t defender, const ExactWork& work)
{
    if (most > stop && MostPairs(dice, most, defender) > kMaxOutcomePairs)
        return std::nullopt;
    StartWins starts;
    starts.stop_ = stop;
    starts.shiftedFrom_ = most + 1;
    // A few starts cost less each by its own pass than the far battle.
    if (most - stop > 32) {
        TerritoryBattles battles(dice, stop);
        const TerritoryBattles::FarAhead& far = battles.FarAheadOf(defender, work, 0);
        // The clamp keeps own_ covering exactly stop + 1..shiftedFrom_ - 1, however far
        // lowestStart lies.
        starts.shiftedFrom_ = std::clamp(far.lowestStart, stop + 1, most + 1);
        starts.shape_ = far.ends.wins;
        starts.shapeFirst_ = far.ends.winsFirst - TerritoryBattles::kFarAhead;
    }
    for (std::int32_t attacker = stop + 1; attacker < starts.shiftedFrom_; ++attacker) {
        work.Check();
        PassEnds ends = ForwardPass(dice, stop, attacker, {1.0}, defender, work);
        starts.own_.push_back({std::move(ends.wins), ends.winsFirst});
    }
    return starts;
}

WinsRow StartWins::From(std::int32_t attacker) const
{
    if (attacker <= stop_)
        return {};
    // One shared row, whose first index moves with the start: shapeFirst_ -3 at 50 armies gives
    // winsFirst 47.
    if (attacker >= shiftedFrom_)
        return {shape_.data(), shape_.size(), shapeFirst_ + attacker};
    // In range, since attacker lies in stop + 1..shiftedFrom_ - 1 here.
    const Own& ends = own_[static_cast<std::size_t>(attacker - stop_ - 1)];
    return {ends.wins.data(), ends.wins.size(), ends.winsFirst};
}

}  // namespace mMain
