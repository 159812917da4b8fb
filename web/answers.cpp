/*
 * Turns a read Question into JSON record text, either straight away or from a simulation run in
 * time slices. SettleGoal first resolves a tree or goal: it returns either a finished record or a
 * copy of the question with the attacker's armies filled in. PlanFor then works out the defender's
 * best play once, so the simulated runs and the exact figures share one plan. Simulation keeps a
 * State holding the settled question, one seeded random source and exactly one kind of run in a
 * variant. Step is called until it returns true, and Record then writes the tallies as they stand
 * beside the exact figures.
 */
#include "answers.h"

#include <chrono>
#include <memory>
#include <optional>
#include <variant>

#include "battle_budget.h"
#include "battle_odds.h"
#include "battle_seed.h"
#include "best_defence.h"
#include "chain_odds.h"
#include "chain_run.h"
#include "goal_armies.h"
#include "random_source.h"
#include "run_model.h"
#include "tree_answer.h"
#include "whole_battle_run.h"

namespace velmoran::web {

namespace {

// Milliseconds from the steady clock as a double; they are compared against the deadline that Step
// is given.
double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Whole battles run on the settings FirstBattle derives from the chain settings; each record
// recomputes them rather than storing them.
mMain::WholeBattleSettings WholeBattle(const Question& q) { return q.battle.FirstBattle(); }

using Play = std::shared_ptr<const mMain::DefenderPlay>;

// Under the defender's best play, its play, worked out once for the exact figures and the
// simulated battles alike; nothing under its most dice.
Play PlanFor(const Question& q)
{
    // Without armies there is only a single throw, so no plan is made; a null play is also what
    // every other defender choice hands to the runs and the exact figures.
    if (!q.armies || q.battle.dice.defenderChoice != mMain::DefenderChoice::Best)
        return nullptr;
    return mMain::PlanDefence(q.battle);
}

// The goal's armies, as --goal settles them before the battle is run: the question with them
// in place of the goal, and the goal's figures; or the goal's record alone when even the most
// armies fall short.
struct Settled {
    // A copy of the asked question; once a goal is settled, its attacker armies are replaced and
    // its goal cleared.
    Question question;
    // Set only when some army count meets the goal.
    std::optional<records::GoalFigures> goal;
    std::optional<std::string> goalAlone;  // or a tree's record, which needs no battle after it
};
Settled SettleGoal(const Question& q)
{
    // Starts as the question unchanged with nothing found, which is exactly what a question with
    // neither tree nor goal gets back.
    Settled settled{q, std::nullopt, std::nullopt};
    if (q.tree) {
        // A tree's record is its exact figures under the best plan, with or without a goal.
        settled.goalAlone = TreeAnswer(q);
        return settled;
    }
    if (!q.goal)
        return settled;
    // The search copies the chain settings, so the asked battle's dice, stop and leave bound it.
    mMain::ChainSettings search = q.battle;
    search.attackerArmies = q.battle.stopAt + 1;  // not read: every count is a candidate
    const auto answer = mMain::ArmiesForGoal(search, *q.goal);
    records::GoalRecord row;
    row.dice = q.battle.dice;
    row.defenderArmies = q.battle.defenderArmies;
    row.chain = q.chain;
    row.leave = q.battle.leave;
    row.stopAt = q.battle.stopAt;
    // ArmiesForGoal may return nothing; row.goal then stays empty and the record holds only the
    // settings.
    if (answer)
        row.goal = records::MakeGoalFigures(*q.goal, *answer, row.dice);
    // Both no answer and an answer without an army count end here, and the goal record is the
    // whole reply.
    if (!row.goal || !row.goal->armies) {
        settled.goalAlone = records::RecordJson(row);
        return settled;
    }
    settled.goal = row.goal;
    // With the armies found, for example a goal met at 12, the question runs as if 12 attacker
    // armies had been asked. The goal is cleared so that nothing further settles it again.
    settled.question.battle.attackerArmies = *row.goal->armies;
    settled.question.goal.reset();
    return settled;
}

// Pairs the simulated tallies with the exact figures for the same settings and play; seed index 0
// matches the source that Simulation seeds.
std::string WholeBattleRecord(const Question& q, std::int64_t battles, const mMain::WholeBattleTallies& tallies,
                       const std::optional<records::GoalFigures>& goal, const Play& play)
{
    const mMain::WholeBattleSettings settings = WholeBattle(q);
    // ExactWholeBattle may give nothing; the odds are then written as absent and the ends point at
    // kNoEnds.
    const std::optional<mMain::ExactBattle> exact = mMain::ExactWholeBattle(settings, {}, play);
    // One empty list shared by every call, pointed to when there are no exact ends.
    static const std::vector<mMain::BattleEnd> kNoEnds;
    records::WholeBattleRecord record =
        records::MakeWholeBattleRecord(settings, mMain::BattleSeed(q.seed, 0), battles, false, tallies,
                                   exact ? std::optional{exact->odds} : std::nullopt, exact ? &exact->ends : &kNoEnds);
    // The goal's figures are attached after the record is made, so a question without a goal
    // writes none.
    record.goal = goal;
    return records::RecordJson(record);
}

std::string ChainRecord(const Question& q, std::int64_t attacks, const mMain::ChainTallies& tallies,
                 const std::optional<records::GoalFigures>& goal, const Play& play)
{
    // The exact chain odds use the same play as the tallies, so both columns describe one defence.
    records::ChainRecord record = records::MakeChainRecord(q.battle, mMain::BattleSeed(q.seed, 0), attacks, false, tallies,
                                                   mMain::ExactChainOdds(q.battle, {}, play));
    record.goal = goal;
    return records::RecordJson(record);
}

// The single throw's run in slices: it pauses once the slice is over.
class SlicedView final : public mMain::RunView {
public:
    void YieldToEvents() override
    {
        // The clock is read only on every 256th call, so a slice can overrun its deadline by up to
        // 255 calls' work; Pause then holds the model until Step calls PauseResume.
        if (++calls_ % 256 == 0 && Now() > deadline_)
            model->Pause();
    }
    void ShowDone() override {}
    void ShowState() override {}

