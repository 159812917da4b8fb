#pragma once

// The defender's play in every state of a battle or chain: how many dice it throws against each
// pattern of the attacker's highest dice. Worked out by the exact passes (best play), read by
// them and by simulated runs alike.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "attack_patterns.h"
#include "chain_settings.h"
#include "run_settings.h"

namespace mMain {

// What the defender does in a state: its dice against each pattern. States of the same dice
// counts share one when they choose alike, and few differ.
struct DefenceChoice {
    std::int32_t attackerDice = 0;   // the attacker's dice thrown in the state
    std::int32_t mostDice = 0;       // the defender may throw 1..mostDice in it
    std::vector<std::uint8_t> dice;  // [pattern]: the defender's dice (PatternsOf(attackerDice))

    bool operator==(const DefenceChoice&) const = default;
};

// Best play is worked out state by state, for every attacker count up to the start and every
// defender count of each territory: a battle or chain of at most kMaxBestArmies attacker armies
// and as many defender armies in all.
inline constexpr std::int32_t kMaxBestArmies = 10000;

// Throws std::invalid_argument, naming what is wrong, unless best play can be worked out for the
// chain (a whole battle is a chain of one territory): the chain as CheckChain has it, at most
// kMaxBestArmies attacker armies and as many defender armies in all, the defender throwing at
// most kMaxOutcomePairs dice, and at most kMaxBestPatterns patterns of the attacker's highest dice.
void CheckBestPlay(const ChainSettings& settings);

class DefenderPlay {
public:
    // For a battle (one territory) or chain of these dice, leave and stop; no state tabled yet.
    DefenderPlay(const RunSettings& dice, std::vector<std::int32_t> defenders, std::int32_t leave,
                 std::int32_t stopAt);

    const RunSettings& Dice() const { return dice_; }
    const std::vector<std::int32_t>& Defenders() const { return defenders_; }
    std::int32_t Leave() const { return leave_; }
    std::int32_t StopAt() const { return stopAt_; }
    // The attacker counts tabled in every territory: stopAt + 1 .. Armies().
    std::int32_t Armies() const;

    // Whether the play holds every state of an attack through this chain, for its dice, leave and
    // stop. A play for one territory holds every battle of as many defender armies or fewer (the
    // choice in a state does not depend on where the battle started); for more territories, only
    // attacks on the same chain.
    bool Covers(const ChainSettings& settings) const;

    // The numbering of the patterns the defender sees when the attacker throws so many dice: of
    // min(attackerDice, the defender's most dice) dice.
    const AttackPatterns& PatternsOf(std::int32_t attackerDice) const;

    // The choice in territory t (from 0) with so many armies a side: attacker stopAt + 1 ..
    // Armies(), defender 1 .. that territory's armies.
    std::uint32_t ChoiceAt(std::size_t territory, std::int32_t attacker, std::int32_t defender) const
    {
        const Territory& t = territories_[territory];
        const auto row = static_cast<std::size_t>(attacker - stopAt_ - 1);
        const Run* first = t.runs.data() + t.rowStart[row];
        const Run* last = t.runs.data() + t.rowStart[row + 1];
        // The last run starting at or below the defender count; rows hold a few runs.
        while (last - first > 8) {
            const Run* mid = first + (last - first) / 2;
            if (mid->firstDefender <= defender)
                first = mid;
            else
                last = mid;
        }
        while (first + 1 < last && first[1].firstDefender <= defender)
            ++first;
        return first->choice;
    }
    const DefenceChoice& Choice(std::uint32_t id) const { return choices_[id]; }
    std::size_t ChoiceCount() const { return choices_.size(); }
    // The defender's dice in a state against a pattern of PatternsOf(the attacker's dice).
    std::int32_t DiceAt(std::size_t territory, std::int32_t attacker, std::int32_t defender, std::int32_t pattern) const
    {
        return choices_[ChoiceAt(territory, attacker, defender)].dice[static_cast<std::size_t>(pattern)];
    }

    // Building: the id of a choice, the same for equal choices.
    std::uint32_t Intern(const DefenceChoice& choice);
    // Building: territory t's choices at the next attacker count, ids[d - 1] for defender
    // counts 1 .. its armies. Each territory's rows come in order of attacker counts rising.
    void AddRow(std::size_t territory, const std::vector<std::uint32_t>& ids);

private:
    struct Run {
        std::int32_t firstDefender;
        std::uint32_t choice;
    };
    struct Territory {
        std::vector<Run> runs;                 // the rows' runs of equal choices, row after row
        std::vector<std::size_t> rowStart{0};  // [row]: where its runs begin; one more at the end
    };

    RunSettings dice_;
    std::vector<std::int32_t> defenders_;
    std::int32_t leave_;
    std::int32_t stopAt_;
    std::vector<Territory> territories_;
    std::vector<DefenceChoice> choices_;
    std::unordered_map<std::string, std::uint32_t> ids_;  // by the choice's bytes
    std::vector<std::optional<AttackPatterns>> patterns_;  // [size - 1]
};

}  // namespace mMain
