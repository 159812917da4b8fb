#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "random_source.h"
#include "whole_battle_run.h"
#include "whole_battle_settings.h"

namespace mMain {

// Whole battles with nobody watching, as HeadlessRun throws single throws: battle after battle
// until the limit, or until another thread (or a signal handler) sets the stop flag, which is
// read between two battles. The throws fought so far are published in a counter the caller owns.
class HeadlessWholeBattles {
public:
    // Give each series of a thread its own counter, on its own cache line (see HeadlessRun).
    HeadlessWholeBattles(const WholeBattleSettings& settings, RandomSource& random, std::int64_t battleLimit,
                         const std::atomic<bool>& stop, std::atomic<std::int64_t>& throwsDone,
                         std::shared_ptr<const DefenderPlay> play = {});

    // Fights to the limit or until stopped; then the counter holds the throws of every battle.
    void Run();

    // Stopped before the limit: the tallies are those of the battles fought to their end.
    bool Partial() const { return run_.Tallies().battles < battleLimit_; }
    const WholeBattleTallies& Tallies() const { return run_.Tallies(); }
    const WholeBattleSettings& Settings() const { return run_.Settings(); }

private:
    const std::atomic<bool>& stop_;
    std::atomic<std::int64_t>& throwsDone_;
    std::int64_t battleLimit_;
    WholeBattleRun run_;
};

}  // namespace mMain
