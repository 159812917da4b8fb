#include "battle_sweep.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "battle_seed.h"
#include "headless_run.h"
#include "random_source.h"

namespace velmoran::cli {

BattleSweep::BattleSweep(const BatchRequest& request, std::uint64_t seed)
    : request_(request), seed_(seed), battles_(request.Battles())
{
    const auto threads = static_cast<int>(std::clamp<std::int64_t>(std::min(request.jobs, battles_), 1, 4096));
    progress_ = std::make_unique<Progress[]>(static_cast<std::size_t>(threads));
    std::lock_guard lock(mutex_);
    for (int i = 0; i < threads; ++i) {
        try {
            workers_.emplace_back([this, i] { Work(progress_[static_cast<std::size_t>(i)]); });
        } catch (const std::system_error&) {
            if (workers_.empty())
                throw;
            break;  // the system gives no more threads: make do with those it gave
        }
        ++workersRunning_;
    }
}

BattleSweep::~BattleSweep()
{
    Stop();
    for (std::thread& worker : workers_)
        worker.join();
}

void BattleSweep::Stop() { stop_.store(true, std::memory_order_relaxed); }

std::optional<std::string> BattleSweep::Failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

double BattleSweep::ShareDone() const
{
    std::int64_t throws = throwsOfFinished_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < workers_.size(); ++i)
        throws += progress_[i].iterations.load(std::memory_order_relaxed);
    const double all = static_cast<double>(battles_) * static_cast<double>(request_.iterations);
    return std::min(1.0, static_cast<double>(throws) / all);
}

mMain::RunSettings BattleSweep::SettingsAt(std::int64_t place) const
{
    const std::int64_t defenders = request_.defender.Size();
    return mMain::RunSettings{static_cast<std::int32_t>(request_.attacker.low + place / defenders),
                              static_cast<std::int32_t>(request_.defender.low + place % defenders),
                              request_.advantage};
}

BattleSweep::Next BattleSweep::WaitForNext(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return done_.contains(nextOut_) || workersRunning_ == 0; });
    Next next;
    // Once every worker has ended, what is left comes out in order even past a gap: a battle
    // that a worker took just as the sweep stopped was never started.
    auto first = done_.begin();
    if (first != done_.end() && (first->first == nextOut_ || workersRunning_ == 0)) {
        next.record = std::move(first->second);
        nextOut_ = first->first + 1;
        done_.erase(first);
    }
    next.finished = !next.record && workersRunning_ == 0;
    return next;
}

void BattleSweep::Work(Progress& progress)
{
    try {
        for (;;) {
            if (stop_.load(std::memory_order_relaxed))
                break;
            const std::int64_t place = nextPlace_.fetch_add(1, std::memory_order_relaxed);
            if (place >= battles_)
                break;
            const mMain::RunSettings settings = SettingsAt(place);
            const std::uint64_t seed = mMain::BattleSeed(seed_, static_cast<std::uint64_t>(place));
            mMain::RandomSource random(seed);
            mMain::HeadlessRun run(settings, random, request_.iterations, stop_, progress.iterations);
            run.Run();
            BattleRecord record = MakeRecord(settings, seed, request_.iterations, run.Partial(), run.Tallies());

            throwsOfFinished_.fetch_add(record.tallies.lngIterations, std::memory_order_relaxed);
            progress.iterations.store(0, std::memory_order_relaxed);
            if (!record.partial)
                battlesDone_.fetch_add(1, std::memory_order_relaxed);
            std::lock_guard lock(mutex_);
            done_.emplace(place, std::move(record));
            changed_.notify_all();
        }
    } catch (const std::exception& error) {
        std::lock_guard lock(mutex_);
        if (!failure_)
            failure_ = error.what();
        Stop();
    }
    std::lock_guard lock(mutex_);
    --workersRunning_;
    changed_.notify_all();
}

}  // namespace velmoran::cli
