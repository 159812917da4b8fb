#include "battle_sweep.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "battle_seed.h"
#include "best_defence.h"
#include "headless_run.h"
#include "headless_whole_battles.h"
#include "random_source.h"

namespace velmoran::cli {

namespace {

// A worker takes no battle this far ahead of the next one written, so that the records waiting
// for their turn, and the rows of exact figures they need, stay few whatever the sweep's size.
constexpr std::int64_t kMostAhead = 4096;
// The most records handed out at once.
constexpr std::size_t kMostTaken = 512;

}  // namespace

BattleSweep::BattleSweep(const BatchRequest& request, std::uint64_t seed)
    : request_(request), seed_(seed), battles_(request.Battles())
{
    if (request_.WholeBattles()) {
        // A chain works out its exact figures beside its attacks (FightChain), reporting here.
        exact_ = std::make_unique<Exact>();
        exact_->firstRow = request_.attackerArmies->low;
        exact_->neededFrom = request_.attackerArmies->low;
        exact_->play = exact_->playMade.get_future().share();
        if (!request_.Chain())
            exactWorker_ = std::thread([this] { WorkOutExact(); });
    }
    const auto threads =
        static_cast<int>(std::clamp<std::int64_t>(std::min({request.jobs, battles_, kMostJobs}), 1, kMostJobs));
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

void BattleSweep::WorkOutExact()
{
    Exact& exact = *exact_;
    const mMain::WholeBattleSettings first = WholeSettingsAt(0);
    const DiceRange attackers = *request_.attackerArmies;
    const DiceRange defenders = *request_.defenderArmies;
    const auto mostRows = static_cast<std::size_t>(kMostAhead / defenders.Size() + 2);
    const mMain::ExactWork work{&exact.stop, &exact.done};
    std::optional<mMain::ExactBattle> battle;
    std::optional<std::string> failure;
    // The play comes first, for every battle of the sweep at once (the choice in a state does
    // not depend on where the battle started), and is handed to the workers in any case.
    std::shared_ptr<const mMain::DefenderPlay> play;
    bool playGiven = false;
    const auto givePlay = [&] {
        if (!std::exchange(playGiven, true))
            exact.playMade.set_value(play);
    };
    try {
        if (first.dice.defenderChoice == mMain::DefenderChoice::Best) {
            // A battle alone reports the play as the first half of its work; a sweep's pass reports
            // its own, all of it.
            play = mMain::PlanDefence({first.dice, attackers.high, {defenders.high}, 1, first.stopAt},
                                      battles_ == 1 ? work : mMain::ExactWork{&exact.stop, nullptr}, {0, 0.5});
        }
        givePlay();
        if (battles_ == 1) {
            battle = mMain::ExactWholeBattle(first, work, play);
        } else {
            mMain::ExactWholeBattleSweep(
                first.dice, attackers.low, attackers.high, defenders.low, defenders.high, first.stopAt,
                [&](std::int32_t, const std::vector<std::optional<mMain::BattleOdds>>& row) {
                    std::unique_lock lock(exact.mutex);
                    exact.changed.wait(lock, [&] {
                        for (; !exact.rows.empty() && exact.firstRow < exact.neededFrom; ++exact.firstRow)
                            exact.rows.pop_front();
                        return exact.rows.size() < mostRows || exact.stop.load(std::memory_order_relaxed);
                    });
                    exact.rows.push_back(row);
                    exact.changed.notify_all();
                },
                work, play);
        }
    } catch (const mMain::WorkStopped&) {
        // Asked to stop: the battles still waiting for these figures come out partial.
    } catch (const std::exception& error) {
        failure = error.what();
    }
    givePlay();
    // A battle beyond the exact figures' reach is done at once, with nothing.
    if (!failure && !exact.stop.load(std::memory_order_relaxed))
        exact.done.store(1, std::memory_order_relaxed);
    std::lock_guard lock(exact.mutex);
    exact.battle = std::move(battle);
    exact.failure = std::move(failure);
    exact.finished = true;
    exact.changed.notify_all();
}

BattleSweep::~BattleSweep()
{
    Stop();
    for (std::thread& worker : workers_)
        worker.join();
    // Exact work stops between two rows or levels: waiting for it is short.
    if (exactWorker_.joinable())
        exactWorker_.join();
}

void BattleSweep::Stop()
{
    stop_.store(true, std::memory_order_relaxed);
    if (exact_) {
        exact_->stop.store(true, std::memory_order_relaxed);
        std::lock_guard lock(exact_->mutex);
        exact_->changed.notify_all();
    }
    std::lock_guard lock(mutex_);
    changed_.notify_all();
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
        const double simulated = std::min(1.0, ended / static_cast<double>(battles_));
        // The exact figures may take longer than the simulation: the bar waits for the slower. A
        // battle alone with nothing to simulate is all exact work.
        const double exact = exact_->done.load(std::memory_order_relaxed);
        if (battles_ == 1 && request_.iterationsGiven && request_.iterations == 0)
            return exact;
        return std::min(simulated, exact);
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
    return request_.Dice(static_cast<std::int32_t>(request_.attacker.low + place / defenders),
                         static_cast<std::int32_t>(request_.defender.low + place % defenders));
}

mMain::WholeBattleSettings BattleSweep::WholeSettingsAt(std::int64_t place) const
{
    const std::int64_t defenders = request_.defenderArmies->Size();
    return mMain::WholeBattleSettings{
        request_.Dice(),
        static_cast<std::int32_t>(request_.attackerArmies->low + place / defenders),
        static_cast<std::int32_t>(request_.defenderArmies->low + place % defenders), request_.stopAt};
}

std::int64_t BattleSweep::BattlesAt(std::int64_t place) const
{
    return request_.iterationsGiven ? request_.iterations : mMain::DefaultBattles(WholeSettingsAt(place));
}

bool BattleSweep::WaitForExact()
{
    std::unique_lock lock(exact_->mutex);
    exact_->changed.wait(lock, [this] { return exact_->finished || stop_.load(std::memory_order_relaxed); });
    if (exact_->failure)
        throw std::runtime_error(*exact_->failure);
    return exact_->finished;
}

bool BattleSweep::WaitForTurn(std::int64_t place)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return place < nextOut_ + kMostAhead || stop_.load(std::memory_order_relaxed); });
    return !stop_.load(std::memory_order_relaxed);
}

