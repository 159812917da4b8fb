#pragma once

#include "batch_request.h"
#include "picture_sink.h"

namespace velmoran::cli {

// Runs a batch the arguments asked for: the armies a goal needs first where --goal asks, then
// the battles, each printed as soon as it is done in the format asked for, and --plot's
// picture of them. Ctrl+C, SIGTERM and SIGHUP stop the work and print what was done, marked
// partial. The exit code.
int RunBatch(const BatchRequest& request, PictureSink* pictures);

}  // namespace velmoran::cli
