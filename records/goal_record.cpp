#include "goal_record.h"

#include "goal_rows.h"

namespace velmoran::records {

GoalFigures MakeGoalFigures(double goal, const mMain::GoalAnswer& answer, const mMain::RunSettings& dice)
{
    // Without an answer there is no army fewer to speak of.
    return {goal, answer.armies, answer.chance, answer.armies ? answer.withOneFewer : std::nullopt,
            mMain::GoalArmiesLimit(dice)};
}

}  // namespace velmoran::records