BattleSweep::Next BattleSweep::WaitForNext(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return done_.contains(nextOut_) || workersRunning_ == 0; });
    Next next;
    // Once every worker has ended, what is left comes out in order even past a gap: a battle
    // that a worker took just as the sweep stopped was never started.
    // Those ready are taken together (a few at most, so the bar and Ctrl+C are seen to between).
    for (auto first = done_.begin(); first != done_.end() && (first->first == nextOut_ || workersRunning_ == 0) &&
                                     next.records.size() < kMostTaken;
         first = done_.erase(first)) {
        next.records.push_back(std::move(first->second));
        nextOut_ = first->first + 1;
    }
    if (!next.records.empty())
        changed_.notify_all();  // a worker may wait for its turn
    next.finished = next.records.empty() && workersRunning_ == 0;
    const std::int64_t written = nextOut_;
    lock.unlock();
    if (exact_ && battles_ > 1 && written < battles_) {
        // The rows of exact figures below the next battle written are done with.
        const std::int32_t needed = WholeSettingsAt(written).attackerArmies;
        std::lock_guard exactLock(exact_->mutex);
        if (needed != exact_->neededFrom) {
            exact_->neededFrom = needed;
            exact_->changed.notify_all();
        }
    }
    return next;
}

records::SweepRecord BattleSweep::Fight(std::int64_t place, Progress& progress)
{
    const mMain::RunSettings settings = SettingsAt(place);
    const std::uint64_t seed = mMain::BattleSeed(seed_, static_cast<std::uint64_t>(place));
    if (request_.iterations == 0)  // the exact figures alone
        return records::MakeRecord(settings, seed, 0, false, mMain::RunTallies{});
    mMain::RandomSource random(seed);
    mMain::HeadlessRun run(settings, random, request_.iterations, stop_, progress.iterations);
    run.Run();
    records::BattleRecord record = records::MakeRecord(settings, seed, request_.iterations, run.Partial(), run.Tallies());
    throwsOfFinished_.fetch_add(record.tallies.lngIterations, std::memory_order_relaxed);
    progress.iterations.store(0, std::memory_order_relaxed);
    return record;
}

