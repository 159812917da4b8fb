#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "chain_settings.h"
#include "dice_rules.h"
#include "play_throw.h"
#include "random_source.h"
#include "whole_battle_run.h"

namespace mMain {

// How one simulated attack through a chain ended (as ChainEnd counts it).
struct ChainResult {
    std::int32_t territories = 0;
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;  // 0 when every territory was taken
    std::int64_t throws = 0;
};

struct ChainTallies {
    std::int64_t attacks = 0;
    std::vector<std::int64_t> conquered;  // [k]: attacks that took territory k (and those before it)
    std::int64_t territories = 0;         // sums over attacks
    std::int64_t attackerLeft = 0;
    std::int64_t defenderLeft = 0;
    std::int64_t throws = 0;
    WideSum territoriesSquares = 0;
    WideSum attackerLeftSquares = 0;
    WideSum defenderLeftSquares = 0;
    WideSum throwsSquares = 0;
    // How often each end came up, by (territories, attackerLeft, defenderLeft).
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::int64_t> ends;

    void Add(const ChainResult& result);
};

// Attacks through a chain fought throw after throw with the throw of a whole battle, as the
// rules choose it (rules_throw.h), attack after attack from the one source, so a seeded series
// repeats exactly. A chain of one territory draws exactly as WholeBattleRun does.
class ChainRun {
public:
    // Throws std::invalid_argument for settings outside their ranges (CheckChain), and under the
    // defender's best play without a play that covers the chain (PlanDefence).
    ChainRun(const ChainSettings& settings, RandomSource& random, std::shared_ptr<const DefenderPlay> play = {});

    const ChainSettings& Settings() const { return settings_; }
    const ChainTallies& Tallies() const { return tallies_; }

    // One attack to its end, added to the tallies.
    ChainResult Fight();

private:
    using AttackStep = ChainResult (ChainRun::*)();
    // One attack to its end with the throw the rules chose, added to the tallies.
    template <typename Throw>
    ChainResult FightWith();
    // One attack under the defender's play (PlayThrow).
    ChainResult FightAgainstPlay();
    // One attack, each throw thrown by throwOne(territory, attacker armies, defender armies,
    // draws), added to the tallies; inlined into each caller, so that each loop is its own.
    template <typename ThrowOne>
    [[gnu::always_inline]] inline ChainResult Attack(ThrowOne throwOne);

    ChainSettings settings_;
    RandomSource& random_;
    DiceRules rules_;
    std::shared_ptr<const DefenderPlay> play_;
    std::optional<PlayThrow> playThrow_;  // made once, as the rules' throw is
    AttackStep fight_;
    ChainTallies tallies_;
    std::vector<std::int32_t> attackRolls_;
    std::vector<std::int32_t> defendRolls_;
};

// Attacks with nobody watching, as HeadlessWholeBattles fights whole battles: to the limit or
// until the stop flag is set (read between two attacks); the throws so far published in a
// counter the caller owns.
class HeadlessChains {
public:
    HeadlessChains(const ChainSettings& settings, RandomSource& random, std::int64_t attackLimit,
                   const std::atomic<bool>& stop, std::atomic<std::int64_t>& throwsDone,
                   std::shared_ptr<const DefenderPlay> play = {});
    void Run();
    bool Partial() const { return run_.Tallies().attacks < attackLimit_; }
    const ChainTallies& Tallies() const { return run_.Tallies(); }
    const ChainSettings& Settings() const { return run_.Settings(); }

private:
    const std::atomic<bool>& stop_;
    std::atomic<std::int64_t>& throwsDone_;
    std::int64_t attackLimit_;
    ChainRun run_;
};

}  // namespace mMain
