#pragma once

// The whole-battle window's questions and answers as plain values, free of Qt: the worker
// threads produce them, the report and the picture read them.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle_odds.h"
#include "chain_odds.h"
#include "chain_run.h"
#include "chain_settings.h"
#include "defender_card.h"
#include "defender_play.h"
#include "exact_work.h"
#include "goal_armies.h"
#include "territory_tree.h"
#include "tree_odds.h"
#include "whole_battle_run.h"

namespace velmoran {

// What the whole-battle window asks of the core: a battle (a chain of one territory), a
// chain, or a tree of territories, and maybe the armies a goal needs.
struct BattleQuestion {
    mMain::ChainSettings chain;  // for a tree: the dice, armies, leave and stop; its defenders in the tree's order
    std::optional<double> goal;  // a share above 0 and below 1
    std::optional<mMain::TerritoryTree> tree;

    bool IsChain() const { return !tree && chain.defenderArmies.size() > 1; }
    bool IsTree() const { return tree.has_value(); }
    mMain::TreeSettings TreeOf() const;
    bool operator==(const BattleQuestion&) const = default;
};

// The core's exact figures for one question.
struct ExactAnswer {
    BattleQuestion question;              // for a goal, with its answer as the attacker's armies
    std::optional<mMain::GoalAnswer> goal;
    std::optional<mMain::ExactBattle> battle;  // one territory
    std::optional<mMain::ExactChain> chain;    // several
    std::optional<mMain::ExactTree> tree;      // a tree, under the attacker's best plan
    std::optional<std::int32_t> treeGoal;      // a tree's goal: the fewest armies, if any reach it
    std::vector<double> atLeast;               // the chance to take everything with at least k left
    // Under the defender's best play, what it should throw, where it has a choice (it may throw
    // two dice or more).
    std::optional<mMain::DefenderCard> card;
    // Under best play, the play worked out for the question, which simulated battles follow.
    std::shared_ptr<const mMain::DefenderPlay> play;
    // No figures: a throw with more pairs of dice than exact figures take, or a goal out of reach.
    bool Missing() const { return !battle && !chain && !tree; }
};

// Works out one question in the calling thread; throws mMain::WorkStopped when asked to stop.
ExactAnswer AnswerExactly(const BattleQuestion& question, const mMain::ExactWork& work = {});

// Simulated battles (or attacks through a chain) so far.
struct SimulatedTallies {
    BattleQuestion question;
    std::int64_t limit = 0;
    std::uint64_t run = 0;  // which run of the simulator
    std::optional<mMain::WholeBattleTallies> battle;  // one territory
    std::optional<mMain::ChainTallies> chain;         // several
    std::int64_t Done() const { return battle ? battle->battles : chain ? chain->attacks : 0; }
};

// The simulated battles to run for a question: those the command line runs without -n
// (mMain::DefaultBattles).
std::int64_t DefaultSimulatedBattles(const mMain::ChainSettings& settings);

}  // namespace velmoran
