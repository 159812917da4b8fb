#pragma once

// A tree of territories attacked under the attacker's best plan, as every output format prints
// it: the exact figures, the simulated attacks beside them, and the plan's likely decisions.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "intervals.h"
#include "run_statistics.h"
#include "territory_tree.h"
#include "tree_odds.h"
#include "tree_run.h"

namespace velmoran::records {

// A share of the attacks simulated with its 95 % interval; nothing without any.
struct SimulatedShare {
    std::optional<double> share;
    std::optional<mMain::Interval> ci95;
};

struct TreeRecord {
    mMain::TreeSettings settings;
    std::uint64_t seed = 0;
    std::int64_t requestedAttacks = 0;
    bool partial = false;  // stopped by Ctrl+C before its attacks or its exact figures were done
    mMain::TreeTallies tallies;
    std::optional<mMain::ExactTree> exact;  // nothing beyond kMaxOutcomePairs pairs of dice, or stopped
    SimulatedShare allTaken;
    std::vector<SimulatedShare> taken;  // [territory]
    std::optional<mMain::MeanEstimate> attackerLeft;
    std::optional<mMain::MeanEstimate> throws;
    // --goal: the share asked for, and the chance with one army fewer.
    std::optional<double> goal;
    std::optional<double> withOneFewer;
    // The plan's groups (GroupPlan) too, under "plan_groups": for the page, which words them.
    bool planGroups = false;
};

TreeRecord MakeTreeRecord(const mMain::TreeSettings& settings, std::uint64_t seed, std::int64_t requestedAttacks,
                          bool partial, const mMain::TreeTallies& tallies, std::optional<mMain::ExactTree> exact);

// -A LO-HI with a tree: the chance to take everything under the best plan, count by count.
struct TreeSweepRow {
    mMain::TreeSettings settings;  // its attacker armies the row's
    double attackerWins = 0;
};

// The attacks to simulate without -n: as for a chain of the same territories.
std::int64_t DefaultTreeAttacks(const mMain::TreeSettings& settings);

// The records as JSON (tree_json.cpp), as record_json.h writes the others: a tree keeps a chain's
// keys where they mean the same; with `goal`, a sweep's row is a goal's answer.
std::string RecordJson(const TreeRecord& r);
std::string RecordJson(const TreeSweepRow& row, const std::optional<double>& goal = std::nullopt);

// Where a territory is attacked from, and its defence, as the records name them: "home" or
// the territory's number (from 1), and "d3", "h", "a" or nothing.
std::string FromName(const mMain::TerritoryTree& tree, std::size_t territory);
std::string DefenceName(const mMain::TreeTerritory& territory);

}  // namespace velmoran::records
