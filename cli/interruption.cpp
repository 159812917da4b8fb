#include "interruption.h"

#include <csignal>

namespace velmoran::cli {

namespace {

// A signal handler can reach only an object of static storage, and only a lock-free atomic
// one safely. 0 while no signal came, else the first one's number.
std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Those that ask a program to end: from the terminal, from kill, timeout and service managers,
// and from a closed terminal.
constexpr int kEnding[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void OnEndingSignal(int signal)
{
    int none = 0;
    caught.compare_exchange_strong(none, signal, std::memory_order_relaxed);
    std::signal(signal, SIG_DFL);
}

}  // namespace

Interruption::Interruption()
{
    caught.store(0, std::memory_order_relaxed);
    // A signal the parent chose to ignore (nohup, a background job) stays ignored.
    for (const int signal : kEnding)
        if (std::signal(signal, OnEndingSignal) == SIG_IGN)
            std::signal(signal, SIG_IGN);
}

Interruption::~Interruption()
{
    for (const int signal : kEnding)
        if (std::signal(signal, SIG_DFL) == SIG_IGN)
            std::signal(signal, SIG_IGN);
}

bool Interruption::Requested() const { return caught.load(std::memory_order_relaxed) != 0; }

int Interruption::ExitCode() const { return 128 + caught.load(std::memory_order_relaxed); }

}  // namespace velmoran::cli
