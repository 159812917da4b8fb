#pragma once

// The numbers behind the defender's choice: how likely each pattern of the attacker's highest
// dice is, and what each number of defender dice costs each side against each pattern.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "attack_patterns.h"
#include "run_settings.h"

namespace mMain {

// What k defender dice cost against each pattern of `size` attacker dice. Only the attacker's
// `pairs` highest dice meet a defender's, so patterns that share them share a row: rowOf[p], the
// pattern of those dice (of `pairs` dice). splits[s] = (attacker lost, defender lost), every split
// of the pairs but (0, 0); odds[r * splits.size() + s] the chance of split s in row r; stays[r] the
// chance that the throw costs nobody (ties to nobody only), and changes[r] the chance that it
// costs someone, summed on its own so that it keeps its precision where stays[r] is close to 1.
struct LossTable {
    std::int32_t pairs = 0;
    std::vector<std::int32_t> rowOf;
    std::vector<std::pair<std::int32_t, std::int32_t>> splits;
    std::vector<double> odds;
    std::vector<double> stays;
    std::vector<double> changes;

    std::size_t Rows() const { return stays.size(); }
};

class ChoiceOutcomes {
public:
    // Dice and rules checked by the caller (CheckBestPlay).
    explicit ChoiceOutcomes(const RunSettings& dice) : dice_(dice) {}

    const RunSettings& Dice() const { return dice_; }
    // Whether a throw can cost nobody, and so be thrown again: with ties to nobody.
    bool CanRepeat() const;
    // The patterns the defender sees when the attacker throws so many dice (of min(attackerDice,
    // the defender's most dice) dice).
    const AttackPatterns& PatternsOf(std::int32_t attackerDice);
    // [pattern]: its chance when the attacker throws so many dice.
    const std::vector<double>& PatternOdds(std::int32_t attackerDice);
    // k defender dice (1..the defender's most) against the patterns of `size` dice.
    const LossTable& Losses(std::int32_t size, std::int32_t k);

private:
    RunSettings dice_;
    std::map<std::int32_t, AttackPatterns> patterns_;              // by size
    std::map<std::int32_t, std::vector<double>> patternOdds_;      // by the attacker's dice
    std::map<std::pair<std::int32_t, std::int32_t>, LossTable> losses_;  // by (size, k)
};

}  // namespace mMain
