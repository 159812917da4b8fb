#pragma once

#include "batch_request.h"
#include "interruption.h"
#include "picture_sink.h"
#include "record_writer.h"
#include "run_output.h"

namespace velmoran::cli {

// --advice: works out the defender's card of the battle or chain on a thread of its own, the
// progress bar shown while it waits, then prints it and draws it where --plot asks. A signal
// stops the work: the card is printed and drawn marked partial, without rows. The exit code.
int RunCard(const BatchRequest& request, const RecordWriter& writer, RunOutput& output, PictureSink* pictures,
            const Interruption& interruption);

}  // namespace velmoran::cli
