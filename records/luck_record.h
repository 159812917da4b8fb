#pragma once

// How lucky the end of a battle or chain was, free of Qt: the command line and the page read the
// end, find it and write it from here.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "battle_odds.h"
#include "chain_odds.h"
#include "chain_settings.h"
#include "end_luck.h"
#include "exact_work.h"

namespace velmoran::records {

// The end a battle or chain came to, as given: each side's armies left and, in a chain, maybe
// the territories taken.
struct EndedAt {
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;
    std::optional<std::int32_t> territories;
};

// "A:D", or in a chain also "A:D:T": whole numbers in plain digits, armies up to the most there
// are, territories up to the most in a chain. Nothing for anything else.
std::optional<EndedAt> ReadEndedAt(std::string_view text, bool chain);

// How lucky the end of a battle or chain was (--ended), as every output format prints it.
struct LuckRecord {
    mMain::ChainSettings settings;
    bool chain = false;             // a chain (a list, or a leave), not a whole battle
    std::int32_t territories = 1;   // taken; 1 of 1 for a whole battle
    std::int32_t attackerLeft = 0;
    std::int32_t defenderLeft = 0;
    mMain::EndLuck luck;
};

// The ends of a battle (one territory) or of a chain of several; nothing where a throw has more
// than kMaxOutcomePairs pairs of dice. Throws WorkStopped when asked to stop.
using LuckEnds = std::variant<std::vector<mMain::BattleEnd>, std::vector<mMain::ChainEnd>>;
std::optional<LuckEnds> ExactEndsOf(const mMain::ChainSettings& settings, const mMain::ExactWork& work = {});

// The end given among the ends: its record, or else the territory counts after which an end of
// those armies exists (none: the battle cannot end so; two or more: the armies alone name none).
struct LuckFound {
    std::optional<LuckRecord> record;
    std::vector<std::int32_t> fits;
};
LuckFound FindLuck(const mMain::ChainSettings& settings, bool chain, const LuckEnds& ends, const EndedAt& at);

}  // namespace velmoran::records
