#include "chart_style.h"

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

void PaintFitted(QPainter& painter, const QRectF& box, QFont font, const QString& text, double shrink)
{
    const int smallest = int(font.pixelSize() * shrink + 1e-9);  // 2/3 of 24 is 16, not 15
    painter.setFont(font);
    while (painter.boundingRect(box, Qt::AlignCenter, text).width() > box.width() && font.pixelSize() > smallest) {
        font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
    }
    const QFontMetricsF metrics(font, painter.device());
    painter.drawText(box, Qt::AlignCenter, metrics.elidedText(text, Qt::ElideRight, box.width()));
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
    const double shrink = FilesCanvas(canvas) ? 2.0 / 3 : 0.8;
    PaintFitted(painter, QRectF(40, 24, canvas.width - 80, 46), TitleFont(), title, shrink);
    PaintFitted(painter, QRectF(40, 74, canvas.width - 80, 34), SubtitleFont(), subtitle, shrink);
    if (canvas.spots)
        canvas.spots->push_back({painter.transform().mapRect(QRectF(40, 24, canvas.width - 80, 84)),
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
