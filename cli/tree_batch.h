#pragma once

#include <cstdint>

#include "batch_request.h"
#include "interruption.h"
#include "picture_sink.h"
#include "run_output.h"

namespace velmoran::cli {

// A tree of territories (-D with branches or a territory's own defence): its exact figures under
// the attacker's best plan and attacks that follow the plan, or with -A LO-HI the chance for each
// count, or with --goal the fewest armies that reach it; printed in the format asked for.
// Ctrl+C stops the work with what is done.
int RunTree(const BatchRequest& request, std::uint64_t seed, RunOutput& output, PictureSink* pictures,
            const Interruption& interruption);

}  // namespace velmoran::cli
