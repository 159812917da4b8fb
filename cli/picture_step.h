#pragma once

#include <optional>

#include "batch_request.h"
#include "interruption.h"
#include "picture_sink.h"

namespace velmoran::cli {

// --plot before the run: nothing when the picture can be drawn into its file, else the exit
// code, the reason said.
std::optional<int> CheckPicture(const BatchRequest& request, PictureSink* pictures);

// --plot after the run: draws what was added, marked partial where asked. Nothing when it was
// drawn (or a signal gave up waiting for a FIFO's reader), else the exit code, the reason said.
std::optional<int> DrawPicture(const BatchRequest& request, PictureSink* pictures, bool partial,
                               const Interruption& interruption);

}  // namespace velmoran::cli
