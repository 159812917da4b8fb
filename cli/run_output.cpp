/*
 * Sends a run's text to standard output and its progress bar to standard error. Every write hands
 * its status to Heed, which sets ended_ once the reader has gone or a write has failed. After
 * that, Add, Flush and Write do nothing.
 */
#include "run_output.h"

#include <cstdio>

#include <QLocale>

#include "cli_text.h"
#include "exit_codes.h"

namespace velmoran::cli {

RunOutput::RunOutput(bool quiet) : bar_(!quiet && IsTerminal(stderr), QLocale::system()) {}

void RunOutput::Heed(StandardOutput::Status status)
{
    switch (status) {
    case StandardOutput::Status::Written: return;
    case StandardOutput::Status::Closed: ended_ = kExitDone; return;
    case StandardOutput::Status::Failed:
        ToStandardError(CliText::tr("velmoran: cannot write the output: %1").arg(output_.ErrorText()));
        ended_ = kExitFailure;
        return;
    }
}

void RunOutput::Add(const QString& text)
{
    if (!text.isEmpty() && !ended_)
        Heed(output_.Add(text));
}

void RunOutput::Flush()
{
    if (!ended_)
        Heed(output_.Flush());
}

void RunOutput::Write(const QString& text)
{
    if (text.isEmpty() || ended_)
        return;
    // The bar is cleared first so that the text does not land on the bar's line.
    bar_.Clear();
    Add(text);
    Flush();
}

void RunOutput::ShowProgress(double shareDone, std::int64_t battlesDone, std::int64_t battles)
{
    bar_.Show(shareDone, battlesDone, battles);
}

}  // namespace velmoran::cli
