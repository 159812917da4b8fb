// Speed of a run against the floor set by its random numbers: a run can be no faster than
// drawing its die values. And the exact calculation of a large battle against its simulation.

#include <cstdint>

#include <benchmark/benchmark.h>

#include "exact_expectation.h"
#include "headless_run.h"
#include "run_model.h"

namespace {

using mMain::RandomSource;
using mMain::RunModel;
using mMain::RunSettings;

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
        RunModel model(RunSettings{3, 2, true}, window, random);
        model.Start();
        benchmark::DoNotOptimize(model.Tallies());
    }
}
BENCHMARK(BM_WholeRun3v2)->Unit(benchmark::kMillisecond);

// The same run as the command line does it: a stop flag read and the progress published
// between two iterations.
void BM_HeadlessRun3v2(benchmark::State& state)
{
    mMain::RandomSource random(42);
    const std::atomic<bool> stop{false};
    std::atomic<std::int64_t> progress{0};
    for (auto _ : state) {
        mMain::HeadlessRun run(RunSettings{3, 2, true}, random, RunModel::kIterationLimit, stop, progress);
        run.Run();
        benchmark::DoNotOptimize(run.Tallies());
    }
}
BENCHMARK(BM_HeadlessRun3v2)->Unit(benchmark::kMillisecond);

// The die values of one iteration of 32767 against 32767 dice.
void BM_DrawDiceOfIteration32767v32767(benchmark::State& state) { DrawDieValues(state, 2 * 32767); }
BENCHMARK(BM_DrawDiceOfIteration32767v32767)->Unit(benchmark::kMicrosecond);

void BM_Iteration32767v32767(benchmark::State& state)
{
    RandomSource random(42);
    NoWindow window;
    RunModel model(RunSettings{32767, 32767, false}, window, random);
    for (auto _ : state)
        model.Iterate();
    benchmark::DoNotOptimize(model.Tallies());
}
BENCHMARK(BM_Iteration32767v32767)->Unit(benchmark::kMicrosecond);

// The exact expectations of the same battle, to set beside one simulated iteration of it.
void BM_ExactExpectation32767v32767(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(mMain::ExactLossesPerThrow(RunSettings{32767, 32767, true}));
}
BENCHMARK(BM_ExactExpectation32767v32767)->Unit(benchmark::kMicrosecond);

}  // namespace
