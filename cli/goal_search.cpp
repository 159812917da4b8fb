#include "goal_search.h"

#include <atomic>
#include <chrono>
#include <future>

#include "goal_armies.h"

namespace velmoran::cli {

namespace {

GoalSearch Search(const BatchRequest& request, const mMain::ExactWork& work)
{
    GoalSearch search;
    const mMain::RunSettings dice = request.Dice();
    GoalRecord row;
    row.dice = dice;
    row.stopAt = request.stopAt;
    row.leave = request.leave;
    if (request.GoalTable()) {
        const auto answers = mMain::ArmiesForGoalTable(dice, request.defenderArmies->low, request.defenderArmies->high,
                                                       request.stopAt, *request.goal, work);
        std::int32_t defenders = request.defenderArmies->low;
        for (const auto& answer : answers) {
            row.defenderArmies = {defenders++};
            row.goal = answer ? std::optional{MakeGoalFigures(*request.goal, *answer)} : std::nullopt;
            search.beyondPairs = search.beyondPairs || !answer;
            search.rows.push_back(row);
        }
        return search;
    }
    mMain::ChainSettings settings;
    settings.dice = dice;
    settings.attackerArmies = request.stopAt + 1;  // not read: every count is a candidate
    settings.defenderArmies = request.Chain() ? request.chain : std::vector{request.defenderArmies->low};
    settings.leave = request.leave;
    settings.stopAt = request.stopAt;
    const auto answer = mMain::ArmiesForGoal(settings, *request.goal, work);
    row.defenderArmies = settings.defenderArmies;
    row.chain = request.Chain();
    if (answer)
        row.goal = MakeGoalFigures(*request.goal, *answer);
    search.beyondPairs = !answer;
    search.rows.push_back(row);
    return search;
}

}  // namespace

GoalSearch FindGoal(const BatchRequest& request, const std::function<bool(double)>& watch)
{
    std::atomic<bool> stop{false};
    std::atomic<double> done{0};
    auto result = std::async(std::launch::async, [&request, &stop, &done]() {
        try {
            return Search(request, mMain::ExactWork{&stop, &done});
        } catch (const mMain::WorkStopped&) {
            GoalSearch stopped;
            stopped.stopped = true;
            return stopped;
        } catch (const std::exception& error) {
            GoalSearch failed;
            failed.failure = error.what();
            return failed;
        }
    });
    while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
        if (watch(done.load(std::memory_order_relaxed)))
            stop.store(true, std::memory_order_relaxed);
    }
    return result.get();
}

}  // namespace velmoran::cli
