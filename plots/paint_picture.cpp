/*
 * Paints a Picture into a target rectangle. PaintPicture scales the fixed kCanvasWidth ×
 * kCanvasHeight canvas evenly to fit, centred, and hands the variant to its painter.
 * PaintPictureAt instead gives a whole battle or a chain a canvas sized to the target divided by
 * textScale, so that their text is drawn at textScale however large the target is. It passes every
 * other kind to PaintPicture. LeastCanvas gives the smallest canvas each kind is laid out for.
 */
#include <algorithm>

#include <QPainter>
#include <QSizeF>

#include "chart_style.h"
#include "pictures.h"

namespace velmoran::plots {

void PaintPicture(QPainter& painter, const QRectF& target, const Picture& picture)
{
    if (target.width() <= 0 || target.height() <= 0)
        return;
    // The smaller ratio keeps the canvas's shape: a target half the canvas's width and a quarter
    // of its height gets 0.25, with empty margins left and right.
    const double scale = std::min(target.width() / kCanvasWidth, target.height() / kCanvasHeight);
    painter.save();
    painter.translate(target.center());
    painter.scale(scale, scale);
    // The order matters: move to the target's centre, scale, then shift the canvas's own centre
    // onto that point, so the scaled canvas sits centred.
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

void PaintPictureAt(QPainter& painter, const QRectF& target, const Picture& picture, double textScale,
                    std::vector<BarSpot>* spots)
{
    const auto* battle = std::get_if<WholeBattle>(&picture);
    const auto* chain = std::get_if<Chain>(&picture);
    if (!battle && !chain) {
        PaintPicture(painter, target, picture);
        return;
    }
    // textScale divides the target's size below, so it must be positive.
    if (target.width() <= 0 || target.height() <= 0 || textScale <= 0)
        return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(textScale, textScale);
    // A 1800 × 1000 target at textScale 2 gives a 900 × 500 canvas, each unit drawn two pixels
    // wide.
    const Canvas canvas{target.width() / textScale, target.height() / textScale, spots};
    painter.setClipRect(QRectF(0, 0, canvas.width, canvas.height), Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (battle)
        PaintWholeBattle(painter, *battle, canvas);
    else
        PaintChain(painter, *chain, canvas);
    painter.restore();
}

QSizeF LeastCanvas(const Picture& picture)
{
    // Room for the title, the legends, the labels under the bars and the axes' titles, and a
    // plot (two, for a chain) a few labels tall.
    if (std::holds_alternative<WholeBattle>(picture))
        return {900, 640};
    if (std::holds_alternative<Chain>(picture))
        return {900, 1000};
    return {kCanvasWidth / 2, kCanvasHeight / 2};
}

}  // namespace velmoran::plots
