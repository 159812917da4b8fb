#pragma once

#include <cstdint>
#include <vector>

#include "batch_request.h"
#include "battle_record.h"
#include "card_picture.h"
#include "card_record.h"
#include "picture_data.h"
#include "whole_battle_record.h"

namespace velmoran {

// The picture of a command-line run of single throws, from its records: one battle's outcomes
// (it has at most kMaxOutcomePairs pairs), or a sweep's A per D.
plots::ThrowOutcomes OutcomesPicture(const records::BattleRecord& record, bool partial);
// A sweep's picture is begun empty, and each battle's value put in its cell as it comes.
plots::ThrowSweep SweepPicture(const cli::BatchRequest& request, std::uint64_t seed);
void AddToPicture(plots::ThrowSweep& picture, const records::BattleRecord& record);

// The picture of a run of whole battles: one battle's ends, or a sweep's chances to win.
plots::WholeBattle WholeBattlePicture(const records::WholeBattleRecord& record, bool partial);
plots::WholeBattleSweep WholeBattleSweepPicture(const cli::BatchRequest& request, std::uint64_t seed);
void AddToPicture(plots::WholeBattleSweep& picture, const records::WholeBattleRecord& record);

// --advice: the defender's card.
plots::DefenderCardPicture CardPicture(const records::CardRecord& record, bool partial);

}  // namespace velmoran
