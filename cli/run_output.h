#pragma once

#include <cstdint>
#include <optional>

#include <QString>

#include "console.h"
#include "progress_bar.h"

namespace velmoran::cli {

// What a run prints: its records on standard output, and the progress bar on standard error
// while it waits. Records gathered go out before the program waits, and the bar is cleared
// before any text. Once a write fails, or the reader has gone, nothing more is written and the
// run is to end (Ended).
class RunOutput {
public:
    // The bar only on a terminal, and never with --quiet.
    explicit RunOutput(bool quiet);

    // Gathers the text, for the next Flush or once enough has gathered.
    void Add(const QString& text);
    // Hands on what was gathered: before the program waits.
    void Flush();
    // The bar cleared, the text added and handed on.
    void Write(const QString& text);

    void ShowProgress(double shareDone, std::int64_t battlesDone, std::int64_t battles);
    void ClearProgress() { bar_.Clear(); }

    // Nothing while the output goes on; else the exit code to end with (0 when the reader went
    // away, 1 when a write failed, which has been said).
    const std::optional<int>& Ended() const { return ended_; }

private:
    void Heed(StandardOutput::Status status);

    StandardOutput output_;
    ProgressBar bar_;
    std::optional<int> ended_;
};

}  // namespace velmoran::cli
