#include "battle_budget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "exact_expectation.h"

namespace mMain {

namespace {

// Nanoseconds a die drawn, measured here on whole battles of a few throw sizes (the dice of both
// sides together): a fixed model, so that the count of battles is the same on every machine.
// The cost of a die rises with the ranking's work up to a throw of about 40 dice and falls
// again in bigger throws. Between two sizes it is taken linear in the logarithm of the size;
// outside them, that of the nearest.
constexpr std::array<std::pair<double, double>, 6> kNanosecondsPerDie{{
    {5, 3.3}, {22, 18}, {40, 21}, {100, 12}, {400, 6.5}, {4000, 4},
}};

WholeBattleSettings AsOneBattle(const ChainSettings& s)
{
    const auto defenders = static_cast<std::int32_t>(std::min<std::int64_t>(s.AllDefenders(), kMaxArmies));
    return {s.dice, s.attackerArmies, defenders, s.stopAt};
}

}  // namespace

double DieWeight(std::int64_t diceInThrow)
{
    const auto dice = static_cast<double>(diceInThrow);
    const auto& first = kNanosecondsPerDie.front();
    const auto& last = kNanosecondsPerDie.back();
    double ns = dice <= first.first ? first.second : last.second;
    for (std::size_t i = 1; i < kNanosecondsPerDie.size(); ++i) {
        const auto [lowDice, lowNs] = kNanosecondsPerDie[i - 1];
        const auto [highDice, highNs] = kNanosecondsPerDie[i];
        if (dice > lowDice && dice <= highDice) {
            const double t = std::log(dice / lowDice) / std::log(highDice / lowDice);
            ns = lowNs + t * (highNs - lowNs);
            break;
        }
    }
    return ns / first.second;
}

double EstimatedThrows(const WholeBattleSettings& s)
{
    RunSettings full = s.dice;  // the same rules, with the dice of a full throw
    full.lngAttackerDice = std::min(s.dice.lngAttackerDice, s.attackerArmies);
    full.lngDefenderDice = std::min(s.dice.lngDefenderDice, s.defenderArmies);
    const ExactExpectation perThrow = ExactLossesPerThrow(full);
    const double attackerRoom = static_cast<double>(s.attackerArmies - s.stopAt);
    const double defenderRoom = static_cast<double>(s.defenderArmies);
    const double throws = std::min(attackerRoom / std::max(perThrow.attackerLosses, 1e-300),
                                   defenderRoom / std::max(perThrow.defenderLosses, 1e-300));
    return std::clamp(throws, 1.0, attackerRoom + defenderRoom);
}

double EstimatedThrows(const ChainSettings& settings) { return EstimatedThrows(AsOneBattle(settings)); }

double EstimatedWork(const WholeBattleSettings& s)
{
    const std::int64_t dice = std::int64_t{std::min(s.dice.lngAttackerDice, s.attackerArmies)} +
                              std::min(s.dice.lngDefenderDice, s.defenderArmies);
    return EstimatedThrows(s) * static_cast<double>(dice) * DieWeight(dice);
}

std::int64_t DefaultBattles(const WholeBattleSettings& settings)
{
    const double fit = std::floor(kWorkBudget / EstimatedWork(settings));
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::min(fit, 1e18)), kFewestDefaultBattles,
                                    kDefaultBattles);
}

std::int64_t DefaultBattles(const ChainSettings& settings) { return DefaultBattles(AsOneBattle(settings)); }

}  // namespace mMain
