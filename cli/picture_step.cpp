/*
 * Wraps the picture sink for --plot: a check before the run and the drawing after it, and each
 * does nothing when no picture is asked for. A failure is written to standard error together with
 * the file's name and becomes the failure exit code.
 */
#include "picture_step.h"

#include "cli_text.h"
#include "console.h"
#include "exit_codes.h"

namespace velmoran::cli {

namespace {

QString CannotDraw(const QString& file, const QString& reason)
{
    return CliText::tr("velmoran: cannot write the picture %1: %2").arg(file, reason);
}

}  // namespace

std::optional<int> CheckPicture(const BatchRequest& request, PictureSink* pictures)
{
    if (!request.plot)
        return std::nullopt;
    // A null sink means the pictures' module is not loaded; this is where that is refused, before
    // any battle is run.
    if (!pictures) {
        ToStandardError(CannotDraw(*request.plot, CliText::tr("the pictures' module is not loaded")));
        return kExitFailure;
    }
    if (const auto problem = pictures->Check(*request.plot)) {
        ToStandardError(CannotDraw(*request.plot, *problem));
        return kExitFailure;
    }
    return std::nullopt;
}

std::optional<int> DrawPicture(const BatchRequest& request, PictureSink* pictures, bool partial,
                               const Interruption& interruption)
{
    // When a picture is asked for, the sink must not be null here; CheckPicture, called before the
    // run, refuses a null sink.
    if (!request.plot)
        return std::nullopt;
    // A FIFO waits for its reader only while no signal asks the program to end.
    const auto problem =
        pictures->Draw(*request.plot, partial, [&interruption] { return interruption.Requested(); });
    if (!problem)
        return std::nullopt;
    ToStandardError(CannotDraw(*request.plot, *problem));
    return kExitFailure;
}

}  // namespace velmoran::cli
