/*
 * Gathers per-count shares into bins whose width comes from LabelStep, summing the exact and
 * simulated shares apart.
 */
#include "count_bins.h"

#include <algorithm>

#include "chart_style.h"

namespace velmoran::plots {

namespace {

// An absent value leaves the total as it was, so a bin stays empty only where none of its shares
// has a value.
std::optional<double> Sum(std::optional<double> total, std::optional<double> value)
{
    return value ? std::optional(total.value_or(0) + *value) : total;
}

}  // namespace

CountBins BinCounts(const std::vector<CountShare>& shares, std::size_t most)
{
    CountBins bins;
    if (shares.empty())
        return bins;
    std::int32_t lowest = shares.front().count;
    std::int32_t highest = lowest;
    for (const CountShare& share : shares) {
        lowest = std::min(lowest, share.count);
        highest = std::max(highest, share.count);
    }
    // For counts 3 to 57 with most 10, 55 counts over 10 is 5.5, so the width is 10. Base 0 then
    // gives six bins from 0 to 50, the first starting at 3.
    bins.width = LabelStep(1, double(highest - lowest + 1) / double(std::max<std::size_t>(most, 1)));
    const std::int32_t base = lowest / bins.width;
    const std::size_t count = std::size_t(highest / bins.width - base) + 1;
    for (std::size_t bin = 0; bin < count; ++bin) {
        const std::int32_t round = (base + std::int32_t(bin)) * bins.width;
        bins.round.push_back(round);
        bins.first.push_back(std::max(lowest, round));
    }
    bins.exact.resize(count);
    bins.simulated.resize(count);
    for (const CountShare& share : shares) {
        const std::size_t bin = std::size_t(share.count / bins.width - base);
        bins.exact[bin] = Sum(bins.exact[bin], share.exact);
        bins.simulated[bin] = Sum(bins.simulated[bin], share.simulated);
    }
    return bins;
}

}  // namespace velmoran::plots
