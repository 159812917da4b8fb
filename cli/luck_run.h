#pragma once

#include "batch_request.h"
#include "interruption.h"
#include "run_output.h"

namespace velmoran::cli {

// --ended: works out the battle or chain exactly on a thread of its own, the progress bar shown
// while it waits, then prints how lucky the end given was in the format asked for. An end the
// battle cannot come to is refused in one line. The exit code.
int RunLuck(const BatchRequest& request, RunOutput& output, const Interruption& interruption);

}  // namespace velmoran::cli