    // Set by State right after the model is made, before any Start call can reach YieldToEvents.
    mMain::RunModel* model = nullptr;
    // Written by Step before each Start or PauseResume.
    double deadline_ = 0;

private:
    std::int64_t calls_ = 0;
};

}  // namespace

// Builds the runs but never fights them here, so their tallies stay empty and the record carries a
// count of 0 beside the exact figures.
std::string ExactAnswer(const Question& question)
{
    const Settled settled = SettleGoal(question);
    if (settled.goalAlone)
        return *settled.goalAlone;
    const Question& q = settled.question;
    // The run constructors need a random source; here it is only passed along.
    mMain::RandomSource unused(q.seed);
    // A question without armies is a single throw, written with empty RunTallies and a count of 0.
    if (!q.armies)
        return records::RecordJson(records::MakeRecord(q.battle.dice, mMain::BattleSeed(q.seed, 0), 0, false, mMain::RunTallies{}));
    const Play play = PlanFor(q);
    if (q.chain)
        return ChainRecord(q, 0, mMain::ChainRun(q.battle, unused, play).Tallies(), settled.goal, play);
    return WholeBattleRecord(q, 0, mMain::WholeBattleRun(WholeBattle(q), unused, play).Tallies(), settled.goal, play);
}

// Members are built in declaration order, so settled is ready before play reads it; reordering the
// fields would break that.
struct Simulation::State {
    explicit State(const Question& question)
        : settled(SettleGoal(question)), random(mMain::BattleSeed(question.seed, 0)),
          play(settled.goalAlone ? nullptr : PlanFor(settled.question))
    {
        const Question& q = settled.question;
        // A settled answer leaves run as monostate and planned at 0, so ShareDone reports 1 and
        // Record returns that answer.
        if (settled.goalAlone)
            return;
        if (!q.armies) {
            // With no iterations given, the RunModel limit is planned. An explicit 0 builds no
            // model and leaves run empty, so Record falls back to ExactAnswer.
            planned = q.iterations.value_or(mMain::RunModel::kIterationLimit);
            if (planned > 0) {
                auto& model = run.emplace<std::unique_ptr<mMain::RunModel>>(
                    std::make_unique<mMain::RunModel>(q.battle.dice, view, random, planned));
                // The model holds the view and the view must reach the model to pause it, so the
                // pointer is set only once both exist.
                view.model = model.get();
            }
        } else if (q.chain) {
            // Chains and whole battles each default to DefaultBattles of their own settings.
            planned = q.iterations.value_or(mMain::DefaultBattles(q.battle));
            run.emplace<std::unique_ptr<mMain::ChainRun>>(std::make_unique<mMain::ChainRun>(q.battle, random, play));
        } else {
            planned = q.iterations.value_or(mMain::DefaultBattles(WholeBattle(q)));
            run.emplace<std::unique_ptr<mMain::WholeBattleRun>>(
                std::make_unique<mMain::WholeBattleRun>(WholeBattle(q), random, play));
        }
    }

