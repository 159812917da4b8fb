#include "simulated_battles.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "exact_expectation.h"
#include "random_source.h"

namespace velmoran {

namespace {

constexpr std::int64_t kDefaultBattles = 300000;
constexpr double kDiceBudget = 1e9;

}  // namespace

std::int64_t DefaultSimulatedBattles(const mMain::ChainSettings& s)
{
    // A rough count of the dice a battle throws: the armies that can fall over what a throw of
    // full dice costs on average, times the dice of such a throw.
    const std::int32_t front = s.defenderArmies.front();
    const mMain::RunSettings full{std::min(s.dice.lngAttackerDice, s.attackerArmies),
                                  std::min(s.dice.lngDefenderDice, front), s.dice.blnDefAdvantage};
    const mMain::ExactExpectation perThrow = mMain::ExactLossesPerThrow(full);
    const double lost = std::max(perThrow.attackerLosses + perThrow.defenderLosses, 1e-300);
    const double armies = double(s.attackerArmies - s.stopAt) + double(s.AllDefenders());
    const double dice = std::max(1.0, armies / lost) * double(full.lngAttackerDice + full.lngDefenderDice);
    const double fit = std::floor(kDiceBudget / dice);
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(std::min(fit, 1e18)), 1, kDefaultBattles);
}

SimulatedBattles::SimulatedBattles(QObject* parent) : QThread(parent) {}

SimulatedBattles::~SimulatedBattles() { Cancel(); }

void SimulatedBattles::Begin(const BattleQuestion& question, std::int64_t limit)
{
    Cancel();
    question_ = question;
    limit_ = limit;
    ++run_;
    cancel_ = false;
    paused_ = false;
    start(QThread::LowPriority);
}

void SimulatedBattles::SetPaused(bool paused)
{
    QMutexLocker lock(&mutex_);
    paused_ = paused;
    resumed_.wakeAll();
}

void SimulatedBattles::Cancel()
{
    {
        QMutexLocker lock(&mutex_);
        cancel_ = true;
        resumed_.wakeAll();
    }
    wait();
}

std::shared_ptr<const SimulatedTallies> SimulatedBattles::Snapshot(const std::optional<mMain::WholeBattleRun>& battles,
                                                                  const std::optional<mMain::ChainRun>& chains) const
{
    auto tallies = std::make_shared<SimulatedTallies>();
    tallies->question = question_;
    tallies->limit = limit_;
    tallies->run = run_;
    if (battles)
        tallies->battle = battles->Tallies();
    if (chains)
        tallies->chain = chains->Tallies();
    return tallies;
}

void SimulatedBattles::run()
{
    mMain::RandomSource random;
    std::optional<mMain::WholeBattleRun> battles;
    std::optional<mMain::ChainRun> chains;
    if (question_.IsChain())
        chains.emplace(question_.chain, random);
    else
        battles.emplace(question_.chain.FirstBattle(), random);

    using Clock = std::chrono::steady_clock;
    constexpr auto kEvery = std::chrono::milliseconds(150);
    auto next = Clock::now() + kEvery;
    for (std::int64_t done = 0; done < limit_; ++done) {
        if (cancel_.load(std::memory_order_relaxed))
            return;
        if (paused_.load(std::memory_order_relaxed)) {
            emit Progress(Snapshot(battles, chains), false);
            QMutexLocker lock(&mutex_);
            while (paused_ && !cancel_)
                resumed_.wait(&mutex_);
            if (cancel_)
                return;
        }
        if (battles)
            battles->Fight();
        else
            chains->Fight();
        if (Clock::now() >= next) {
            next = Clock::now() + kEvery;
            emit Progress(Snapshot(battles, chains), false);
        }
    }
    emit Progress(Snapshot(battles, chains), true);
}

}  // namespace velmoran
