#pragma once

#include <atomic>

namespace velmoran::cli {

// While one exists, Ctrl+C (SIGINT) no longer ends the program but sets a flag, for the work
// to stop between two iterations and print what it has. A second Ctrl+C ends the program as
// usual, should the first not be heeded.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    bool Requested() const;
};

}  // namespace velmoran::cli
