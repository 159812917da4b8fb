/*
 * Answers a tree question exactly, as the command line does with no iterations. With a goal, it
 * first finds the fewest attacker armies that reach it and the chance with one fewer. It then
 * builds a tree record of exact odds under the attacker's best plan and writes it as JSON.
 */
#include "tree_answer.h"

#include <optional>

#include "tree_odds.h"
#include "tree_record.h"

namespace velmoran::web {

std::string TreeAnswer(const Question& q)
{
    // As the command line answers a tree with -n 0: the goal's armies first, then the record.
    mMain::TreeSettings settings{q.battle.dice, q.battle.attackerArmies, *q.tree, q.battle.leave, q.battle.stopAt};
    std::optional<double> withOneFewer;
    if (q.goal) {
        const std::optional<std::int32_t> armies = mMain::TreeGoalArmies(settings, *q.goal);
        // When no number of armies reaches the goal, the answer is a sweep row giving the win
        // chance at kMaxTreeAttackers.
        if (!armies) {
            records::TreeSweepRow most{settings, 0};
            most.settings.attackerArmies = mMain::kMaxTreeAttackers;
            most.attackerWins =
                mMain::TreeWinsByArmies(settings, mMain::kMaxTreeAttackers, mMain::kMaxTreeAttackers).front();
            return records::RecordJson(most, q.goal);
        }
        settings.attackerArmies = *armies;
        // With a single army there is no smaller count, so the figure for one fewer stays empty.
        if (*armies > 1)
            withOneFewer = mMain::TreeWinsByArmies(settings, *armies - 1, *armies - 1).front();
    }
    records::TreeRecord record =
        records::MakeTreeRecord(settings, q.seed, 0, false, mMain::TreeTallies{}, mMain::ExactTreeOdds(settings));
    record.goal = q.goal;
    record.withOneFewer = withOneFewer;
    record.planGroups = true;
    return records::RecordJson(record);
}

}  // namespace velmoran::web
