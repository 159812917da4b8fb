/*
 * Builds a tree's record from its settings, the tallies of its simulated attacks and its exact
 * figures, if any. Counts become shares with Wilson intervals, and sums with their squares become
 * sample means. The file also gives the attacks a tree simulates by default and the names the
 * records use for a territory's origin and defence.
 */
#include "tree_record.h"

#include <limits>

#include "chain_record.h"
#include "mean_estimate.h"

namespace velmoran::records {

TreeRecord MakeTreeRecord(const mMain::TreeSettings& settings, std::uint64_t seed, std::int64_t requestedAttacks,
                          bool partial, const mMain::TreeTallies& tallies, std::optional<mMain::ExactTree> exact)
{
    TreeRecord record;
    record.settings = settings;
    record.seed = seed;
    record.requestedAttacks = requestedAttacks;
    record.partial = partial;
    record.tallies = tallies;
    record.exact = std::move(exact);
    const std::int64_t n = tallies.attacks;
    // With no attacks simulated, both the share and its interval stay empty. For example, 30 of
    // 120 attacks gives 0.25 with WilsonInterval(30, 120).
    const auto share = [n](std::int64_t count) -> SimulatedShare {
        if (n < 1)
            return {};
        return {static_cast<double>(count) / static_cast<double>(n), mMain::WilsonInterval(count, n)};
    };
    record.allTaken = share(tallies.allTaken);
    for (std::size_t t = 0; t < settings.tree.territories.size(); ++t)
        record.taken.push_back(share(t < tallies.taken.size() ? tallies.taken[t] : 0));
    // The means need at least two attacks. The attacker's armies left are bounded by 0 and its
    // starting armies, and the throws by 0 with no upper bound.
    if (n >= 2) {
        record.attackerLeft =
            mMain::SampleMean(n, tallies.attackerLeft, tallies.attackerLeftSquares, 0, settings.attackerArmies);
        record.throws = mMain::SampleMean(n, tallies.throws, tallies.throwsSquares, 0,
                                          std::numeric_limits<double>::infinity());
    }
    return record;
}

std::int64_t DefaultTreeAttacks(const mMain::TreeSettings& settings)
{
    // The chain keeps the tree's dice, attackers, leave and stopAt, and takes the territories'
    // defenders in the tree's order; each territory's parent, dice and bonus play no part.
    mMain::ChainSettings chain{settings.dice, settings.attackerArmies, {}, settings.leave, settings.stopAt};
    for (const mMain::TreeTerritory& territory : settings.tree.territories)
        chain.defenderArmies.push_back(territory.defenders);
    return DefaultAttacks(chain);
}

std::string FromName(const mMain::TerritoryTree& tree, std::size_t territory)
{
    const std::int32_t parent = tree.territories[territory].parent;
    // A negative parent means the territory is attacked from home, and otherwise the parent's
    // index counts from 1: parent 2 gives "3".
    return parent < 0 ? std::string("home") : std::to_string(parent + 1);
}

std::string DefenceName(const mMain::TreeTerritory& territory)
{
    std::string name;
    // Territory dice of 3 with the high bonus give "d3h", and no dice with no bonus give the empty
    // name.
    if (territory.dice > 0)
        name += 'd' + std::to_string(territory.dice);
    if (territory.bonus == mMain::DieBonus::High)
        name += 'h';
    else if (territory.bonus == mMain::DieBonus::All)
        name += 'a';
    return name;
}

}  // namespace velmoran::records
