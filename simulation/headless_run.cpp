/*
 * Runs a RunModel to its end, with this object as its view, then publishes the iterations done.
 */
#include "headless_run.h"

namespace mMain {

HeadlessRun::HeadlessRun(const RunSettings& settings, RandomSource& random, std::int64_t iterationLimit,
                         const std::atomic<bool>& stop, std::atomic<std::int64_t>& progress)
    : stop_(stop), progress_(progress), model_(settings, *this, random, iterationLimit)
{
}

void HeadlessRun::Run()
{
    model_.Start();
    // Publishes the count once more after Start returns, so the counter holds the iterations done.
    progress_.store(model_.Iterations(), std::memory_order_relaxed);
}

}  // namespace mMain
