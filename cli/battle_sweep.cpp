#include "battle_sweep.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "battle_seed.h"
#include "headless_run.h"
#include "headless_whole_battles.h"
#include "random_source.h"

namespace velmoran::cli {

namespace {

// A sweep's exact figures are held all at once up to this many battles (some 40 MB).
constexpr std::int64_t kMostExactAtOnce = 1000000;

}  // namespace

BattleSweep::BattleSweep(const BatchRequest& request, std::uint64_t seed)
    : request_(request), seed_(seed), battles_(request.Battles())
{
    if (request_.WholeBattles() && !request_.Chain()) {
        exact_ = std::make_shared<Exact>();
        exactPerBattle_ = battles_ > kMostExactAtOnce;
        if (!exactPerBattle_) {
            const mMain::WholeBattleSettings first = WholeSettingsAt(0);
            const bool alone = battles_ == 1;
            const DiceRange attackers = *request_.attackerArmies;
            const DiceRange defenders = *request_.defenderArmies;
            exactWorker_ = std::thread([exact = exact_, first, alone, attackers, defenders] {
                std::optional<mMain::ExactBattle> battle;
                std::vector<std::optional<mMain::BattleOdds>> sweep;
                std::optional<std::string> failure;
                try {
                    if (alone)
                        battle = mMain::ExactWholeBattle(first);
                    else
                        sweep = mMain::ExactWholeBattleSweep(first.dice, attackers.low, attackers.high, defenders.low,
                                                             defenders.high, first.stopAt);
                } catch (const std::exception& error) {
                    failure = error.what();
                }
                std::lock_guard lock(exact->mutex);
                exact->battle = std::move(battle);
                exact->sweep = std::move(sweep);
                exact->failure = std::move(failure);
                exact->done = true;
                exact->changed.notify_all();
            });
        }
    }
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
    if (exactWorker_.joinable()) {
        bool done = false;
        {
            std::lock_guard lock(exact_->mutex);
            done = exact_->done;
        }
        // Exact figures cannot be cut short: left unfinished, they end with the process.
        if (done)
            exactWorker_.join();
        else
            exactWorker_.detach();
    }
}

void BattleSweep::Stop()
{
    stop_.store(true, std::memory_order_relaxed);
    if (exact_) {
        std::lock_guard lock(exact_->mutex);
        exact_->changed.notify_all();
    }
}

std::optional<std::string> BattleSweep::Failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

double BattleSweep::ShareDone() const
{
    if (request_.WholeBattles()) {
        // Battles ended, and the share of its planned throws each battle under way has fought.
        double ended = static_cast<double>(battlesEnded_.load(std::memory_order_relaxed));
        for (std::size_t i = 0; i < workers_.size(); ++i) {
            const double planned = progress_[i].planned.load(std::memory_order_relaxed);
            if (planned > 0)
                ended += std::min(1.0, static_cast<double>(progress_[i].iterations.load(std::memory_order_relaxed)) /
                                           planned);
        }
        return std::min(1.0, ended / static_cast<double>(battles_));
    }
    std::int64_t throws = throwsOfFinished_.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < workers_.size(); ++i)
        throws += progress_[i].iterations.load(std::memory_order_relaxed);
    const double all = static_cast<double>(battles_) * static_cast<double>(request_.iterations);
    if (all == 0)
        return static_cast<double>(BattlesDone()) / static_cast<double>(battles_);
    return std::min(1.0, static_cast<double>(throws) / all);
}

mMain::RunSettings BattleSweep::SettingsAt(std::int64_t place) const
{
    const std::int64_t defenders = request_.defender.Size();
    return mMain::RunSettings{static_cast<std::int32_t>(request_.attacker.low + place / defenders),
                              static_cast<std::int32_t>(request_.defender.low + place % defenders),
                              request_.advantage};
}

mMain::WholeBattleSettings BattleSweep::WholeSettingsAt(std::int64_t place) const
{
    const std::int64_t defenders = request_.defenderArmies->Size();
    return mMain::WholeBattleSettings{
        mMain::RunSettings{request_.attacker.low, request_.defender.low, request_.advantage},
        static_cast<std::int32_t>(request_.attackerArmies->low + place / defenders),
        static_cast<std::int32_t>(request_.defenderArmies->low + place % defenders), request_.stopAt};
}

