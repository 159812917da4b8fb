// Speed of the exact arithmetic of whole battles: the split of one throw, every end of a battle
// of 3 against 2 dice with the defender's advantage (and the pass level by level that it jumps
// over), and a sweep over a range of battles.

#include <cstdint>
#include <optional>

#include <benchmark/benchmark.h>

#include "battle_odds.h"
#include "battle_pass.h"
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

// How the time grows with the armies, 10^3 to 10^6 a side.
void BM_ExactBattle(benchmark::State& state) { WholeBattle(state, static_cast<std::int32_t>(state.range(0))); }
BENCHMARK(BM_ExactBattle)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same level by level throughout, as before the jumps: the reference they are checked
// against. Sound, not fast: a million a side runs once.
void BM_LevelPass(benchmark::State& state)
{
    const auto armies = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(mMain::LevelPass(RunSettings{3, 2, TieRule::Defender}, 0, armies, {1.0}, armies));
}
BENCHMARK(BM_LevelPass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelPass)->Arg(1000000)->Unit(benchmark::kSecond)->Iterations(1);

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
