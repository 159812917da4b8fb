#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle_odds.h"
#include "chain_odds.h"
#include "chain_run.h"
#include "chain_settings.h"
#include "chain_statistics.h"
#include "goal_record.h"

namespace velmoran::records {

// One way an attack through a chain ended, simulated and exact.
struct ChainEndShare {
    std::int32_t territories = 0;
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;  // 0 when every territory was taken
    std::optional<double> share;    // of the attacks simulated; nothing without any
    std::optional<double> exact;
};

// The chance to win (take everything) with at least attackerLeft armies left.
struct AtLeastShare {
    std::int32_t attackerLeft = 1;
    std::optional<double> share;
    std::optional<double> exact;
};

// Ends listed one by one, whatever their share: those of at least this exact probability.
inline constexpr double kListedEnd = 1e-9;

// One chain of a batch run (attacked many times), as every output format prints it.
struct ChainRecord {
    mMain::ChainSettings settings;
    std::uint64_t seed = 0;
    std::int64_t requestedAttacks = 0;
    bool partial = false;  // stopped by Ctrl+C before its attacks were done
    mMain::ChainTallies tallies;
    mMain::ChainStatistics statistics;
    std::optional<mMain::ExactChain> exact;  // nothing beyond kMaxOutcomePairs pairs of dice
    // Every end with an exact probability of at least kListedEnd or reached by the simulation:
    // by territories taken, then as a whole battle's ends are listed.
    std::vector<ChainEndShare> ends;
    std::vector<AtLeastShare> atLeast;  // of the listed wins
    std::optional<GoalFigures> goal;    // for --goal
};

ChainRecord MakeChainRecord(const mMain::ChainSettings& settings, std::uint64_t seed, std::int64_t requestedAttacks,
                            bool partial, const mMain::ChainTallies& tallies,
                            std::optional<mMain::ExactChain> exact);

// The at-least shares of the listed wins (their armies left, each from 1, rising as the ends are
// listed): from the simulated wins by armies left (winsWithLeft[k]) and the exact chance to win
// with at least k left (exact[k - 1]).
std::vector<AtLeastShare> AtLeast(const std::vector<std::int64_t>& winsWithLeft, std::int64_t runs,
                                  const std::vector<double>& exact, const std::vector<std::int32_t>& listedWins);

// The share of a win with `attackerLeft` among them; nothing where that win is not listed.
const AtLeastShare* AtLeastOf(const std::vector<AtLeastShare>& atLeast, std::int32_t attackerLeft);

// The attacks to simulate without -n, and how many throws they take, roughly: as for one whole
// battle of the attacker's armies against the chain's defenders together.
std::int64_t DefaultAttacks(const mMain::ChainSettings& settings);
double EstimatedChainThrows(const mMain::ChainSettings& settings);

}  // namespace velmoran::records
