// Speed of the defender's best play, 3 against 2 dice: the play worked out and the figures that
// follow from it, for whole battles and a chain as people play it, under ties to the defender
// and to nobody (whose states are fixed points).

#include <cstdint>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle_odds.h"
#include "best_defence.h"
#include "chain_odds.h"
#include "defender_card.h"
#include "whole_battle_run.h"

namespace {

using mMain::RunSettings;

RunSettings Best(bool advantage)
{
    RunSettings dice{3, 2, advantage ? mMain::TieRule::Defender : mMain::TieRule::Nobody};
    dice.defenderChoice = mMain::DefenderChoice::Best;
    return dice;
}

void Battle(benchmark::State& state, std::int32_t armies, bool advantage)
{
    std::optional<mMain::ExactBattle> battle;
    for (auto _ : state) {
        battle = mMain::ExactWholeBattle({Best(advantage), armies, armies, 0});
        benchmark::DoNotOptimize(battle);
    }
    state.counters["attackerWins"] = battle->odds.attackerWins;
    state.counters["totalError"] = battle->totalError;
}

void BM_BestPlay100v100(benchmark::State& state) { Battle(state, 100, true); }
BENCHMARK(BM_BestPlay100v100)->Unit(benchmark::kMillisecond);
void BM_BestPlay100v100TiesToNobody(benchmark::State& state) { Battle(state, 100, false); }
BENCHMARK(BM_BestPlay100v100TiesToNobody)->Unit(benchmark::kMillisecond);
void BM_BestPlay1000v1000(benchmark::State& state) { Battle(state, 1000, true); }
BENCHMARK(BM_BestPlay1000v1000)->Unit(benchmark::kMillisecond);
void BM_BestPlay1000v1000TiesToNobody(benchmark::State& state) { Battle(state, 1000, false); }
BENCHMARK(BM_BestPlay1000v1000TiesToNobody)->Unit(benchmark::kMillisecond);

// Fourteen territories of up to 22 armies, as in the chain benchmark of the most dice.
void BM_BestPlayChain72Against14(benchmark::State& state)
{
    const mMain::ChainSettings settings{Best(true), 72, {22, 8, 2, 2, 2, 7, 1, 1, 3, 1, 2, 3, 5, 1}, 1, 0};
    std::optional<mMain::ExactChain> chain;
    for (auto _ : state) {
        chain = mMain::ExactChainOdds(settings);
        benchmark::DoNotOptimize(chain);
    }
    state.counters["allTaken"] = chain->odds.attackerWins;
}
BENCHMARK(BM_BestPlayChain72Against14)->Unit(benchmark::kMillisecond);

// The defender's card (--advice): the play, where the attack goes under it, and the options in
// each row's state.
void Card(benchmark::State& state, std::int32_t armies)
{
    const mMain::ChainSettings settings{Best(true), armies, {armies}, 1, 0};
    std::size_t rows = 0;
    for (auto _ : state) {
        const mMain::DefenderCard card = mMain::CardOf(settings);
        rows = card.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
}
void BM_DefenderCard10v10(benchmark::State& state) { Card(state, 10); }
BENCHMARK(BM_DefenderCard10v10)->Unit(benchmark::kMillisecond);
void BM_DefenderCard100v100(benchmark::State& state) { Card(state, 100); }
BENCHMARK(BM_DefenderCard100v100)->Unit(benchmark::kMillisecond);
void BM_DefenderCard1000v1000(benchmark::State& state) { Card(state, 1000); }
BENCHMARK(BM_DefenderCard1000v1000)->Unit(benchmark::kMillisecond);

// Simulated battles under the play, 10 v 8: the play worked out once, as a run does.
void BM_BestPlaySimulated10v8(benchmark::State& state)
{
    const mMain::WholeBattleSettings settings{Best(true), 10, 8, 0};
    const auto play = mMain::PlanDefence({settings.dice, 10, {8}, 1, 0});
    mMain::RandomSource random(1);
    mMain::WholeBattleRun run(settings, random, play);
    for (auto _ : state)
        benchmark::DoNotOptimize(run.Fight());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BestPlaySimulated10v8);

}  // namespace
