#include "goal_search.h"

namespace velmoran::cli {

namespace {

// The most rows handed out at once, so that the bar and Ctrl+C are seen to between (a row is
// written in a microsecond or two).
constexpr std::size_t kMostTaken = 16384;

}  // namespace

GoalSearch::GoalSearch(const BatchRequest& request)
    : request_(request), nextOut_(request.defenderArmies->low), worker_([this] { Work(); })
{
}

GoalSearch::~GoalSearch()
{
    Stop();
    worker_.join();
}

void GoalSearch::Stop() { stop_.store(true, std::memory_order_relaxed); }

void GoalSearch::Work()
{
    const mMain::ExactWork work{&stop_, &done_};
    const auto answer = [this](std::int32_t defenders, const std::optional<mMain::GoalAnswer>& found) {
        // Taken a few times a second, many at once: a table may answer a thousand rows in a blink.
        std::lock_guard lock(mutex_);
        answered_.emplace(defenders, found);
    };
    std::optional<std::string> failure;
    bool stopped = false;
    try {
        if (request_.GoalTable()) {
            watch_.answered = answer;
            mMain::ArmiesForGoalTable(request_.Dice(), request_.defenderArmies->low, request_.defenderArmies->high,
                                      request_.stopAt, *request_.goal, work, &watch_);
        } else {
            answer(request_.defenderArmies->low,
                   mMain::ArmiesForGoal(request_.ChainSettings(), *request_.goal, work, &watch_));
        }
    } catch (const mMain::WorkStopped&) {
        stopped = true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    std::lock_guard lock(mutex_);
    finished_ = true;
    stopped_ = stopped;
    failure_ = std::move(failure);
    changed_.notify_all();
}

records::GoalRecord GoalSearch::Row(std::int32_t defenders, const std::optional<mMain::GoalAnswer>& answer) const
{
    records::GoalRecord row;
    row.dice = request_.Dice();
    row.chain = request_.Chain();
    row.leave = request_.leave;
    row.stopAt = request_.stopAt;
    row.defenderArmies = request_.GoalTable() ? std::vector{defenders} : request_.ChainSettings().defenderArmies;
    if (answer)
        row.goal = records::MakeGoalFigures(*request_.goal, *answer, row.dice);
    return row;
}

GoalSearch::Next GoalSearch::WaitForNext(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [this] { return finished_; });
    Next next;
    for (auto first = answered_.begin();
         first != answered_.end() && first->first == nextOut_ && next.rows.size() < kMostTaken;
         first = answered_.erase(first), ++nextOut_)
        next.rows.push_back(Row(first->first, first->second));
    // Rows answered past one that never was are left out, as a sweep leaves out battles not begun.
    next.finished = finished_ && !answered_.contains(nextOut_);
    return next;
}

bool GoalSearch::Stopped() const
{
    std::lock_guard lock(mutex_);
    return stopped_;
}

std::optional<std::string> GoalSearch::Failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

records::GoalRecord GoalSearch::InProgress() const
{
    std::lock_guard lock(mutex_);
    // A table's watch speaks of the fewest defenders not answered, which come next in order;
    // it has nothing to say before the first attacker count is worked out.
    const bool told = !request_.GoalTable() || watch_.defenders == nextOut_;
    records::GoalRecord row = Row(nextOut_, mMain::GoalAnswer{std::nullopt, told ? watch_.best : 0.0, std::nullopt});
    row.partial = true;
    row.armiesTried = told ? watch_.armies : 0;
    return row;
}

}  // namespace velmoran::cli
