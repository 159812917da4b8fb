#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle_budget.h"
#include "battle_odds.h"
#include "chain_record.h"
#include "whole_battle_run.h"
#include "whole_battle_settings.h"
#include "whole_battle_statistics.h"

namespace velmoran::records {

// One end state of a whole battle, simulated and exact.
struct EndShare {
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;  // 0: the attacker won
    std::optional<double> share;    // of the battles simulated; nothing without any
    std::optional<double> exact;    // nothing where the exact figures are missing
};

// One whole battle of a batch run (many of them simulated), as every output format prints it.
struct WholeBattleRecord {
    mMain::WholeBattleSettings settings;
    std::uint64_t seed = 0;  // the battle's own seed: --seed with it repeats the battle
    std::int64_t requestedBattles = 0;
    bool partial = false;    // stopped by Ctrl+C before its battles were done
    mMain::WholeBattleTallies tallies;
    mMain::WholeBattleStatistics statistics;
    std::optional<mMain::BattleOdds> exact;  // nothing beyond kMaxOutcomePairs pairs of dice
    // For a battle alone (not in a sweep): every end with an exact probability of at least
    // kListedEnd or reached by the simulation, from the defender holding with most armies left
    // to the attacker winning with most left.
    std::vector<EndShare> ends;
    bool listsEnds = false;  // a battle alone
    std::vector<AtLeastShare> atLeast;  // for a battle alone: the chance to win with at least the listed wins' armies left
    std::optional<GoalFigures> goal;    // for --goal
};

// exactEnds: the exact battle's ends, for a battle alone; nullptr in a sweep.
WholeBattleRecord MakeWholeBattleRecord(const mMain::WholeBattleSettings& settings, std::uint64_t seed,
                                        std::int64_t requestedBattles, bool partial,
                                        const mMain::WholeBattleTallies& tallies,
                                        const std::optional<mMain::BattleOdds>& exact,
                                        const std::vector<mMain::BattleEnd>* exactEnds);


}  // namespace velmoran::records
