#pragma once

#include "chain_settings.h"
#include "end_luck.h"
#include "luck_words.h"

namespace velmoran::cli {

// --ended: how lucky the end of a battle or chain was, as every output format prints it.
struct LuckRecord {
    mMain::ChainSettings settings;
    bool chain = false;  // a chain (a list, or --leave), not a whole battle
    EndNamed end;        // territories taken of `of`; 1 of 1 for a whole battle
    mMain::EndLuck luck;
};

}  // namespace velmoran::cli
