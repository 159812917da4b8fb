// The run: how many throws or battles, from which seed, on how many threads, and how quietly.

#include <limits>

#include "command_options.h"

namespace velmoran::cli {

std::optional<QString> ReadRun(const Options& o, const QCommandLineParser& parser, BatchRequest& request)
{
    // The readers write straight into the request, so quiet is set even when a later option is
    // refused.
    request.quiet = parser.isSet(o.quiet);
    if (parser.isSet(o.iterations)) {
        const auto n = WholeNumber(parser.value(o.iterations), kMaxIterations);
        if (!n)
            return NotAccepted(o, o.iterations, parser.value(o.iterations));
        request.iterations = static_cast<std::int64_t>(*n);
        request.iterationsGiven = true;
    }
    if (parser.isSet(o.seed)) {
        // Any 64-bit unsigned seed is accepted; the request keeps it as an optional, so an
        // unreadable seed leaves nothing there and is refused.
        request.seed = WholeNumber(parser.value(o.seed), std::numeric_limits<std::uint64_t>::max());
        if (!request.seed)
            return NotAccepted(o, o.seed, parser.value(o.seed));
    }
    request.jobs = Options::DefaultJobs();
    if (parser.isSet(o.jobs)) {
        const auto jobs = WholeNumber(parser.value(o.jobs), std::numeric_limits<std::int64_t>::max());
        // A count of 0 threads is refused; the upper bound only keeps the value within
        // std::int64_t.
        if (!jobs || *jobs < 1)
            return NotAccepted(o, o.jobs, parser.value(o.jobs));
        request.jobs = static_cast<std::int64_t>(*jobs);
    }
    return std::nullopt;
}

}  // namespace velmoran::cli
