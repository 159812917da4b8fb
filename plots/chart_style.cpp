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

void PaintFitted(QPainter& painter, const QRectF& box, QFont font, const QString& text)
{
    const int smallest = font.pixelSize() * 2 / 3;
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

void PaintTitle(QPainter& painter, const QString& title, const QString& subtitle)
{
    painter.save();
    painter.setPen(kInk);
    PaintFitted(painter, QRectF(40, 24, kCanvasWidth - 80, 46), TitleFont(), title);
    PaintFitted(painter, QRectF(40, 74, kCanvasWidth - 80, 34), SubtitleFont(), subtitle);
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
