// Speed of a run against the floor set by its random numbers: a run can be no faster than
// drawing its die values. And the exact calculation of a large battle against its simulation.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "chain_run.h"
#include "exact_expectation.h"
#include "headless_run.h"
#include "rules_throw.h"
#include "run_model.h"
#include "whole_battle_run.h"

namespace {

using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;
using mMain::TieRule;

class NoWindow final : public mMain::RunView {
public:
    void YieldToEvents() override {}
    void ShowDone() override {}
    void ShowState() override {}
};

void DrawDieValues(benchmark::State& state, std::int64_t count)
{
    RandomSource random(42);
    for (auto _ : state) {
        std::int32_t sum = 0;
        random.Burst([&](auto& draws) {
            for (std::int64_t i = 0; i < count; ++i)
                sum += mMain::DieValue(draws);
        });
        benchmark::DoNotOptimize(sum);
    }
}

// The die values of a whole run of 3 against 2 dice: 300000 x 5.
void BM_DrawDiceOfRun3v2(benchmark::State& state) { DrawDieValues(state, RunModel::kIterationLimit * 5); }
BENCHMARK(BM_DrawDiceOfRun3v2)->Unit(benchmark::kMillisecond);

void BM_WholeRun3v2(benchmark::State& state)
{
    RandomSource random(42);
    NoWindow window;
    for (auto _ : state) {
        RunModel model(RunSettings{3, 2, TieRule::Defender}, window, random);
        model.Start();
        benchmark::DoNotOptimize(model.Tallies());
    }
}
BENCHMARK(BM_WholeRun3v2)->Unit(benchmark::kMillisecond);

// The same run with eight-sided dice on both sides: the throw under house rules, whose faces
// are drawn by the bounded method.
void BM_WholeRun3v2EightSided(benchmark::State& state)
{
    RandomSource random(42);
    NoWindow window;
    RunSettings eight{3, 2, TieRule::Defender};
    eight.attackerFaces = 8;
    eight.defenderFaces = 8;
    for (auto _ : state) {
        RunModel model(eight, window, random);
        model.Start();
        benchmark::DoNotOptimize(model.Tallies());
    }
}
BENCHMARK(BM_WholeRun3v2EightSided)->Unit(benchmark::kMillisecond);

// The same run as the command line does it: a stop flag read and the progress published
// between two iterations.
void BM_HeadlessRun3v2(benchmark::State& state)
{
    mMain::RandomSource random(42);
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> progress{0};
    for (auto _ : state) {
        mMain::HeadlessRun run(RunSettings{3, 2, TieRule::Defender}, random, RunModel::kIterationLimit, stop, progress);
        run.Run();
        benchmark::DoNotOptimize(run.Tallies());
    }
}
BENCHMARK(BM_HeadlessRun3v2)->Unit(benchmark::kMillisecond);

// Whole battles of 10 against 8 armies (3 against 2 dice, the defender's advantage): 300000
// battles, beside drawing as many die values as they throw.
constexpr std::int64_t kBattles = 300000;
const mMain::WholeBattleSettings kBattle10v8{RunSettings{3, 2, TieRule::Defender}, 10, 8, 0};

// The die values those battles throw from seed 42, counted once by fighting them throw by throw.
std::int64_t DiceOfBattles10v8()
{
    static const std::int64_t dice = [] {
        RandomSource random(42);
        const mMain::SixSidedThrow<mMain::TieRule::Defender> thrower(mMain::RulesOf(kBattle10v8.dice));
        std::int32_t attackRolls[3];
        std::int32_t defendRolls[2];
        std::int64_t count = 0;
        for (std::int64_t battle = 0; battle < kBattles; ++battle) {
            std::int32_t attackers = kBattle10v8.attackerArmies;
            std::int32_t defenders = kBattle10v8.defenderArmies;
            while (attackers > 0 && defenders > 0) {
                const std::int32_t a = std::min(3, attackers);
                const std::int32_t d = std::min(2, defenders);
                const mMain::ThrowLosses losses = thrower.Throw(a, d, attackRolls, defendRolls, random);
                attackers -= losses.attacker;
                defenders -= losses.defender;
                count += a + d;
            }
        }
        return count;
    }();
    return dice;
}

void BM_DrawDiceOfBattles10v8(benchmark::State& state)
{
    DrawDieValues(state, DiceOfBattles10v8());
    state.counters["dice"] = static_cast<double>(DiceOfBattles10v8());
}
BENCHMARK(BM_DrawDiceOfBattles10v8)->Unit(benchmark::kMillisecond);

void BM_WholeBattles10v8(benchmark::State& state)
{
    for (auto _ : state) {
        RandomSource random(42);
        mMain::WholeBattleRun run(kBattle10v8, random);
        for (std::int64_t i = 0; i < kBattles; ++i)
            run.Fight();
        benchmark::DoNotOptimize(run.Tallies().throws);
    }
}
BENCHMARK(BM_WholeBattles10v8)->Unit(benchmark::kMillisecond);

// Attacks of 20 armies through the chain 5, 3, 2 (leave 1): the throw of whole battles, battle
// after battle within one attack.
void BM_Chains20Against5x3x2(benchmark::State& state)
{
    const mMain::ChainSettings chain{kBattle10v8.dice, 20, {5, 3, 2}, 1, 0};
    for (auto _ : state) {
        RandomSource random(42);
        mMain::ChainRun run(chain, random);
        for (std::int64_t i = 0; i < kBattles; ++i)
            run.Fight();
        benchmark::DoNotOptimize(run.Tallies().throws);
    }
}
BENCHMARK(BM_Chains20Against5x3x2)->Unit(benchmark::kMillisecond);

// The die values of one iteration of 32767 against 32767 dice.
void BM_DrawDiceOfIteration32767v32767(benchmark::State& state) { DrawDieValues(state, 2 * 32767); }
BENCHMARK(BM_DrawDiceOfIteration32767v32767)->Unit(benchmark::kMicrosecond);

void BM_Iteration32767v32767(benchmark::State& state)
{
    RandomSource random(42);
    NoWindow window;
    RunModel model(RunSettings{32767, 32767, TieRule::Nobody}, window, random);
    for (auto _ : state)
        model.Iterate();
    benchmark::DoNotOptimize(model.Tallies());
}
BENCHMARK(BM_Iteration32767v32767)->Unit(benchmark::kMicrosecond);

// The exact expectations of the same battle, to set beside one simulated iteration of it.
void BM_ExactExpectation32767v32767(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(mMain::ExactLossesPerThrow(RunSettings{32767, 32767, TieRule::Defender}));
}
BENCHMARK(BM_ExactExpectation32767v32767)->Unit(benchmark::kMicrosecond);

}  // namespace