    // Reads progress from whichever run is held; with no run it reports planned, so an empty state
    // counts as finished.
    std::int64_t Done() const
    {
        if (const auto* model = std::get_if<std::unique_ptr<mMain::RunModel>>(&run))
            return (*model)->Iterations();
        if (const auto* chains = std::get_if<std::unique_ptr<mMain::ChainRun>>(&run))
            return (*chains)->Tallies().attacks;
        if (const auto* battles = std::get_if<std::unique_ptr<mMain::WholeBattleRun>>(&run))
            return (*battles)->Tallies().battles;
        return planned;
    }

    Settled settled;
    mMain::RandomSource random;
    Play play;
    SlicedView view;
    // The target count; it is zero only when nothing will run.
    std::int64_t planned = 0;
    // Set after the first Start, so later slices resume the model instead of starting it again.
    bool started = false;
    std::variant<std::monostate, std::unique_ptr<mMain::RunModel>, std::unique_ptr<mMain::ChainRun>,
                 std::unique_ptr<mMain::WholeBattleRun>>
        run;
};

Simulation::Simulation(const Question& question) : state_(std::make_unique<State>(question)) {}
Simulation::~Simulation() = default;

bool Simulation::Step(double deadline)
{
    State& s = *state_;
    // The single-throw model pauses itself through the view once the deadline passes, so each
    // Start or PauseResume call is one slice.
    if (auto* model = std::get_if<std::unique_ptr<mMain::RunModel>>(&s.run)) {
        // Checked first so that a finished model is never resumed.
        if (s.Done() >= s.planned)
            return true;
        s.view.deadline_ = deadline;
        if (s.started)
            (*model)->PauseResume();
        else
            (*model)->Start();
        s.started = true;
        return s.Done() >= s.planned;
    }
    // A battle or an attack at a time, the clock read every few: each slice fights some.
    const auto fight = [&](auto& run) {
        // Stops as soon as the tallies reach planned; for example, with 100 planned and 90 done,
        // it fights at most 10.
        for (std::int64_t fought = 0; s.Done() < s.planned; ++fought) {
            // The clock is not read before the 16th fight, so each slice fights at least 16 times
            // unless fewer remain, even if the deadline has already passed.
            if (fought > 0 && fought % 16 == 0 && Now() > deadline)
                break;
            run->Fight();
        }
    };
    if (auto* chains = std::get_if<std::unique_ptr<mMain::ChainRun>>(&s.run))
        fight(*chains);
    else if (auto* battles = std::get_if<std::unique_ptr<mMain::WholeBattleRun>>(&s.run))
        fight(*battles);
    // Also true for a state with no run, whose Done equals planned.
    return s.Done() >= s.planned;
}

double Simulation::ShareDone() const
{
    // A plan of 0 counts as complete instead of dividing by zero.
    return state_->planned > 0 ? static_cast<double>(state_->Done()) / static_cast<double>(state_->planned) : 1.0;
}

// The count written is planned, which equals the tallies' count once Step has returned true.
std::string Simulation::Record() const
{
    const State& s = *state_;
    if (s.settled.goalAlone)
        return *s.settled.goalAlone;
    const Question& q = s.settled.question;
    if (const auto* model = std::get_if<std::unique_ptr<mMain::RunModel>>(&s.run))
        return records::RecordJson(
            records::MakeRecord(q.battle.dice, mMain::BattleSeed(q.seed, 0), s.planned, false, (*model)->Tallies()));
    if (const auto* chains = std::get_if<std::unique_ptr<mMain::ChainRun>>(&s.run))
        return ChainRecord(q, s.planned, (*chains)->Tallies(), s.settled.goal, s.play);
    if (const auto* battles = std::get_if<std::unique_ptr<mMain::WholeBattleRun>>(&s.run))
        return WholeBattleRecord(q, s.planned, (*battles)->Tallies(), s.settled.goal, s.play);
    return ExactAnswer(q);  // nothing to simulate (-n 0)
}

}  // namespace velmoran::web
