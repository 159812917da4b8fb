#pragma once

// The battle for one territory of a tree from every attacker count at once: where each start
// ends when the attacker takes it.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle_pass.h"
#include "exact_work.h"
#include "run_settings.h"

namespace mMain {

// The chance that a battle from `attacker` armies is won with winsFirst + k armies left.
struct WinsRow {
    const double* wins = nullptr;
    std::size_t size = 0;
    std::int32_t winsFirst = 0;
};

class StartWins {
public:
    // The battle against `defender` armies from each start stop + 1..most. Nothing when a throw
    // within reach has more than kMaxOutcomePairs pairs of dice. Starts far enough above what the
    // battle can cost take one battle's ends, shifted (TerritoryBattles); the others a pass each.
    static std::optional<StartWins> Of(const RunSettings& dice, std::int32_t stop, std::int32_t most,
                                       std::int32_t defender, const ExactWork& work);

    WinsRow From(std::int32_t attacker) const;

private:
    std::int32_t stop_ = 0;
    std::int32_t shiftedFrom_ = 0;     // the fewest armies whose row is the shifted battle's
    struct Own {
        std::vector<double> wins;
        std::int32_t winsFirst = 0;
    };
    std::vector<Own> own_;             // [attacker - stop - 1] below shiftedFrom_
    std::vector<double> shape_;        // the shifted battle's wins
    std::int32_t shapeFirst_ = 0;      // its first, less the armies it started from
};

}  // namespace mMain
