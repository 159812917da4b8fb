// Speed of exact chains, 3 against 2 dice with the defender's advantage: a chain as people play
// it, and a long chain of large territories against a large army.

#include <cstdint>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "chain_odds.h"

namespace {

using mMain::RunSettings;
using mMain::TieRule;

void Chain(benchmark::State& state, std::int32_t attacker, const std::vector<std::int32_t>& defenders)
{
    const mMain::ChainSettings settings{RunSettings{3, 2, TieRule::Defender}, attacker, defenders, 1, 0};
    std::optional<mMain::ExactChain> chain;
    for (auto _ : state) {
        chain = mMain::ExactChainOdds(settings);
        benchmark::DoNotOptimize(chain);
    }
    state.counters["ends"] = static_cast<double>(chain->ends.size());
    state.counters["totalError"] = chain->totalError;
    state.counters["allTaken"] = chain->odds.attackerWins;
    state.counters["territories"] = chain->territories;
}

void BM_ExactChain72Against14(benchmark::State& state)
{
    Chain(state, 72, {22, 8, 2, 2, 2, 7, 1, 1, 3, 1, 2, 3, 5, 1});
}
BENCHMARK(BM_ExactChain72Against14)->Unit(benchmark::kMillisecond);

void BM_ExactChain150000Against100x1000(benchmark::State& state)
{
    Chain(state, 150000, std::vector<std::int32_t>(100, 1000));
}
BENCHMARK(BM_ExactChain150000Against100x1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
