// Speed of the armies a goal needs, 3 against 2 dice with the defender's advantage: one
// territory of 1000 and of 100000 defenders (goal 0.9), and a table for 1 to 1000 defenders
// (goal 0.8); the walk through every count against the search by whole battles, by defenders;
// and 1 against 2 dice, ties costing nobody, against 400000 (goal 0.5).

#include <cstdint>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "goal_armies.h"

namespace {

void Goal(benchmark::State& state, std::int32_t defenders, mMain::GoalRoute route = mMain::GoalRoute::Quickest,
          const mMain::RunSettings& dice = {3, 2, mMain::TieRule::Defender}, double goal = 0.9)
{
    const mMain::ChainSettings settings{dice, 1, {defenders}, 1, 0};
    std::optional<mMain::GoalAnswer> answer;
    for (auto _ : state) {
        answer = mMain::ArmiesForGoal(settings, goal, {}, nullptr, route);
        benchmark::DoNotOptimize(answer);
    }
    state.counters["armies"] = answer && answer->armies ? *answer->armies : 0;
    state.counters["chance"] = answer ? answer->chance : 0;
}

void BM_Goal90Against1000(benchmark::State& state) { Goal(state, 1000); }
BENCHMARK(BM_Goal90Against1000)->Unit(benchmark::kMillisecond);

void BM_Goal90Against100000(benchmark::State& state) { Goal(state, 100000); }
BENCHMARK(BM_Goal90Against100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// range(0) defenders; range(1): 0 every count in turn, 1 by whole battles.
void BM_Goal90Route(benchmark::State& state)
{
    Goal(state, static_cast<std::int32_t>(state.range(0)),
         state.range(1) == 0 ? mMain::GoalRoute::EveryCount : mMain::GoalRoute::ByBattles);
}
BENCHMARK(BM_Goal90Route)
    ->ArgsProduct({{2000, 5000, 20000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_Goal50OneDieAgainst400000(benchmark::State& state)
{
    Goal(state, 400000, mMain::GoalRoute::Quickest, {1, 2, mMain::TieRule::Nobody}, 0.5);
}
BENCHMARK(BM_Goal50OneDieAgainst400000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GoalTable80For1To1000(benchmark::State& state)
{
    std::vector<std::optional<mMain::GoalAnswer>> table;
    for (auto _ : state) {
        table = mMain::ArmiesForGoalTable({3, 2, mMain::TieRule::Defender}, 1, 1000, 0, 0.8);
        benchmark::DoNotOptimize(table);
    }
    state.counters["armiesFor1000"] = table.back() && table.back()->armies ? *table.back()->armies : 0;
}
BENCHMARK(BM_GoalTable80For1To1000)->Unit(benchmark::kMillisecond);

}  // namespace
