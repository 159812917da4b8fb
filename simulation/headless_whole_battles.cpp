/*
 * Fights whole battles one after another through a WholeBattleRun until the battle limit or the
 * caller's stop flag, publishing the throw tally after each battle.
 */
#include "headless_whole_battles.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace mMain {

HeadlessWholeBattles::HeadlessWholeBattles(const WholeBattleSettings& settings, RandomSource& random,
                                           std::int64_t battleLimit, const std::atomic<bool>& stop,
                                           std::atomic<std::int64_t>& throwsDone,
                                           std::shared_ptr<const DefenderPlay> play)
    : stop_(stop), throwsDone_(throwsDone), battleLimit_(battleLimit), run_(settings, random, std::move(play))
{
    // A negative limit is refused; a limit of 0 fights no battle.
    if (battleLimit < 0)
        throw std::invalid_argument("the battle limit must be 0 or more, not " + std::to_string(battleLimit));
}

void HeadlessWholeBattles::Run()
{
    const WholeBattleTallies& tallies = run_.Tallies();
    while (tallies.battles < battleLimit_ && !stop_.load(std::memory_order_relaxed)) {
        run_.Fight();
        throwsDone_.store(tallies.throws, std::memory_order_relaxed);
    }
    // Needed when the loop never runs, with a limit of 0 or the flag already set.
    throwsDone_.store(tallies.throws, std::memory_order_relaxed);
}

}  // namespace mMain
