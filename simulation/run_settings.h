#pragma once

#include <cstdint>

namespace mMain {

// A house rule that raises what a side's dice count in the comparisons (never their ranking):
// by 1 on its highest die, or by 1 on each of its dice.
enum class DieBonus : std::uint8_t { None, High, All };

// How many dice the defender throws in a battle: always its most, or, after seeing the attacker's
// dice, the number that leaves the attacker the least chance to win the battle (best play).
enum class DefenderChoice : std::uint8_t { Most, Best };

// Whom a tie of a pair of dice costs: nobody (the design's rule), the attacker when ties go to
// the defender (the defender's advantage), or the defender when they go to the attacker.
enum class TieRule : std::uint8_t { Nobody, Defender, Attacker };

// What the setup window hands to a run: the dice each side throws and who wins ties, and the
// house rules (the faces of each side's dice and their bonuses), whose defaults are the
// six-sided dice of the windows. dice_rules.h says what they mean.
struct RunSettings {
    std::int32_t lngAttackerDice = 0;
    std::int32_t lngDefenderDice = 0;
    TieRule ties = TieRule::Nobody;  // the side ties go to: a tie costs the other
    std::int32_t attackerFaces = 6;  // each die shows 1..faces, all alike
    std::int32_t defenderFaces = 6;
    DieBonus attackerBonus = DieBonus::None;
    DieBonus defenderBonus = DieBonus::None;
    DefenderChoice defenderChoice = DefenderChoice::Most;  // a battle's rule: a single throw has no choice

    // Six-sided dice without a bonus on either side: the dice of the original design.
    bool PlainDice() const
    {
        return attackerFaces == 6 && defenderFaces == 6 && attackerBonus == DieBonus::None &&
               defenderBonus == DieBonus::None;
    }

    // The two original windows know ties as their "Defender's Advantage" box, blnDefAdvantage:
    // on, ties go to the defender; off, a tie costs nobody.
    bool blnDefAdvantage() const { return ties == TieRule::Defender; }
    void SetDefAdvantage(bool blnDefAdvantage) { ties = blnDefAdvantage ? TieRule::Defender : TieRule::Nobody; }

    friend bool operator==(const RunSettings&, const RunSettings&) = default;
};

// The one set of run settings of the process; only the setup window's Start writes it.
inline RunSettings runSettings;

// A side may throw this many dice at most: the sort addresses no more.
inline constexpr std::int32_t kMaxDice = 32767;

// The faces a die may have.
inline constexpr std::int32_t kMinFaces = 2;
inline constexpr std::int32_t kMaxFaces = 100;

}  // namespace mMain
