// A chain in the sweep's machinery: one record, its attacks fought on a worker while the exact
// figures are worked out on a thread of their own.

#include <future>

#include "battle_seed.h"
#include "battle_sweep.h"
#include "best_defence.h"
#include "chain_odds.h"
#include "chain_run.h"
#include "random_source.h"

namespace velmoran::cli {

records::SweepRecord BattleSweep::FightChain(Progress& progress)
{
    const mMain::ChainSettings settings = request_.ChainSettings();
    const std::uint64_t seed = mMain::BattleSeed(seed_, 0);
    const std::int64_t attacks = request_.iterationsGiven ? request_.iterations : records::DefaultAttacks(settings);
    // Under best play its play comes first (the first half of the exact work): the exact figures
    // and the attacks follow it. Stopped before it is done, the record has neither.
    std::shared_ptr<const mMain::DefenderPlay> play;
    if (settings.dice.defenderChoice == mMain::DefenderChoice::Best) {
        try {
            play = mMain::PlanDefence(settings, mMain::ExactWork{&stop_, &exact_->done}, {0, 0.5});
        } catch (const mMain::WorkStopped&) {
            mMain::ChainTallies none;
            none.conquered.assign(settings.defenderArmies.size(), 0);
            return records::MakeChainRecord(settings, seed, attacks, true, none, std::nullopt);
        }
    }
    // Ctrl+C stops the exact figures too: they are then missing and the record partial.
    auto exact = std::async(std::launch::async, [settings, play, this]() -> std::optional<mMain::ExactChain> {
        try {
            auto figures = mMain::ExactChainOdds(settings, mMain::ExactWork{&stop_, &exact_->done}, play);
            exact_->done.store(1, std::memory_order_relaxed);  // also where there are none to work out
            return figures;
        } catch (const mMain::WorkStopped&) {
            return std::nullopt;
        }
    });
    mMain::RandomSource random(seed);
    progress.iterations.store(0, std::memory_order_relaxed);
    progress.planned.store(std::max(1.0, static_cast<double>(attacks) * records::EstimatedChainThrows(settings)),
                           std::memory_order_relaxed);
    mMain::HeadlessChains run(settings, random, attacks, stop_, progress.iterations, play);
    run.Run();
    std::optional<mMain::ExactChain> figures = exact.get();
    const bool exactMissing = !figures && stop_.load(std::memory_order_relaxed);
    records::ChainRecord record =
        records::MakeChainRecord(settings, seed, attacks, run.Partial() || exactMissing, run.Tallies(), std::move(figures));
    progress.planned.store(0, std::memory_order_relaxed);
    progress.iterations.store(0, std::memory_order_relaxed);
    return record;
}

}  // namespace velmoran::cli
