/*
 * Adds up runs of probabilities, and hands one level's probabilities down to a Band below. The
 * targets whose sources all lie in range are summed over every outcome a block at a time, and the
 * edge targets one outcome at a time.
 */
#include "level_band.h"

#include <array>

namespace mMain {

double SumOf(const double* x, std::size_t count)
{
    constexpr std::size_t kWays = 8;
    std::array<double, kWays> part{};
    std::size_t k = 0;
    for (; k + kWays <= count; k += kWays)
        for (std::size_t w = 0; w < kWays; ++w)
            part[w] += x[k + w];
    double sum = 0;
    // The fewer than eight numbers left over go in first, then the eight parts: of 19 numbers, 16
    // fill the parts and 3 are added here.
    for (; k < count; ++k)
        sum += x[k];
    for (const double p : part)
        sum += p;
    return sum;
}

void PassOn(const double* from, std::int32_t low, std::int32_t high, const std::vector<Outcome>& outcomes, Band& to)
{
    // A source of a armies lands on a - attackerLost, so `to` must already cover low - most
    // through high - fewest, because At does no check.
    std::int32_t fewest = outcomes.front().attackerLost;
    std::int32_t most = fewest;
    for (const Outcome& o : outcomes) {
        fewest = std::min(fewest, o.attackerLost);
        most = std::max(most, o.attackerLost);
    }
    const std::int32_t coreLow = low - fewest;  // the targets with every source in low..high
    const std::int32_t coreHigh = high - most;
    const auto plain = [&](const Outcome& o, std::int32_t first, std::int32_t last) {
        double* target = to.At(first - o.attackerLost);
        const double* source = from + (first - low);
        const double p = o.probability;
        for (std::int32_t k = 0; k <= last - first; ++k)
            target[k] += p * source[k];
    };
    if (outcomes.size() == 1 || coreLow > coreHigh) {
        for (const Outcome& o : outcomes)
            plain(o, low, high);
        return;
    }
    // With low 10, high 20 and losses 1 and 2, the core is 9..18, and only targets 19 (loss 1) and
    // 8 (loss 2) are added here.
    for (const Outcome& o : outcomes) {
        plain(o, low, low + o.attackerLost - fewest - 1);
        plain(o, high - (most - o.attackerLost) + 1, high);
    }
    constexpr std::int32_t kBlock = 256;
    std::array<double, kBlock> sum;
    // Each block gathers every outcome's share in sum before one write to the band.
    for (std::int32_t first = coreLow; first <= coreHigh; first += kBlock) {
        const std::int32_t size = std::min(kBlock, coreHigh - first + 1);
        sum.fill(0.0);
        for (const Outcome& o : outcomes) {
            const double* source = from + (first + o.attackerLost - low);
            const double p = o.probability;
            for (std::int32_t k = 0; k < size; ++k)
                sum[static_cast<std::size_t>(k)] += p * source[k];
        }
        double* target = to.At(first);
        for (std::int32_t k = 0; k < size; ++k)
            target[k] += sum[static_cast<std::size_t>(k)];
    }
}

}  // namespace mMain
