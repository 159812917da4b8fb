#pragma once

#include <cstdint>
#include <optional>

#include "batch_request.h"
#include "goal_record.h"
#include "interruption.h"
#include "picture_sink.h"
#include "record_writer.h"
#include "run_output.h"

namespace velmoran::cli {

// What came of --goal: the run ends with its rows alone, or goes on with the armies found.
struct GoalOutcome {
    std::optional<int> exitCode;        // the run ends here, with this code
    std::optional<records::GoalFigures> answer;  // else the armies that reach the goal
};

// Works out the armies --goal needs. A table streams its rows as they are answered; a goal that
// no armies reach, or a search cut short by a signal (with a row for where it was, marked
// partial), is printed and drawn here and ends the run.
GoalOutcome RunGoal(const BatchRequest& request, std::uint64_t seed, const RecordWriter& writer, RunOutput& output,
                    PictureSink* pictures, const Interruption& interruption);

}  // namespace velmoran::cli
