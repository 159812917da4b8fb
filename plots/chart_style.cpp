#include "chart_style.h"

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

QFont TitleFont() { return Font(34, true); }
QFont SubtitleFont() { return Font(24); }
QFont AxisTitleFont() { return Font(26); }
QFont LabelFont() { return Font(22); }

void PaintTitle(QPainter& painter, const QString& title, const QString& subtitle)
{
    painter.save();
    painter.setPen(kInk);
    painter.setFont(TitleFont());
    painter.drawText(QRectF(40, 24, kCanvasWidth - 80, 46), Qt::AlignCenter, title);
    painter.setFont(SubtitleFont());
    painter.drawText(QRectF(40, 74, kCanvasWidth - 80, 34), Qt::AlignCenter, subtitle);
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
