#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "defender_play.h"
#include "dice_rules.h"
#include "one_throw.h"
#include "play_throw.h"
#include "random_source.h"
#include "whole_battle_settings.h"

namespace mMain {

// Sums of squares of armies left and of throws: a million armies squared, over up to 10^9
// battles, pass 2^63, so these sums take 128 bits and stay exact (a GCC and Clang type).
__extension__ typedef unsigned __int128 WideSum;

// How one simulated battle ended.
struct BattleResult {
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;  // 0: the attacker won
    std::int64_t throws = 0;
};

// How often each end state came up: the attacker winning with so many armies left, or the
// defender holding with so many left against an attacker that stopped with so many.
class EndCounts {
public:
    explicit EndCounts(std::int32_t stopAt = 0) : stopAt_(stopAt) {}

    void Add(const BattleResult& result)
    {
        const auto attacker = static_cast<std::size_t>(result.attackerLeft);
        if (result.defenderLeft == 0 && attacker < wins_.size()) [[likely]]
            ++wins_[attacker];
        else
            AddNew(result);
    }

    struct End {
        std::int32_t attackerLeft = 0;
        std::int32_t defenderLeft = 0;
        std::int64_t battles = 0;
    };
    // Every end reached, from the defender holding with most armies left (and the attacker with
    // fewest) to the attacker winning with most left.
    std::vector<End> Ends() const;

private:
    void AddNew(const BattleResult& result);

    std::int32_t stopAt_;
    std::vector<std::int64_t> wins_;                // by the attacker's armies left
    std::vector<std::vector<std::int64_t>> holds_;  // by stopAt - the attacker's left, then the defender's
};

struct WholeBattleTallies {
    std::int64_t battles = 0;
    std::int64_t attackerWins = 0;
    // Sums over battles; at most 10^6 armies left or a few million throws each, so 10^9 battles
    // keep them far inside 64 bits.
    std::int64_t attackerLeft = 0;
    std::int64_t defenderLeft = 0;
    std::int64_t throws = 0;
    WideSum attackerLeftSquares = 0;
    WideSum defenderLeftSquares = 0;
    WideSum throwsSquares = 0;
    EndCounts ends;

    void Add(const BattleResult& result)
    {
        ++battles;
        attackerWins += result.defenderLeft == 0;
        attackerLeft += result.attackerLeft;
        defenderLeft += result.defenderLeft;
        throws += result.throws;
        const auto square = [](std::int64_t x) { return static_cast<WideSum>(static_cast<std::uint64_t>(x * x)); };
        attackerLeftSquares += square(result.attackerLeft);
        defenderLeftSquares += square(result.defenderLeft);
        throwsSquares += static_cast<WideSum>(result.throws) * static_cast<WideSum>(result.throws);
        ends.Add(result);
    }
};

// The play a run under these settings' rules follows: nothing under the defender's most dice; under
// best play `play`, which must cover the attack (DefenderPlay::Covers), else std::invalid_argument.
std::shared_ptr<const DefenderPlay> PlayFor(const ChainSettings& settings, std::shared_ptr<const DefenderPlay> play);

// Whole battles fought throw after throw with the throw of a run, as the rules choose it
// (rules_throw.h), each side throwing as many dice as its settings allow but no more than it has
// armies. Battle after battle draws from the one source, so a seeded series repeats exactly.
// Under the defender's best play the defender throws as its play chooses (PlayThrow).
class WholeBattleRun {
public:
    // Throws std::invalid_argument for settings outside their ranges, and under best play
    // without a play that covers the battle (PlanDefence).
    WholeBattleRun(const WholeBattleSettings& settings, RandomSource& random,
                   std::shared_ptr<const DefenderPlay> play = {});

    const WholeBattleSettings& Settings() const { return settings_; }
    const WholeBattleTallies& Tallies() const { return tallies_; }

    // One battle to its end, added to the tallies.
    BattleResult Fight();

private:
    using BattleStep = BattleResult (WholeBattleRun::*)();
    // One battle to its end with the throw the rules chose, added to the tallies.
    template <typename Throw>
    BattleResult FightWith();
    // One battle under the defender's play.
    BattleResult FightAgainstPlay();

    WholeBattleSettings settings_;
    RandomSource& random_;
    DiceRules rules_;
    BattleStep fight_;
    WholeBattleTallies tallies_;
    std::vector<std::int32_t> attackRolls_;
    std::vector<std::int32_t> defendRolls_;
    // Under best play: the play, and its throw, made once as the rules' throw is.
    std::shared_ptr<const DefenderPlay> play_;
    std::optional<PlayThrow> playThrow_;
};

}  // namespace mMain
