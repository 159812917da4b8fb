#pragma once

#include <atomic>

namespace velmoran::cli {

// While one exists, Ctrl+C (SIGINT), SIGTERM and SIGHUP no longer end the program but set a
// flag, for the work to stop between two iterations and print what it has. A second signal of
// the same kind ends the program as usual, should the first not be heeded.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    bool Requested() const;

    // What a shell reports for a program that the signal ended: 128 plus its number (130 for
    // Ctrl+C, 143 for SIGTERM, 129 for SIGHUP).
    int ExitCode() const;
};

}  // namespace velmoran::cli
