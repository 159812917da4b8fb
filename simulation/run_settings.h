#pragma once

#include <cstdint>

namespace mMain {

// What the setup window hands to a run: the dice each side throws and who wins ties.
struct RunSettings {
    std::int32_t lngAttackerDice = 0;
    std::int32_t lngDefenderDice = 0;
    bool blnDefAdvantage = false;  // a tie costs the attacker
};

// The one set of run settings of the process; only the setup window's Start writes it.
inline RunSettings runSettings;

// A side may throw this many dice at most: the sort addresses no more.
inline constexpr std::int32_t kMaxDice = 32767;

}  // namespace mMain