std::int64_t BattleSweep::BattlesAt(std::int64_t place) const
{
    return request_.iterationsGiven ? request_.iterations : DefaultBattles(WholeSettingsAt(place));
}

bool BattleSweep::WaitForExact()
{
    std::unique_lock lock(exact_->mutex);
    exact_->changed.wait(lock, [this] { return exact_->done || stop_.load(std::memory_order_relaxed); });
    return exact_->done;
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

SweepRecord BattleSweep::Fight(std::int64_t place, Progress& progress)
{
    const mMain::RunSettings settings = SettingsAt(place);
    const std::uint64_t seed = mMain::BattleSeed(seed_, static_cast<std::uint64_t>(place));
    if (request_.iterations == 0)  // the exact figures alone
        return MakeRecord(settings, seed, 0, false, mMain::RunTallies{});
    mMain::RandomSource random(seed);
    mMain::HeadlessRun run(settings, random, request_.iterations, stop_, progress.iterations);
    run.Run();
    BattleRecord record = MakeRecord(settings, seed, request_.iterations, run.Partial(), run.Tallies());
    throwsOfFinished_.fetch_add(record.tallies.lngIterations, std::memory_order_relaxed);
    progress.iterations.store(0, std::memory_order_relaxed);
    return record;
}

SweepRecord BattleSweep::FightWhole(std::int64_t place, Progress& progress)
{
    const mMain::WholeBattleSettings settings = WholeSettingsAt(place);
    const std::uint64_t seed = mMain::BattleSeed(seed_, static_cast<std::uint64_t>(place));
    const std::int64_t battles = BattlesAt(place);
    mMain::RandomSource random(seed);
    progress.iterations.store(0, std::memory_order_relaxed);
    progress.planned.store(std::max(1.0, static_cast<double>(battles) * EstimatedThrows(settings)),
                           std::memory_order_relaxed);
    mMain::HeadlessWholeBattles run(settings, random, battles, stop_, progress.iterations);
    run.Run();

    std::optional<mMain::BattleOdds> exact;
    static const std::vector<mMain::BattleEnd> kNoEnds;
    const std::vector<mMain::BattleEnd>* ends = battles_ == 1 ? &kNoEnds : nullptr;
    bool exactMissing = false;
    if (exactPerBattle_) {
        if (!stop_.load(std::memory_order_relaxed)) {
            if (const auto whole = mMain::ExactWholeBattle(settings))
                exact = whole->odds;
        }
    } else if (WaitForExact()) {
        // Written once before done was set, read only after: no lock needed from here on.
        if (exact_->failure)
            throw std::runtime_error(*exact_->failure);
        if (battles_ == 1) {
            if (exact_->battle) {
                exact = exact_->battle->odds;
                ends = &exact_->battle->ends;
            }
        } else {
            exact = exact_->sweep[static_cast<std::size_t>(place)];
        }
    } else {
        exactMissing = true;  // stopped while they were still being worked out
    }
    WholeBattleRecord record =
        MakeWholeBattleRecord(settings, seed, battles, run.Partial() || exactMissing, run.Tallies(), exact, ends);
    progress.planned.store(0, std::memory_order_relaxed);
    progress.iterations.store(0, std::memory_order_relaxed);
    return record;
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
            SweepRecord record = request_.Chain()          ? FightChain(progress)
                                 : request_.WholeBattles() ? FightWhole(place, progress)
                                                           : Fight(place, progress);
            const bool partial = std::visit([](const auto& r) { return r.partial; }, record);
            battlesEnded_.fetch_add(1, std::memory_order_relaxed);
            if (!partial)
                battlesDone_.fetch_add(1, std::memory_order_relaxed);
            std::lock_guard lock(mutex_);
            done_.emplace(place, std::move(record));
            changed_.notify_all();
        }
    } catch (const std::exception& error) {
        {
            std::lock_guard lock(mutex_);
            if (!failure_)
                failure_ = error.what();
        }
        Stop();
    }
    std::lock_guard lock(mutex_);
    --workersRunning_;
    changed_.notify_all();
}

}  // namespace velmoran::cli
