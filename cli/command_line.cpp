/*
 * Parses the arguments after removing the toolkit's own options, then acts on the result. Errors
 * go to standard error with the bad-arguments code, and help and version go to standard output. A
 * window request is refused for lack of a display, and a batch run is handed to RunBatch.
 * Exceptions escaping the batch run are reported and give the failure code.
 */
#include "command_line.h"

#include <exception>

#include <QCoreApplication>

#include "batch_run.h"
#include "cli_text.h"
#include "console.h"
#include "front_end_choice.h"
#include "parsed_command_line.h"
#include "run_output.h"

namespace velmoran::cli {

namespace {

// Help or version: the exit code of writing them.
int PrintAll(const QString& text)
{
    RunOutput output(true);
    output.Write(text);
    // If the output reports an ending code, that code is returned; otherwise the result is
    // kExitDone.
    return output.Ended().value_or(kExitDone);
}

}  // namespace

int RunCommandLine(const QStringList& arguments, PictureSink* pictures)
{
    const ParsedCommandLine parsed = ParseCommandLine(WithoutToolkitOptions(arguments));
    switch (parsed.action) {
    case ParsedCommandLine::Action::Error:
        ToStandardError(parsed.text);
        return kExitBadArguments;
    case ParsedCommandLine::Action::Help: return PrintAll(parsed.text);
    case ParsedCommandLine::Action::Version:
        return PrintAll(QCoreApplication::applicationName() + QLatin1Char(' ') +
                        QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    case ParsedCommandLine::Action::Window:
        // The window opens where there is a display, before the command line is reached.
        ToStandardError(CliText::tr("velmoran: there is no display to open the windows on; see velmoran "
                                    "--help for the command line."));
        return kExitFailure;
    case ParsedCommandLine::Action::Batch: break;
    }
    // Any std::exception from the batch run ends the program here. Its message is decoded with the
    // local 8-bit encoding and prefixed with the program name.
    try {
        return RunBatch(parsed.request, pictures);
    } catch (const std::exception& error) {
        ToStandardError(CliText::tr("velmoran: %1").arg(QString::fromLocal8Bit(error.what())));
        return kExitFailure;
    }
}

}  // namespace velmoran::cli
