#pragma once

#include "batch_request.h"
#include "window_extras.h"

namespace velmoran {

// What the command line's options say of the battle (--window), for the window to open with.
// With a question (-A, -D, --goal or any rule) the window answers what the same words answer on
// the command line: every rule not given takes the command line's default. A bare --window
// (the desktop's action) opens what the window kept.
WholeBattlePrefill PrefillFrom(const cli::BatchRequest& request);

}  // namespace velmoran
