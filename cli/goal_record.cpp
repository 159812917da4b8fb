#include "goal_record.h"

namespace velmoran::cli {

GoalFigures MakeGoalFigures(double goal, const mMain::GoalAnswer& answer)
{
    // Without an answer there is no army fewer to speak of.
    return {goal, answer.armies, answer.chance, answer.armies ? answer.withOneFewer : std::nullopt};
}

}  // namespace velmoran::cli
