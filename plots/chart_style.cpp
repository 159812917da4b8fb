#include "chart_style.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

namespace velmoran::plots {

namespace {

QFont Font(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

namespace {

int Smallest(const QFont& font, double shrink) { return int(font.pixelSize() * shrink + 1e-9); }  // 2/3 of 24 is 16, not 15

// Sets the largest size, down to smallest, at which text fits the box with the given flags;
// whether it fits at the size set.
bool ShrinkToFit(QPainter& painter, const QRectF& box, QFont& font, const QString& text, int flags, int smallest)
{
    const auto fits = [&] {
        const QRectF needed = painter.boundingRect(box, flags, text);
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    painter.setFont(font);
    while (!fits() && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
    }
    return fits();
}

}  // namespace

void PaintFitted(QPainter& painter, const QRectF& box, QFont font, const QString& text, double shrink)
{
    const QRectF wide(box.left(), box.top() - 1e4, box.width(), box.height() + 2e4);  // only the width binds
    ShrinkToFit(painter, wide, font, text, Qt::AlignCenter, Smallest(font, shrink));
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(box, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
}

void PaintFittedLines(QPainter& painter, const QRectF& line, double room, QFont font, const QString& text, double shrink)
{
    const QFont full = font;
    const QRectF wide(line.left(), line.top() - 1e4, line.width(), line.height() + 2e4);
    if (ShrinkToFit(painter, wide, font, text, Qt::AlignCenter, Smallest(full, shrink))) {
        painter.drawText(line, Qt::AlignCenter, text);
        return;
    }
    // Two lines, as large as the room lets them be and no smaller than the files' own
    // shrinking allows, before anything is cut.
    const QRectF lines(line.left(), line.top(), line.width(), room);
    constexpr int kWrap = Qt::AlignCenter | Qt::TextWordWrap;
    font = full;
    if (ShrinkToFit(painter, lines, font, text, kWrap, Smallest(full, 2.0 / 3))) {
        painter.drawText(lines, kWrap, text);
        return;
    }
    PaintFitted(painter, line, full, text, shrink);
}

QFont TitleFont() { return Font(34, true); }
QFont SubtitleFont() { return Font(24); }
QFont AxisTitleFont() { return Font(26); }
QFont LabelFont() { return Font(22); }

bool FilesCanvas(const Canvas& canvas) { return canvas.width == kCanvasWidth && canvas.height == kCanvasHeight; }

void PaintTitle(QPainter& painter, const QString& title, const QString& subtitle, const Canvas& canvas)
{
    painter.save();
    painter.setPen(kInk);
    // On a window the line under the title breaks in two before it is set much smaller than the
    // window's own words; the title, larger, may shrink as far as on a file.
    const double shrink = FilesCanvas(canvas) ? 2.0 / 3 : 0.8;
    PaintFitted(painter, QRectF(40, 24, canvas.width - 80, 46), TitleFont(), title);
    PaintFittedLines(painter, QRectF(40, 74, canvas.width - 80, 34), 44, SubtitleFont(), subtitle, shrink);
    if (canvas.spots)
        canvas.spots->push_back({painter.transform().mapRect(QRectF(40, 24, canvas.width - 80, 94)),
                                 title + QLatin1Char('\n') + subtitle});
    painter.restore();
}

int LabelStep(double unitLength, double minimum)
{
    for (int power = 1;; power *= 10) {
        for (const int factor : {1, 2, 5}) {
            const int step = factor * power;
            if (step * unitLength >= minimum || power > 100000000)
                return step;
        }
    }
}

QColor TextOn(const QColor& fill)
{
    const double luminance = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
    return luminance > 0.5 ? kInk : QColor(Qt::white);
}

}  // namespace velmoran::plots
