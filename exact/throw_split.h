#pragma once

#include <array>
#include <optional>

#include "run_model.h"
#include "run_settings.h"

namespace mMain {

// split[i][j]: the probability that one throw costs the attacker i dice and the defender j
// (i + j <= the pairs of dice; every other cell 0).
using ThrowSplit = std::array<std::array<double, kMaxOutcomePairs + 1>, kMaxOutcomePairs + 1>;

// For dice counts 1..kMaxDice a side, any faces and bonuses, worked out exactly without
// enumerating throws; nothing for a battle of more than kMaxOutcomePairs pairs. Throws
// std::invalid_argument for settings out of range. Where all the throws fit 128 bits (six-sided
// dice: 49 dice in all), each probability is the double nearest its true value; otherwise it
// is good to about 13 significant digits however small, except that parts of it below the
// smallest normal double (about 2.2e-308) count as 0.
std::optional<ThrowSplit> ExactThrowSplit(const RunSettings& settings);

// Whether ExactThrowSplit gives each probability as the double nearest it: all the throws of
// the settings fit 128 bits.
bool SplitIsNearest(const RunSettings& settings);

}  // namespace mMain
