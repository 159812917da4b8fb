#pragma once

// The throw a run's rules call for, chosen once when the run is made: every kind of run (single
// throws, whole battles, chains, and so the windows' runs) throws through one of these two.

#include <cstdint>
#include <type_traits>

#include "dice_rules.h"
#include "one_throw.h"
#include "run_settings.h"

namespace mMain {

// Six-sided dice without a bonus, the dice of the original design: the throw of ThrowWith, with
// code compiled for each tie rule and each count of up to three dice a side, so that a tie's
// cost is a constant in the comparisons.
template <TieRule kTies>
class SixSidedThrow {
public:
    static constexpr bool kCountsCompiled = true;

    explicit SixSidedThrow(const DiceRules&) {}

    // A throw of attackers against defenders dice; kAttackers and kDefenders as for ThrowWith.
    template <std::int32_t kAttackers = 0, std::int32_t kDefenders = 0, typename Draws>
    ThrowLosses Throw(std::int32_t attackers, std::int32_t defenders, std::int32_t* attackRolls,
                      std::int32_t* defendRolls, Draws& draws) const
    {
        return ThrowWith<kAttackers, kDefenders>(attackers, defenders, TieCostsOf(kTies), attackRolls, defendRolls,
                                                 draws);
    }

    // A throw within a battle, whose dice counts change as armies fall: up to three dice a side
    // get the code compiled for their counts, as in a run; the switch is one jump, mispredicted
    // only when a side's dice fall.
    template <typename Draws>
    [[gnu::always_inline]] ThrowLosses InBattle(std::int32_t attackers, std::int32_t defenders,
                                                std::int32_t* attackRolls, std::int32_t* defendRolls,
                                                Draws& draws) const
    {
        switch (attackers <= 3 && defenders <= 3 ? attackers * 4 + defenders : 0) {
        case 1 * 4 + 1: return Throw<1, 1>(1, 1, attackRolls, defendRolls, draws);
        case 1 * 4 + 2: return Throw<1, 2>(1, 2, attackRolls, defendRolls, draws);
        case 1 * 4 + 3: return Throw<1, 3>(1, 3, attackRolls, defendRolls, draws);
        case 2 * 4 + 1: return Throw<2, 1>(2, 1, attackRolls, defendRolls, draws);
        case 2 * 4 + 2: return Throw<2, 2>(2, 2, attackRolls, defendRolls, draws);
        case 2 * 4 + 3: return Throw<2, 3>(2, 3, attackRolls, defendRolls, draws);
        case 3 * 4 + 1: return Throw<3, 1>(3, 1, attackRolls, defendRolls, draws);
        case 3 * 4 + 2: return Throw<3, 2>(3, 2, attackRolls, defendRolls, draws);
        case 3 * 4 + 3: return Throw<3, 3>(3, 3, attackRolls, defendRolls, draws);
        default: return Throw(attackers, defenders, attackRolls, defendRolls, draws);
        }
    }
};

// Dice of any faces and bonuses: the throw of ThrowUnderRules, one code for every count.
class AnyDiceThrow {
public:
    static constexpr bool kCountsCompiled = false;

    explicit AnyDiceThrow(const DiceRules& rules) : rules_(rules) {}

    template <std::int32_t kAttackers = 0, std::int32_t kDefenders = 0, typename Draws>
    ThrowLosses Throw(std::int32_t attackers, std::int32_t defenders, std::int32_t* attackRolls,
                      std::int32_t* defendRolls, Draws& draws) const
    {
        static_assert(kAttackers == 0 && kDefenders == 0, "no counts are compiled in");
        return ThrowUnderRules(rules_, attackers, defenders, attackRolls, defendRolls, draws);
    }

    template <typename Draws>
    ThrowLosses InBattle(std::int32_t attackers, std::int32_t defenders, std::int32_t* attackRolls,
                         std::int32_t* defendRolls, Draws& draws) const
    {
        return Throw(attackers, defenders, attackRolls, defendRolls, draws);
    }

private:
    DiceRules rules_;
};

// The one choice of a run's throw: work(std::type_identity<SixSidedThrow<ties>>{}) for six-sided
// dice without a bonus, work(std::type_identity<AnyDiceThrow>{}) for any other; the run then
// builds that throw from RulesOf(settings) wherever it throws. What work returns is returned.
template <typename Work>
decltype(auto) WithThrowFor(const RunSettings& settings, Work&& work)
{
    if (settings.PlainDice()) {
        switch (settings.ties) {
        case TieRule::Defender: return work(std::type_identity<SixSidedThrow<TieRule::Defender>>{});
        case TieRule::Attacker: return work(std::type_identity<SixSidedThrow<TieRule::Attacker>>{});
        case TieRule::Nobody: break;
        }
        return work(std::type_identity<SixSidedThrow<TieRule::Nobody>>{});
    }
    return work(std::type_identity<AnyDiceThrow>{});
}

}  // namespace mMain
