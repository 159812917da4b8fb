#pragma once

#include <vector>

#include <QColor>

namespace velmoran::plots {

// A colour scale: colours evenly spaced from position 0 to 1, blended in between.
class ColourScale {
public:
    explicit ColourScale(std::vector<QColor> stops);

    QColor At(double position) const;  // position clamped to [0, 1]
    const std::vector<QColor>& Stops() const { return stops_; }

    // For ratios around 1: blue below, red above, a near-white grey at 1 itself.
    static const ColourScale& Diverging();
    // For chances from 0 to 1: viridis, even in lightness, readable in greyscale and for
    // colour-blind readers.
    static const ColourScale& Viridis();

private:
    std::vector<QColor> stops_;
};

// Where a ratio lies on a logarithmic scale centred on 1 that reaches from 1/span (position 0)
// to span (position 1): a ratio r and its inverse 1/r lie equally far from the centre.
double RatioPosition(double ratio, double span);

}  // namespace velmoran::plots