records::SweepRecord BattleSweep::FightWhole(std::int64_t place, Progress& progress)
{
    const mMain::WholeBattleSettings settings = WholeSettingsAt(place);
    const std::uint64_t seed = mMain::BattleSeed(seed_, static_cast<std::uint64_t>(place));
    const std::int64_t battles = BattlesAt(place);
    mMain::RandomSource random(seed);
    progress.iterations.store(0, std::memory_order_relaxed);
    // With nothing to simulate (-n 0) the battle is all exact work, counted apart.
    progress.planned.store(battles > 0 ? static_cast<double>(battles) * mMain::EstimatedThrows(settings) : 0.0,
                           std::memory_order_relaxed);
    // Under best play the battles follow the play worked out for the sweep; without one (stopped
    // before it was done) none is fought.
    std::shared_ptr<const mMain::DefenderPlay> play;
    if (settings.dice.defenderChoice == mMain::DefenderChoice::Best)
        play = exact_->play.get();
    const bool unplayable = settings.dice.defenderChoice == mMain::DefenderChoice::Best && !play;
    std::optional<mMain::HeadlessWholeBattles> run;
    mMain::WholeBattleTallies none;
    none.ends = mMain::EndCounts(settings.stopAt);
    if (!unplayable) {
        run.emplace(settings, random, battles, stop_, progress.iterations, play);
        run->Run();
    }

    std::optional<mMain::BattleOdds> exact;
    static const std::vector<mMain::BattleEnd> kNoEnds;
    const std::vector<mMain::BattleEnd>* ends = battles_ == 1 ? &kNoEnds : nullptr;
    bool exactMissing = false;
    if (battles_ == 1) {
        if (WaitForExact()) {
            // Written once before finished was set, read only after: no lock needed from here on.
            if (exact_->battle) {
                exact = exact_->battle->odds;
                ends = &exact_->battle->ends;
            }
        } else {
            exactMissing = true;  // stopped while they were still being worked out
        }
    } else {
        std::unique_lock lock(exact_->mutex);
        const auto have = [&] {
            return exact_->firstRow + static_cast<std::int64_t>(exact_->rows.size()) > settings.attackerArmies;
        };
        exact_->changed.wait(lock, [&] { return have() || exact_->finished || stop_.load(std::memory_order_relaxed); });
        if (exact_->failure)
            throw std::runtime_error(*exact_->failure);
        if (have())
            exact = exact_->rows[static_cast<std::size_t>(settings.attackerArmies - exact_->firstRow)]
                                [static_cast<std::size_t>(settings.defenderArmies - request_.defenderArmies->low)];
        else
            exactMissing = true;
    }
    records::WholeBattleRecord record =
        records::MakeWholeBattleRecord(settings, seed, battles, unplayable || run->Partial() || exactMissing,
                              run ? run->Tallies() : none, exact, ends);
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
            if (place >= battles_ || !WaitForTurn(place))
                break;
            // Made where it stays until written: a record holds tables of some size.
            auto record = std::make_unique<records::SweepRecord>(request_.Chain()          ? FightChain(progress)
                                                        : request_.WholeBattles() ? FightWhole(place, progress)
                                                                                  : Fight(place, progress));
            const bool partial = std::visit([](const auto& r) { return r.partial; }, *record);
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
