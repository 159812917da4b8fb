// Speed of trees of territories under the attacker's best plan, 3 against 2 dice with the
// defender's advantage: a region of 20 territories with 200 and 1000 armies, a goal for it, the
// widest branching, and the largest tree taken (100 territories, 8 from each of 12, the most
// armies a tree takes) for its time and memory.

#include <cstdint>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "tree_odds.h"

namespace {

using mMain::TieRule;

mMain::TreeSettings Settings(const std::string& tree, std::int32_t attacker)
{
    return {{3, 2, TieRule::Defender}, attacker, mMain::ReadTree(tree).tree, 1, 0};
}

// 20 territories, 180 defenders: three branches from home, branching twice more.
const std::string kRegion = "15(9+6(3+6)+12)+18(6+9(6+3)+6)+12(3+6+9(6+6)),6,3";
// The same shape with 900 defenders.
const std::string kLargeRegion = "75(45+30(15+30)+60)+90(30+45(30+15)+30)+60(15+30+45(30+30)),30,15";

void Tree(benchmark::State& state, const std::string& tree, std::int32_t attacker)
{
    const mMain::TreeSettings settings = Settings(tree, attacker);
    std::optional<mMain::ExactTree> exact;
    for (auto _ : state) {
        exact = mMain::ExactTreeOdds(settings);
        benchmark::DoNotOptimize(exact);
    }
    state.counters["territories"] = static_cast<double>(settings.tree.territories.size());
    state.counters["allTaken"] = exact->attackerWins;
}

void BM_Tree20Territories200Armies(benchmark::State& state) { Tree(state, kRegion, 200); }
BENCHMARK(BM_Tree20Territories200Armies)->Unit(benchmark::kMillisecond);

void BM_Tree20Territories1000Armies(benchmark::State& state) { Tree(state, kLargeRegion, 1000); }
BENCHMARK(BM_Tree20Territories1000Armies)->Unit(benchmark::kMillisecond);

// Eight from home, with branches from six of them: 18 territories, 640 defenders.
void BM_Tree8BranchesFromHome1000Armies(benchmark::State& state)
{
    Tree(state, "72(16+16)+64(16+16)+56(16+16)+48(16+16)+40(16)+32(16)+24+16", 1000);
}
BENCHMARK(BM_Tree8BranchesFromHome1000Armies)->Unit(benchmark::kMillisecond);

// The defender's best play, three dice against three, ties to nobody: each battle a game.
void BM_Tree20Territories200ArmiesBestPlay(benchmark::State& state)
{
    mMain::TreeSettings settings = Settings(kRegion, 200);
    settings.dice = {3, 3, TieRule::Nobody};
    settings.dice.defenderChoice = mMain::DefenderChoice::Best;
    std::optional<mMain::ExactTree> exact;
    for (auto _ : state) {
        exact = mMain::ExactTreeOdds(settings);
        benchmark::DoNotOptimize(exact);
    }
    state.counters["allTaken"] = exact->attackerWins;
}
BENCHMARK(BM_Tree20Territories200ArmiesBestPlay)->Unit(benchmark::kMillisecond);

void BM_TreeGoal20Territories(benchmark::State& state)
{
    const mMain::TreeSettings settings = Settings(kLargeRegion, 1);
    std::optional<std::int32_t> armies;
    for (auto _ : state) {
        armies = mMain::TreeGoalArmies(settings, 0.8);
        benchmark::DoNotOptimize(armies);
    }
    state.counters["armies"] = armies.value_or(0);
}
BENCHMARK(BM_TreeGoal20Territories)->Unit(benchmark::kMillisecond);

// The most a tree takes: 100 territories, twelve places with 8 branches (home, the 8 from it,
// three of the first's), 2000 armies.
std::string LargestTree()
{
    const std::string eight = "1+1+1+1+1+1+1+1";
    const std::string first = "1(" + eight + ")+1(" + eight + ")+1(" + eight + ")+1(1+1+1+1)+1+1+1+1";
    std::string tree = "1(" + first + ")";
    for (int k = 1; k < 8; ++k)
        tree += "+1(" + eight + ")";
    return tree;
}

void BM_TreeLargest(benchmark::State& state) { Tree(state, LargestTree(), mMain::kMaxTreeAttackers); }
BENCHMARK(BM_TreeLargest)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
