// Speed of the exact arithmetic of whole battles: the split of one throw, every end of a battle
// of 3 against 2 dice with the defender's advantage, and a sweep over a range of battles.

#include <cstdint>
#include <optional>

#include <benchmark/benchmark.h>

#include "battle_odds.h"
#include "throw_split.h"

namespace {

using mMain::RunSettings;
using mMain::TieRule;

void WholeBattle(benchmark::State& state, std::int32_t armies)
{
    const mMain::WholeBattleSettings settings{RunSettings{3, 2, TieRule::Defender}, armies, armies, 0};
    std::optional<mMain::ExactBattle> battle;
    for (auto _ : state) {
        battle = mMain::ExactWholeBattle(settings);
        benchmark::DoNotOptimize(battle);
    }
    state.counters["ends"] = static_cast<double>(battle->ends.size());
    state.counters["totalError"] = battle->totalError;
    state.counters["attackerWins"] = battle->odds.attackerWins;
}

void BM_ExactBattle1000v1000(benchmark::State& state) { WholeBattle(state, 1000); }
BENCHMARK(BM_ExactBattle1000v1000)->Unit(benchmark::kMillisecond);

void BM_ExactBattle100000v100000(benchmark::State& state) { WholeBattle(state, 100000); }
BENCHMARK(BM_ExactBattle100000v100000)->Unit(benchmark::kMillisecond);

// Sound, not fast: run once.
void BM_ExactBattle1000000v1000000(benchmark::State& state) { WholeBattle(state, 1000000); }
BENCHMARK(BM_ExactBattle1000000v1000000)->Unit(benchmark::kSecond)->Iterations(1);

// Every battle from 1 to 1000 armies a side: one pass backward over their million states.
void BM_ExactSweep1000x1000(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            mMain::ExactWholeBattleSweep(RunSettings{3, 2, TieRule::Defender}, 1, 1000, 1, 1000, 0));
}
BENCHMARK(BM_ExactSweep1000x1000)->Unit(benchmark::kMillisecond);

void BM_ExactThrowSplit32767v10(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(mMain::ExactThrowSplit(RunSettings{32767, 10, TieRule::Defender}));
}
BENCHMARK(BM_ExactThrowSplit32767v10)->Unit(benchmark::kMicrosecond);

}  // namespace
