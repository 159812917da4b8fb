#pragma once

#include <atomic>
#include <stdexcept>

namespace mMain {

// Exact work long enough to watch: it says how far it has come and can be stopped from another
// thread (a progress bar, Ctrl+C, a window whose input changed). Both pointers may be null.
struct ExactWork {
    const std::atomic<bool>* stop = nullptr;  // once set, the work ends soon by throwing WorkStopped
    std::atomic<double>* done = nullptr;      // the share of the work done, 0 to 1, never falling

    bool Stopped() const { return stop != nullptr && stop->load(std::memory_order_relaxed); }
    void Report(double share) const
    {
        if (done != nullptr)
            done->store(share, std::memory_order_relaxed);
    }
    // Throws WorkStopped once asked to stop; called between pieces of work.
    void Check() const;
};

// Thrown by exact work that was asked to stop; its result is missing, nothing is wrong.
class WorkStopped : public std::runtime_error {
public:
    WorkStopped() : std::runtime_error("The exact work was stopped") {}
};

inline void ExactWork::Check() const
{
    if (Stopped())
        throw WorkStopped();
}

}  // namespace mMain
