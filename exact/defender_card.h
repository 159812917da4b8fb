#pragma once

// The defender's card: what the defender of a battle or chain should throw under best play,
// row by row of its armies, against each pattern of the attacker's highest dice, and how much
// the attacker's chance changes with it. A lookup table for the player at the table.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "chain_settings.h"
#include "exact_work.h"

namespace mMain {

// Against one pattern of the attacker's highest dice: the attacker's chance to take every
// territory if the defender throws 1, 2, ... its most dice now and plays best after, and the
// dice best play throws.
struct CardCell {
    std::vector<double> chances;  // [dice - 1]
    std::int32_t bestDice = 0;
    // How much the best dice lower the attacker's chance below that with the most dice (0 where
    // the most are best), worked out on the side where the chances are known best.
    double gain = 0;
};

// One row: a defender count of a territory, and the attacker count it assumes.
struct CardRow {
    std::size_t territory = 0;
    std::int32_t defender = 0;
    // The attacker count with which the attack most likely throws against these defenders, among
    // those whose highest dice make the card's patterns; none where no attack comes here so.
    std::optional<std::int32_t> attacker;
    double reach = 0;  // the chance that the attack ever throws from that state
    // The attacker counts around it, at least the card's pattern dice, whose choices are the
    // same in every pattern: the row holds for each of them.
    std::int32_t sameLow = 0;
    std::int32_t sameHigh = 0;
    std::int32_t mostDice = 0;     // the defender's most dice here
    std::vector<CardCell> cells;   // by pattern (AttackPatterns(attacker faces, patternDice)); empty without attacker
};

struct DefenderCard {
    std::int32_t patternDice = 0;  // the attacker's highest dice that the defender's can meet
    std::vector<CardRow> rows;     // territory by territory, each from its armies down to 2
};

// The card of the attack (a battle is a chain of one territory) under the defender's best play,
// with the settings' dice and rules (their defender choice aside): for each territory, a row for
// each defender count from its armies down to 2. Throws std::invalid_argument beyond best play's
// limits (CheckBestPlay) or where the defender throws one die, WorkStopped when asked to stop.
DefenderCard CardOf(const ChainSettings& settings, const ExactWork& work = {});

}  // namespace mMain
