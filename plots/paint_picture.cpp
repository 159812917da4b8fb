#include <algorithm>

#include <QPainter>

#include "chart_style.h"
#include "pictures.h"

namespace velmoran::plots {

void PaintPicture(QPainter& painter, const QRectF& target, const Picture& picture)
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    const double scale = std::min(target.width() / kCanvasWidth, target.height() / kCanvasHeight);
    painter.save();
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-kCanvasWidth / 2, -kCanvasHeight / 2);
    // Nothing of the picture spills past its canvas into the rest of the widget.
    painter.setClipRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight), Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    std::visit(
        [&painter](const auto& p) {
            using T = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<T, ThrowOutcomes>)
                PaintThrowOutcomes(painter, p);
            else if constexpr (std::is_same_v<T, ThrowSweep>)
                PaintThrowSweep(painter, p);
            else if constexpr (std::is_same_v<T, WholeBattle>)
                PaintWholeBattle(painter, p);
            else if constexpr (std::is_same_v<T, WholeBattleSweep>)
                PaintWholeBattleSweep(painter, p);
            else if constexpr (std::is_same_v<T, Chain>)
                PaintChain(painter, p);
            else
                PaintGoalTable(painter, p);
        },
        picture);
    painter.restore();
}

}  // namespace velmoran::plots
