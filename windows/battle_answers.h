#pragma once

// The whole-battle window's questions and answers as plain values, free of Qt: the worker
// threads produce them, the report and the picture read them.

#include <atomic>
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
    // Under best play, the play worked out for the question, which simulated battles follow.
    std::shared_ptr<const mMain::DefenderPlay> play;
    // No figures: a throw with more pairs of dice than exact figures take, or a goal out of reach.
    bool Missing() const { return !battle && !chain && !tree; }
};

// How far work in stages has come, each stage reporting its own share from 0 to 1: the whole
// counts the stages passed, so that it climbs from stage to stage instead of starting over.
struct StagedShare {
    std::atomic<double> stage{0};
    std::atomic<int> passed{0};
    std::atomic<int> stages{1};
    bool begun = false;  // only the working thread reads it

    void Begin(int count);
    mMain::ExactWork Next(const std::atomic<bool>* stop);  // the next stage's work
    double Done() const;
};

// Works out one question's figures in the calling thread, without the card; throws
// mMain::WorkStopped when stop is set. Its stages (a goal's search, best play's plan, the odds)
// report into share one after the other.
ExactAnswer AnswerExactly(const BattleQuestion& question, const std::atomic<bool>* stop = nullptr,
                          StagedShare* share = nullptr);

// Whether the answer has a defender's card to work out: best play with a choice of dice, and
// figures to go with it.
bool WantsCard(const ExactAnswer& answer);
// The card of an answer that wants one, worked out apart because it takes longer than the figures.
mMain::DefenderCard CardFor(const ExactAnswer& answer, const mMain::ExactWork& work = {});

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
