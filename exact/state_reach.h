#pragma once

// Where an attack under a defender's play goes: how likely it passes through each state,
// gathered row by row of the defender's armies. The defender's card asks it which attacker
// count each row of the card is most likely to meet.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle_pass.h"
#include "battle_steps.h"
#include "chain_settings.h"
#include "exact_work.h"

namespace mMain {

// In one territory with so many defender armies: the attacker count (from `fewest` up) with
// which the attack most likely throws there, and the chance that it ever does with that count;
// no count where no attack comes there with `fewest` armies or more.
struct LikeliestAttacker {
    std::optional<std::int32_t> attacker;
    double reach = 0;
};

// For the attack of the settings under the play of `steps` (a play of these settings): by
// territory, by defender count 1 .. that territory's armies ([t][d - 1]). A state's chance is
// that of ever reaching it; where counts tie, the most armies. Reports its share of the work
// from share.done on; throws WorkStopped when asked to stop.
std::vector<std::vector<LikeliestAttacker>> LikeliestAttackers(const ChainSettings& settings, std::int32_t fewest,
                                                               ChoiceSteps& steps, const ExactWork& work = {},
                                                               PassShare share = {});

}  // namespace mMain
