/*
 * Builds a chain's record from its simulated tallies and optional exact result. Ends merges
 * simulated and exact ends under one sort key, and MakeChainRecord collects the simulated wins by
 * armies left. It then hands the listed wins to AtLeast, whose rising results AtLeastOf searches.
 */
#include "chain_record.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "battle_budget.h"

namespace velmoran::records {

namespace {

// By territories taken; within the same count, the defender's armies left falling, then the
// attacker's rising (as the core lists the exact ends).
using EndKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
// Negating defenderLeft lets a std::map order ends by territories rising, then defender armies
// falling, then attacker armies rising. With one territory taken, an end leaving 2 defenders (key
// 1,-2,0) sorts before one leaving none (key 1,0,3).
EndKey EndOrder(std::int32_t territories, std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    return {territories, -defenderLeft, attackerLeft};
}

std::vector<ChainEndShare> Ends(const mMain::ChainTallies& tallies, const std::vector<mMain::ChainEnd>& exactEnds)
{
    std::map<EndKey, ChainEndShare> ends;
    std::map<EndKey, double> exact;
    for (const mMain::ChainEnd& end : exactEnds) {
        const EndKey key = EndOrder(end.territories, end.attackerLeft, end.defenderLeft);
        exact[key] = end.probability;
        // Only exact ends of at least kListedEnd are listed on their own; the rest are kept in
        // exact so a simulated end can still show its exact probability.
        if (end.probability >= kListedEnd)
            ends[key] = {end.territories, end.attackerLeft, end.defenderLeft, std::nullopt, end.probability};
    }
    for (const auto& [counted, attacks] : tallies.ends) {
        const auto& [territories, attackerLeft, defenderLeft] = counted;
        const EndKey key = EndOrder(territories, attackerLeft, defenderLeft);
        // operator[] adds any simulated end the exact list did not list, so every end the
        // simulation reached appears.
        ChainEndShare& end = ends[key];
        end.territories = territories;
        end.attackerLeft = attackerLeft;
        end.defenderLeft = defenderLeft;
        if (const auto at = exact.find(key); at != exact.end())
            end.exact = at->second;  // reached, if below the listed probability
        // The share is the attacks ending here over all attacks simulated: 25 of 1000 gives 0.025.
        end.share = static_cast<double>(attacks) / static_cast<double>(tallies.attacks);
    }
    std::vector<ChainEndShare> listed;
    listed.reserve(ends.size());
    for (auto& [key, end] : ends) {
        // An end the simulation never reached gets a share of 0 when attacks were simulated, and
        // stays empty when none were.
        if (tallies.attacks > 0 && !end.share)
            end.share = 0.0;
        listed.push_back(end);
    }
    return listed;
}

}  // namespace

// Walks the listed wins from most armies down, keeping a running total, so each count in
// winsWithLeft is added once however many wins are listed.
std::vector<AtLeastShare> AtLeast(const std::vector<std::int64_t>& winsWithLeft, std::int64_t runs,
                                  const std::vector<double>& exact, const std::vector<std::int32_t>& listedWins)
{
    // Only the listed wins: a battle of a million armies would carry a million counts.
    std::vector<AtLeastShare> shares(listedWins.size());
    std::int64_t wins = 0;  // the simulated wins from `below` up
    std::size_t below = winsWithLeft.size();
    for (std::size_t i = listedWins.size(); i-- > 0;) {
        const auto k = static_cast<std::size_t>(listedWins[i]);
        // With winsWithLeft {0, 4, 3, 2} and listed wins {1, 3}: k = 3 gives 2, then k = 1 adds 3
        // and 4 for 9.
        while (below > k)
            wins += winsWithLeft[--below];
        AtLeastShare& share = shares[i];
        share.attackerLeft = listedWins[i];
        if (runs > 0)
            share.share = static_cast<double>(wins) / static_cast<double>(runs);
        // exact[k - 1] is the chance to keep at least k; for k of 0 the subtraction wraps, the
        // check fails and exact stays empty.
        share.exact = k - 1 < exact.size() ? std::optional{exact[k - 1]} : std::nullopt;
    }
    return shares;
}

const AtLeastShare* AtLeastOf(const std::vector<AtLeastShare>& atLeast, std::int32_t attackerLeft)
{
    // The binary search needs atLeast sorted by attackerLeft rising, as AtLeast returns it for
    // rising listed wins.
    const auto at = std::lower_bound(atLeast.begin(), atLeast.end(), attackerLeft,
                                     [](const AtLeastShare& s, std::int32_t k) { return s.attackerLeft < k; });
    return at != atLeast.end() && at->attackerLeft == attackerLeft ? &*at : nullptr;
}

ChainRecord MakeChainRecord(const mMain::ChainSettings& settings, std::uint64_t seed, std::int64_t requestedAttacks,
                            bool partial, const mMain::ChainTallies& tallies, std::optional<mMain::ExactChain> exact)
{
    ChainRecord record;
    record.settings = settings;
    record.seed = seed;
    record.requestedAttacks = requestedAttacks;
    record.partial = partial;
    record.tallies = tallies;
    record.statistics = mMain::SummariseChains(settings, tallies);
    static const std::vector<mMain::ChainEnd> kNoEnds;
    record.ends = Ends(tallies, exact ? exact->ends : kNoEnds);
    const auto all = static_cast<std::int32_t>(settings.defenderArmies.size());
    std::vector<std::int64_t> winsWithLeft;
    for (const auto& [end, attacks] : tallies.ends) {
        const auto& [territories, attackerLeft, defenderLeft] = end;
        if (territories < all)
            continue;
        // winsWithLeft grows, zero-filled, to the largest attackerLeft seen, so it is indexed
        // directly by armies left.
        if (winsWithLeft.size() <= std::size_t(attackerLeft))
            winsWithLeft.resize(std::size_t(attackerLeft) + 1, 0);
        winsWithLeft[std::size_t(attackerLeft)] += attacks;
    }
    std::vector<std::int32_t> listedWins;
    // record.ends is already in EndOrder, so the ends that took every territory come out with
    // attackerLeft rising, as AtLeast needs.
    for (const ChainEndShare& end : record.ends)
        if (end.territories == all)
            listedWins.push_back(end.attackerLeft);
    static const std::vector<double> kNoChances;
    record.atLeast = AtLeast(winsWithLeft, tallies.attacks, exact ? exact->atLeast : kNoChances, listedWins);
    if (exact)
        exact->ends.clear();  // listed above; a long chain's ends need not be kept twice
    record.exact = std::move(exact);
    return record;
}

double EstimatedChainThrows(const mMain::ChainSettings& settings) { return mMain::EstimatedThrows(settings); }

std::int64_t DefaultAttacks(const mMain::ChainSettings& settings) { return mMain::DefaultBattles(settings); }

}  // namespace velmoran::records
