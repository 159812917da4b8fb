#include "interruption.h"

#include <csignal>

namespace velmoran::cli {

namespace {

// A signal handler can reach only an object of static storage, and only a lock-free atomic
// one safely.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int)
{
    interrupted.store(true, std::memory_order_relaxed);
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace

Interruption::Interruption()
{
    interrupted.store(false, std::memory_order_relaxed);
    std::signal(SIGINT, OnInterrupt);
}

Interruption::~Interruption() { std::signal(SIGINT, SIG_DFL); }

bool Interruption::Requested() const { return interrupted.load(std::memory_order_relaxed); }

}  // namespace velmoran::cli
