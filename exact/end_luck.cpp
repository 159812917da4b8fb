#include "end_luck.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "compensated_sum.h"

namespace mMain {
namespace {

// Ends in their order from worst to best for the attacker: the observed one at index i splits
// them into those at most and at least as good, each summed on its own so a small tail keeps its
// digits.
template <typename End>
EndLuck LuckAt(const std::vector<End>& ends, std::size_t i)
{
    CompensatedSum worse;
    CompensatedSum better;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        if (k <= i)
            worse.Add(ends[k].probability);
        if (k >= i)
            better.Add(ends[k].probability);
    }
    return {ends[i].probability, worse.Value(), better.Value()};
}

template <typename End, typename Match>
std::optional<EndLuck> LuckOf(const std::vector<End>& ends, Match match)
{
    const auto found = std::find_if(ends.begin(), ends.end(), match);
    if (found == ends.end())
        return std::nullopt;
    return LuckAt(ends, static_cast<std::size_t>(std::distance(ends.begin(), found)));
}

}  // namespace

std::optional<EndLuck> BattleEndLuck(const std::vector<BattleEnd>& ends, std::int32_t attackerLeft,
                                     std::int32_t defenderLeft)
{
    return LuckOf(ends, [&](const BattleEnd& e) {
        return e.attackerLeft == attackerLeft && e.defenderLeft == defenderLeft;
    });
}

std::optional<EndLuck> ChainEndLuck(const std::vector<ChainEnd>& ends, std::int32_t territories,
                                    std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    return LuckOf(ends, [&](const ChainEnd& e) {
        return e.territories == territories && e.attackerLeft == attackerLeft && e.defenderLeft == defenderLeft;
    });
}

std::vector<std::int32_t> ChainEndTerritories(const std::vector<ChainEnd>& ends, std::int32_t attackerLeft,
                                              std::int32_t defenderLeft)
{
    std::vector<std::int32_t> taken;
    for (const ChainEnd& e : ends)
        if (e.attackerLeft == attackerLeft && e.defenderLeft == defenderLeft)
            taken.push_back(e.territories);
    return taken;
}

}  // namespace mMain
