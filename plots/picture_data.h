#pragma once

// What the pictures show, as plain values: the front ends fill these from their records, and
// the painters need nothing else. A figure that was not computed is left empty (no simulation
// with -n 0, a battle cut short by Ctrl+C, an exact value that does not exist).

#include <cstdint>
#include <optional>
#include <vector>

#include "intervals.h"
#include "run_settings.h"

namespace velmoran::plots {

// The dice of a throw: each side's count (the most each throws, for a whole battle), the ties,
// the house rules (each side's faces and bonus) and how many dice the defender throws.
struct DiceSetup {
    std::int32_t attacker = 1;
    std::int32_t defender = 1;
    mMain::TieRule ties = mMain::TieRule::Nobody;
    std::int32_t attackerFaces = 6;
    std::int32_t defenderFaces = 6;
    mMain::DieBonus attackerBonus = mMain::DieBonus::None;
    mMain::DieBonus defenderBonus = mMain::DieBonus::None;
    mMain::DefenderChoice defenderChoice = mMain::DefenderChoice::Most;

    static DiceSetup Of(const mMain::RunSettings& s)
    {
        return {s.lngAttackerDice, s.lngDefenderDice, s.ties,          s.attackerFaces,
                s.defenderFaces,   s.attackerBonus,   s.defenderBonus, s.defenderChoice};
    }
    mMain::RunSettings Rules() const
    {
        return {attacker, defender, ties, attackerFaces, defenderFaces, attackerBonus, defenderBonus, defenderChoice};
    }
};

// How the figures were simulated: throws (or whole battles) each; 0 when nothing was.
struct RunSetup {
    std::int64_t runs = 0;
    std::optional<std::uint64_t> seed;
    bool partial = false;  // stopped by Ctrl+C: the picture shows what was done
};

// A value for each pair of counts over two ranges: attacker count first, then defender count.
struct SweepGrid {
    std::int32_t attackerLow = 1;
    std::int32_t attackerHigh = 1;
    std::int32_t defenderLow = 1;
    std::int32_t defenderHigh = 1;
    std::vector<std::optional<double>> values;  // (attacker - attackerLow) * Defenders() + (defender - defenderLow)

    std::int32_t Attackers() const { return attackerHigh - attackerLow + 1; }
    std::int32_t Defenders() const { return defenderHigh - defenderLow + 1; }
    void Resize() { values.assign(std::size_t(Attackers()) * std::size_t(Defenders()), std::nullopt); }
    std::optional<double>& At(std::int32_t attacker, std::int32_t defender)
    {
        return values[std::size_t(attacker - attackerLow) * std::size_t(Defenders()) + std::size_t(defender - defenderLow)];
    }
    const std::optional<double>& At(std::int32_t attacker, std::int32_t defender) const
    {
        return values[std::size_t(attacker - attackerLow) * std::size_t(Defenders()) + std::size_t(defender - defenderLow)];
    }
};

// 1. One battle of single throws: a bar per split of a throw's losses.
struct OutcomeBar {
    std::int32_t attackerLosses = 0;
    std::int32_t defenderLosses = 0;
    std::optional<double> simulated;           // share of the throws
    std::optional<mMain::Interval> simulated95;  // its 95 % interval
    std::optional<double> exact;
};
struct ThrowOutcomes {
    DiceSetup dice;
    RunSetup run;
    std::vector<OutcomeBar> bars;  // in the order they are drawn
};

// 2. A sweep of single throws: A per D (attacker losses per defender loss) for each pair of
// dice counts, exact where it exists.
struct ThrowSweep {
    DiceSetup rules;  // the ties, faces and bonuses (its counts unused)
    RunSetup run;  // runs: throws per battle
    SweepGrid attackerPerDefender;
};

// 3b. The share of a whole battle's (or chain's) wins with at least k armies left, k from 1:
// the curve drawn over its ends.
struct AtLeastCurve {
    std::vector<std::optional<double>> exact;      // [k - 1]
    std::vector<std::optional<double>> simulated;  // [k - 1]
};

// 3. One whole battle: each way it can end, the defender holding with most armies left first,
// the attacker winning with most left last.
struct BattleEndBar {
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;  // 0: the attacker won
    std::optional<double> exact;      // probability
    std::optional<double> simulated;  // share of the simulated battles
};
struct WholeBattle {
    DiceSetup dice;  // the most dice each side throws at once
    std::int32_t attackerArmies = 1;
    std::int32_t defenderArmies = 1;
    std::int32_t stopAt = 0;  // the attacker stops with this many armies left
    RunSetup run;             // runs: whole battles simulated
    std::optional<double> exactWin;
    std::optional<double> simulatedWin;
    std::vector<BattleEndBar> ends;
    AtLeastCurve atLeast;  // drawn over the ends where it is given
};

// 4. A sweep of whole battles: the attacker's chance to win (0 to 1) for each pair of army
// counts, exact where it exists.
struct WholeBattleSweep {
    DiceSetup dice;
    std::int32_t stopAt = 0;
    RunSetup run;
    SweepGrid attackerWins;  // attacker and defender ARMIES
};

// 5. An attack through a chain of territories: the chance to take each territory (bars falling
// from left to right, exact with simulated markers), and below it the attacker's armies at the
// end of the attacks that took every territory, with the at-least curve over them.
struct TerritoryBar {
    std::int32_t defenderArmies = 1;
    std::optional<double> exact;                 // the chance to take it (and all before it)
    std::optional<double> simulated;
    std::optional<mMain::Interval> simulated95;
};
struct ArmiesLeftBar {
    std::int32_t attackerLeft = 0;
    std::optional<double> exact;      // the chance to take every territory with this many left
    std::optional<double> simulated;
};
struct Chain {
    DiceSetup dice;
    std::int32_t attackerArmies = 1;
    std::int32_t leave = 1;
    std::int32_t stopAt = 0;
    RunSetup run;  // runs: attacks simulated
    std::vector<TerritoryBar> territories;
    std::vector<ArmiesLeftBar> armiesLeft;
    AtLeastCurve atLeast;
};

// 6. The armies a goal needs against each defender count (-D LO-HI --goal P): a mark per
// count, its number written on it.
struct GoalMark {
    std::int32_t defenderArmies = 1;
    std::optional<std::int32_t> armies;  // nothing where even the most armies fall short
    std::optional<double> chance;        // the exact chance with them
    // A search stopped (Ctrl+C) before this count's answer: the most armies it tried, and
    // chance the best of theirs.
    std::optional<std::int32_t> triedUpTo;
};
struct GoalTable {
    DiceSetup dice;
    std::int32_t stopAt = 0;
    double goal = 0.8;
    std::vector<GoalMark> marks;
    bool partial = false;  // stopped by Ctrl+C: the rows answered, and where the search was
};

}  // namespace velmoran::plots
