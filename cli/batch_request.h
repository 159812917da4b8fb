#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "battle_budget.h"
#include "chain_settings.h"
#include "run_model.h"
#include "run_settings.h"
#include "territory_tree.h"

namespace velmoran::cli {

enum class OutputFormat { Text, Csv, Json };

// A side's dice or armies: one count, or every count from low to high (a sweep).
struct DiceRange {
    std::int32_t low = 1;
    std::int32_t high = 1;
    std::int64_t Size() const { return std::int64_t{high} - low + 1; }
};

// At most this many iterations a battle: a throw's squared losses are at most 32767², and
// 10^9 × 32767² stays below 2^63, so every tally of a battle is exact.
inline constexpr std::int64_t kMaxIterations = 1000000000;

// Whole battles and chains without -n: mMain::DefaultBattles.
using mMain::kDefaultBattles;
using mMain::kFewestDefaultBattles;
// A sweep runs on at most this many threads, and never on more than it has battles.
inline constexpr std::int64_t kMostJobs = 256;

// What a batch run on the command line is asked to do.
struct BatchRequest {
    DiceRange attacker;
    DiceRange defender;
    mMain::TieRule ties = mMain::TieRule::Nobody;  // --ties, or --advantage for ties to the defender
    bool tiesGiven = false;
    // The house rules: the faces of each side's dice and their bonuses.
    std::int32_t attackerFaces = 6;
    std::int32_t defenderFaces = 6;
    mMain::DieBonus attackerBonus = mMain::DieBonus::None;
    mMain::DieBonus defenderBonus = mMain::DieBonus::None;
    // How many dice the defender throws in whole battles and chains: its most, or its best play.
    mMain::DefenderChoice defenderChoice = mMain::DefenderChoice::Most;
    bool defenderChoiceGiven = false;  // --defender-choice or --advice given, not the default
    // Throws per battle; with armies, whole battles. 0: the exact figures only.
    std::int64_t iterations = mMain::RunModel::kIterationLimit;
    bool iterationsGiven = false;
    // Whole battles: the armies of each side (both or neither), and the attacker's stop.
    std::optional<DiceRange> attackerArmies;
    std::optional<DiceRange> defenderArmies;
    std::int32_t stopAt = 0;
    std::optional<std::uint64_t> seed;  // nothing: drawn from the random device
    OutputFormat format = OutputFormat::Text;
    std::int64_t jobs = 1;
    bool quiet = false;
    std::optional<QString> plot;  // the picture's file: .png, .svg or .pdf
    // An attack through territories in a row (-D 5,3,2, or --leave): each territory's defender
    // armies in the order attacked, and the armies left in each territory taken. defenderArmies
    // then holds the first territory's.
    std::vector<std::int32_t> chain;
    std::int32_t leave = 1;
    // A tree of territories that is not a chain (-D 4(2+3), 4+3, 8d3): attacked under the
    // attacker's best plan. A tree that is a chain is read into `chain`.
    std::optional<mMain::TerritoryTree> tree;
    // --goal: the share to reach, in place of the attacker's armies, which are then worked out
    // (for a range of defender armies, one answer each).
    std::optional<double> goal;
    // --advice: the defender's card of the battle or chain (its best play), in place of its figures.
    bool advice = false;
    // For --window, which may leave them to the window: whether each side's dice were given.
    bool attackerDiceGiven = true;
    bool defenderDiceGiven = true;
    // For --window, which opens its rules' group when any rule was given.
    bool rulesGiven = false;

    // The dice of one battle with the request's ties and rules: every run reads them here.
    mMain::RunSettings Dice(std::int32_t attackerDice, std::int32_t defenderDice) const
    {
        return {attackerDice,  defenderDice,  ties,          attackerFaces,
                defenderFaces, attackerBonus, defenderBonus, defenderChoice};
    }
    mMain::RunSettings Dice() const { return Dice(attacker.low, defender.low); }

    bool Chain() const { return !chain.empty(); }
    bool Tree() const { return tree.has_value(); }
    mMain::TreeSettings TreeSettings() const;
    // The chain of territories attacked (or the one territory of a goal), as every run of it
    // reads it: the attacker's armies once known, each territory's defenders, what is left in
    // each one taken and the stop.
    mMain::ChainSettings ChainSettings() const;
    bool GoalTable() const { return goal && defenderArmies && defenderArmies->Size() > 1; }
    bool WholeBattles() const { return attackerArmies.has_value() || goal.has_value(); }
    // The battles of the batch: each count of dice, or with armies each count of armies.
    std::int64_t Battles() const
    {
        if (!WholeBattles())
            return attacker.Size() * defender.Size();
        return (attackerArmies ? attackerArmies->Size() : 1) * defenderArmies->Size();
    }
};

}  // namespace velmoran::cli
