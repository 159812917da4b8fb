#pragma once

#include <cstdint>

#include "run_settings.h"

namespace mMain {

// A whole battle, fought throw after throw until the defender has no army left (the attacker
// wins) or the attacker has at most stopAt armies left (the defender holds). At each throw a
// side throws as many dice as its settings allow, but no more than it has armies.
struct WholeBattleSettings {
    RunSettings dice;                 // the most dice each side throws at once, and the ties
    std::int32_t attackerArmies = 0;  // 1..kMaxArmies, those that fight
    std::int32_t defenderArmies = 0;  // 1..kMaxArmies
    std::int32_t stopAt = 0;          // 0..attackerArmies - 1

    friend bool operator==(const WholeBattleSettings&, const WholeBattleSettings&) = default;
};

inline constexpr std::int32_t kMaxArmies = 1000000;

// Each throws std::invalid_argument, naming what is wrong, unless its part lies in its range:
// dice 1..kMaxDice a side of kMinFaces..kMaxFaces faces, armies 1..kMaxArmies, a stop
// 0..attackerArmies - 1.
void CheckDice(const RunSettings& dice);
void CheckArmies(const char* side, std::int32_t armies);
void CheckStop(std::int32_t stopAt, std::int32_t attackerArmies);
// All of a whole battle's settings.
void CheckWholeBattle(const WholeBattleSettings& settings);

}  // namespace mMain
