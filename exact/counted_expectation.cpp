#include "counted_expectation.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "dice_rules.h"

namespace mMain {

namespace {

// The k-th highest of n dice of F faces, counted: atMost[k - 1][x] = how many of the F^n
// throws have it at most x (x = 0..F), that is at most k - 1 dice above x:
// sum over j < k of C(n, j) (F - x)^j x^(n - j). Each term is part of the expansion of F^n, so
// it fits wherever F^n does.
std::vector<std::vector<WideCount>> RankedCounts(std::int32_t n, std::int32_t faces, std::int32_t pairs)
{
    std::vector<WideCount> choose(static_cast<std::size_t>(pairs), 1);  // C(n, j), j < pairs <= n
    for (std::int32_t j = 1; j < pairs; ++j)
        choose[static_cast<std::size_t>(j)] =
            choose[static_cast<std::size_t>(j - 1)] * static_cast<WideCount>(n - j + 1) / static_cast<WideCount>(j);
    std::vector<std::vector<WideCount>> atMost(static_cast<std::size_t>(pairs),
                                               std::vector<WideCount>(static_cast<std::size_t>(faces) + 1, 0));
    for (std::int32_t x = 1; x <= faces; ++x) {
        // x^(n - j) for j = 0..pairs - 1, from the lowest power up.
        std::vector<WideCount> low(static_cast<std::size_t>(pairs));
        WideCount power = 1;
        for (std::int32_t e = 0; e < n - pairs + 1; ++e)
            power *= static_cast<WideCount>(x);
        for (std::int32_t j = pairs - 1; j >= 0; --j) {
            low[static_cast<std::size_t>(j)] = power;
            power *= static_cast<WideCount>(x);
        }
        WideCount high = 1;  // (F - x)^j
        WideCount sum = 0;
        for (std::int32_t j = 0; j < pairs; ++j) {
            sum += choose[static_cast<std::size_t>(j)] * high * low[static_cast<std::size_t>(j)];
            atMost[static_cast<std::size_t>(j)][static_cast<std::size_t>(x)] = sum;
            high *= static_cast<WideCount>(faces - x);
        }
    }
    return atMost;
}

}  // namespace

std::optional<CountedLosses> CountedLossesPerThrow(const RunSettings& settings)
{
    const std::int32_t attackers = settings.lngAttackerDice;
    const std::int32_t defenders = settings.lngDefenderDice;
    const std::int32_t pairs = std::min(attackers, defenders);
    const std::int32_t fa = settings.attackerFaces;
    const std::int32_t fd = settings.defenderFaces;
    const std::optional<WideCount> attackThrows = WidePower(fa, attackers);
    const std::optional<WideCount> defendThrows = WidePower(fd, defenders);
    if (!attackThrows || !defendThrows)
        return std::nullopt;
    const std::optional<WideCount> throws = WideProduct(*attackThrows, *defendThrows);
    // Each pair adds at most all throws to a side's sum.
    if (!throws || !WideProduct(*throws, static_cast<WideCount>(pairs)))
        return std::nullopt;

    const auto attack = RankedCounts(attackers, fa, pairs);
    const auto defend = RankedCounts(defenders, fd, pairs);
    const DiceRules rules = RulesOf(settings);
    const PairShifts shifts = ShiftsOf(rules);
    const TieCosts ties = rules.ties;
    const auto clamp = [](std::int32_t x, std::int32_t faces) { return static_cast<std::size_t>(std::clamp(x, 0, faces)); };

    CountedLosses sums{*throws, 0, 0};
    for (std::size_t k = 0; k < static_cast<std::size_t>(pairs); ++k) {
        const std::int32_t shift = k == 0 ? shifts.first : shifts.rest;
        const std::vector<WideCount>& a = attack[k];
        const std::vector<WideCount>& d = defend[k];
        // The defender loses the pair when the attacker's face exceeds the defender's y plus the
        // shift, or equals it where a tie costs the defender: its throws showing y there times
        // the attacker's showing more.
        for (std::int32_t y = 1; y <= fd; ++y)
            sums.defender += (d[static_cast<std::size_t>(y)] - d[static_cast<std::size_t>(y - 1)]) *
                             (*attackThrows - a[clamp(y + shift - ties.defender, fa)]);
        // The attacker loses it when the defender's face exceeds the attacker's x less the
        // shift, or equals it where a tie costs the attacker.
        for (std::int32_t x = 1; x <= fa; ++x)
            sums.attacker += (a[static_cast<std::size_t>(x)] - a[static_cast<std::size_t>(x - 1)]) *
                             (*defendThrows - d[clamp(x - shift - ties.attacker, fd)]);
    }
    return sums;
}

}  // namespace mMain
