/*
 * Builds a whole battle's record: its tallies and their summary, the exact odds, and for a battle
 * alone the list of its ends and the chances to win with at least some armies left. Ends joins the
 * exact ends at or above kListedEnd with every end the simulation reached into one list in
 * EndOrder, with simulated and exact shares side by side.
 */
#include "whole_battle_record.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "chain_odds.h"
#include "exact_expectation.h"

namespace velmoran::records {

namespace {

// Rises from the defender holding with most armies left to the attacker winning with most:
// the defender's holds by its armies falling, then the attacker's armies rising.
std::tuple<int, std::int32_t, std::int32_t> EndOrder(std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    // With 3 defenders left the key is (0, -3, a), and with 1 left it is (0, -1, a), so the hold
    // with 3 left comes first. Every attacker win, such as (1, 0, 2), sorts after every hold.
    return defenderLeft > 0 ? std::tuple{0, -defenderLeft, attackerLeft} : std::tuple{1, 0, attackerLeft};
}

std::vector<EndShare> Ends(const mMain::WholeBattleTallies& tallies, const std::vector<mMain::BattleEnd>& exactEnds)
{
    const auto before = [](const EndShare& x, const EndShare& y) {
        return EndOrder(x.attackerLeft, x.defenderLeft) < EndOrder(y.attackerLeft, y.defenderLeft);
    };
    // A sorted list rather than a map: a large battle lists thousands of ends.
    std::vector<EndShare> listed;
    // The exact ends form a sorted prefix whose end is exactListed. Only that prefix is
    // binary-searched, because the ends appended after it are not part of the sorted range.
    for (const mMain::BattleEnd& end : exactEnds)
        if (end.probability >= kListedEnd)
            listed.push_back({end.attackerLeft, end.defenderLeft, std::nullopt, end.probability});
    std::sort(listed.begin(), listed.end(), before);
    const std::size_t exactListed = listed.size();
    const auto battles = static_cast<double>(tallies.battles);
    for (const auto& counted : tallies.ends.Ends()) {
        const EndShare key{counted.attackerLeft, counted.defenderLeft, std::nullopt, std::nullopt};
        const auto at = std::lower_bound(listed.begin(), listed.begin() + std::ptrdiff_t(exactListed), key, before);
        EndShare* end = nullptr;
        // The element found by lower_bound is the same end only when the key does not sort before
        // it, because the key's order is equal to the element's order.
        if (at != listed.begin() + std::ptrdiff_t(exactListed) && !before(key, *at)) {
            end = &*at;
        } else {
            // Reached, but below the listed probability: its exact share still belongs beside it.
            listed.push_back(key);
            end = &listed.back();
            // An end reached below kListedEnd takes its exact probability from a linear search of
            // every exact end, and stays empty if it is missing there.
            const auto exact = std::find_if(exactEnds.begin(), exactEnds.end(), [&](const mMain::BattleEnd& e) {
                return e.attackerLeft == counted.attackerLeft && e.defenderLeft == counted.defenderLeft;
            });
            if (exact != exactEnds.end())
                end->exact = exact->probability;
        }
        end->share = static_cast<double>(counted.battles) / battles;
    }
    // The ends reached below the listed probability come in the same order as the listed ones.
    std::vector<EndShare> ends;
    ends.reserve(listed.size());
    // std::merge needs the appended tail sorted too, which rests on tallies.ends.Ends() giving its
    // ends in EndOrder.
    std::merge(listed.begin(), listed.begin() + std::ptrdiff_t(exactListed), listed.begin() + std::ptrdiff_t(exactListed),
               listed.end(), std::back_inserter(ends), before);
    // With battles simulated, an exact end that was never reached shows a share of 0. With none
    // simulated, its share stays empty.
    if (tallies.battles > 0)
        for (EndShare& end : ends)
            if (!end.share)
                end.share = 0.0;
    return ends;
}

}  // namespace

WholeBattleRecord MakeWholeBattleRecord(const mMain::WholeBattleSettings& settings, std::uint64_t seed,
                                        std::int64_t requestedBattles, bool partial,
                                        const mMain::WholeBattleTallies& tallies,
                                        const std::optional<mMain::BattleOdds>& exact,
                                        const std::vector<mMain::BattleEnd>* exactEnds)
{
    WholeBattleRecord record;
    record.settings = settings;
    record.seed = seed;
    record.requestedBattles = requestedBattles;
    record.partial = partial;
    record.tallies = tallies;
    record.statistics = mMain::SummariseBattles(settings, tallies);
    record.exact = exact;
    record.listsEnds = exactEnds != nullptr;
    if (exactEnds) {
        record.ends = Ends(tallies, *exactEnds);
        // winsWithLeft[a] counts the battles the attacker won with exactly a armies left, and
        // grows as needed. For example, 40 wins with 1 left and 10 with 3 left give {0, 40, 0,
        // 10}.
        std::vector<std::int64_t> winsWithLeft;
        for (const auto& counted : tallies.ends.Ends()) {
            if (counted.defenderLeft > 0)
                continue;
            if (winsWithLeft.size() <= std::size_t(counted.attackerLeft))
                winsWithLeft.resize(std::size_t(counted.attackerLeft) + 1, 0);
            winsWithLeft[std::size_t(counted.attackerLeft)] += counted.battles;
        }
        // The attacker's wins in the listed order are the armies that the at-least rows are given
        // for, set against the exact chances from WinsWithAtLeast.
        std::vector<std::int32_t> listedWins;
        for (const EndShare& end : record.ends)
            if (end.defenderLeft == 0)
                listedWins.push_back(end.attackerLeft);
        record.atLeast = AtLeast(winsWithLeft, tallies.battles, mMain::WinsWithAtLeast(*exactEnds), listedWins);
    }
    return record;
}

}  // namespace velmoran::records
