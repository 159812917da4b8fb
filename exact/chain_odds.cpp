#include "chain_odds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "battle_pass.h"
#include "chain_territory.h"
#include "battle_steps.h"
#include "best_defence.h"
#include "compensated_sum.h"
#include "figure_ranges.h"

namespace mMain {

namespace {

// The chance of each count at least k, for k from 1 to the highest count with a chance above 0,
// from the chance of each count (share[k] for k armies).
std::vector<double> AtLeastFrom(const std::vector<double>& share)
{
    std::size_t most = share.size();
    while (most > 1 && share[most - 1] <= 0)
        --most;
    if (most <= 1)
        return {};
    std::vector<double> atLeast(most - 1);
    CompensatedSum above;
    for (std::size_t k = most - 1; k >= 1; --k) {
        above.Add(share[k]);
        atLeast[k - 1] = AsChance(above.Value());
    }
    return atLeast;
}

}  // namespace

std::vector<double> WinsWithAtLeast(const std::vector<BattleEnd>& ends)
{
    std::vector<double> share;
    for (const BattleEnd& end : ends)
        if (end.defenderLeft == 0 && end.probability > 0) {
            const auto k = static_cast<std::size_t>(end.attackerLeft);
            if (share.size() <= k)
                share.resize(k + 1, 0.0);
            share[k] += end.probability;
        }
    return AtLeastFrom(share);
}

// Territory after territory, each a pass forward over its battle from every attacker count
// that took the one before (less the armies left there), each count at its own level.
std::optional<ExactChain> ExactChainOdds(const ChainSettings& settings, const ExactWork& work,
                                         std::shared_ptr<const DefenderPlay> play)
{
    CheckChain(settings);
    const RunSettings& dice = settings.dice;
    const std::int32_t stop = settings.stopAt;
    const std::size_t count = settings.defenderArmies.size();

    // Under best play the play takes the first half of the work, the territories the second.
    std::optional<ChoiceSteps> chosen;
    PassShare whole;
    if (dice.defenderChoice == DefenderChoice::Best) {
        if (!play || !play->Covers(settings))
            play = PlanDefence(settings, work, {0, 0.5});
        chosen.emplace(std::move(play));
        whole = {0.5, 0.5};
    }

    ExactChain chain;
    chain.conquered.assign(count, 0.0);
    // The ends, by (territories, attacker left, defender left).
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, double> ends;
    std::vector<double> finalWins;  // [k]: every territory taken, k armies left
    TerritoryBattles battles(dice, stop, chosen ? &*chosen : nullptr);
    CompensatedSum throws;
    CompensatedSum dropped;

    std::int32_t first = settings.attackerArmies;  // the start of the next battle
    std::vector<double> start{1.0};
    for (std::size_t t = 0; t < count && !start.empty(); ++t) {
        const std::int32_t defender = settings.defenderArmies[t];
        const auto last = first + static_cast<std::int32_t>(start.size()) - 1;
        if (MostPairs(dice, last, defender) > kMaxOutcomePairs)
            return std::nullopt;
        const PassShare share{whole.done + whole.share * static_cast<double>(t) / static_cast<double>(count),
                              whole.share / static_cast<double>(count)};
        PassEnds pass = battles.From(first, start, defender, work, share, t);
        throws.Add(pass.throws);
        dropped.Add(pass.dropped);
        const auto taken = static_cast<std::int32_t>(t);
        for (const auto& [key, p] : pass.stops)
            ends[{taken, static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffff)}] += p;

        CompensatedSum conquered;
        for (const double p : pass.wins)
            conquered.Add(p);
        chain.conquered[t] = AsChance(conquered.Value());
        if (t + 1 == count) {
            finalWins.assign(static_cast<std::size_t>(pass.winsFirst), 0.0);
            finalWins.insert(finalWins.end(), pass.wins.begin(), pass.wins.end());
            break;
        }
        // Those that fight on: k - leave, the attack ending where that is at most the stop (and
        // where fewer than `leave` are left, all of them stay).
        std::vector<double> next;
        std::int32_t nextFirst = 0;
        for (std::size_t k = 0; k < pass.wins.size(); ++k) {
            const double p = pass.wins[k];
            if (p == 0)
                continue;
            const std::int32_t fighting = pass.winsFirst + static_cast<std::int32_t>(k) - settings.leave;
            if (fighting <= stop) {
                ends[{taken + 1, std::max(fighting, 0), 0}] += p;
                continue;
            }
            if (next.empty())
                nextFirst = fighting;
            next.resize(static_cast<std::size_t>(fighting - nextFirst) + 1, 0.0);
            next.back() += p;
        }
        // What the next battle starts from, without the negligible counts at either end.
        std::size_t low = 0;
        std::size_t high = next.size();
        while (low < high && next[low] < kNegligibleState)
            dropped.Add(next[low++]);
        while (high > low && next[high - 1] < kNegligibleState)
            dropped.Add(next[--high]);
        start.assign(next.begin() + static_cast<std::ptrdiff_t>(low), next.begin() + static_cast<std::ptrdiff_t>(high));
        first = nextFirst + static_cast<std::int32_t>(low);
    }
    work.Report(1);

    const auto all = static_cast<std::int32_t>(count);
    for (std::size_t k = 0; k < finalWins.size(); ++k)
        if (finalWins[k] > 0)
            ends[{all, static_cast<std::int32_t>(k), 0}] += finalWins[k];
    chain.ends.reserve(ends.size());
    for (const auto& [key, p] : ends)
        if (p > 0)
            chain.ends.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), AsChance(p)});
    // The promised order: territories ascending, then the defender's armies descending, then
    // the attacker's ascending.
    std::sort(chain.ends.begin(), chain.ends.end(), [](const ChainEnd& x, const ChainEnd& y) {
        if (x.territories != y.territories)
            return x.territories < y.territories;
        if (x.defenderLeft != y.defenderLeft)
            return x.defenderLeft > y.defenderLeft;
        return x.attackerLeft < y.attackerLeft;
    });

    CompensatedSum total;
    CompensatedSum territories;
    CompensatedSum attackerLeft;
    CompensatedSum defenderLeft;
    for (const ChainEnd& end : chain.ends) {
        total.Add(end.probability);
        territories.Add(end.probability * end.territories);
        attackerLeft.Add(end.probability * end.attackerLeft);
        defenderLeft.Add(end.probability * end.defenderLeft);
    }
    const std::int32_t mostDefenders =
        *std::max_element(settings.defenderArmies.begin(), settings.defenderArmies.end());
    chain.territories = Between(territories.Value(), 0, static_cast<double>(count));
    chain.odds = {chain.conquered.back(), Between(attackerLeft.Value(), 0, settings.attackerArmies),
                  Between(defenderLeft.Value(), 0, mostDefenders), std::max(throws.Value(), 1.0)};
    chain.atLeast = AtLeastFrom(finalWins);
    chain.totalError = std::abs(1 - total.Value());
    chain.dropped = dropped.Value();
    return chain;
}

}  // namespace mMain
