/*
 * Turns the hex tables into colour lists and blends between neighbouring stops channel by channel.
 * Each of the two shared scales is built once, on first use. RatioPosition places a ratio on a
 * scale by a log axis.
 */
#include "colour_scales.h"

#include <algorithm>
#include <cmath>

namespace velmoran::plots {

namespace {

// The colour tables, kept together. The diverging one is ColorBrewer's RdBu in eleven steps,
// reversed so that it rises from blue to red; viridis is matplotlib's, in eleven steps.
const char* const kDiverging[] = {"#053061", "#2166ac", "#4393c3", "#92c5de", "#d1e5f0", "#f7f7f7",
                                  "#fddbc7", "#f4a582", "#d6604d", "#b2182b", "#67001f"};
const char* const kViridis[] = {"#440154", "#482475", "#414487", "#355f8d", "#2a788e", "#21918c",
                                "#22a884", "#44bf70", "#7ad151", "#bddf26", "#fde725"};

template <std::size_t N>
std::vector<QColor> Colours(const char* const (&table)[N])
{
    std::vector<QColor> colours;
    for (const char* name : table)
        colours.emplace_back(QColor::fromString(QLatin1String(name)));
    return colours;
}

}  // namespace

ColourScale::ColourScale(std::vector<QColor> stops) : stops_(std::move(stops)) {}

QColor ColourScale::At(double position) const
{
    // At needs at least two stops. low is held to the last pair, so position 1 gives the last
    // stop. With eleven stops, 0.55 gives scaled 5.5, halfway between stops 5 and 6.
    const double scaled = std::clamp(position, 0.0, 1.0) * double(stops_.size() - 1);
    const auto low = std::min(std::size_t(scaled), stops_.size() - 2);
    const double t = scaled - double(low);
    const QColor& a = stops_[low];
    const QColor& b = stops_[low + 1];
    const auto blend = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
}

const ColourScale& ColourScale::Diverging()
{
    static const ColourScale scale(Colours(kDiverging));
    return scale;
}

const ColourScale& ColourScale::Viridis()
{
    static const ColourScale scale(Colours(kViridis));
    return scale;
}

double RatioPosition(double ratio, double span)
{
    // Zero, negative and NaN ratios all fail this test and go to 0.
    if (!(ratio > 0))
        return 0;
    // With span 4, ratio 2 gives 0.75 and ratio 0.5 gives 0.25; ratio 16 is clamped to 1.
    return std::clamp(0.5 + 0.5 * std::log(ratio) / std::log(span), 0.0, 1.0);
}

}  // namespace velmoran::plots
