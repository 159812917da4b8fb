/*
 * Paints a chart legend in which each entry is a 48-wide sample of its mark followed by its text,
 * either stacked in a column or set in a row that ends at topRight. PaintLegendEntries measures
 * the entries in the label font, places each one and passes its sample box to PaintSample, which
 * draws according to the entry's kind. A row too long for the room left of topRight is split by
 * calling itself on each half.
 */
#include "chart_legend.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "chart_style.h"

namespace velmoran::plots {

namespace {

void PaintSample(QPainter& painter, const LegendEntry& entry, const QRectF& sample)
{
    const double middle = sample.center().y();
    switch (entry.kind) {
    case LegendEntry::Kind::Swatch:
        // The sample is inset 4 at the sides and 6 at top and bottom. A different second colour is
        // laid over the part from 24 on, so a 48-wide sample shows 20 of each colour.
        painter.fillRect(sample.adjusted(4, 6, -4, -6), entry.colour);
        if (entry.second != entry.colour)
            painter.fillRect(sample.adjusted(24, 6, -4, -6), entry.second);
        break;
    case LegendEntry::Kind::Marker:
        painter.setPen(QPen(entry.colour, 4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(sample.left(), middle), QPointF(sample.right(), middle));
        break;
    case LegendEntry::Kind::Line:
        painter.setPen(QPen(entry.colour, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(sample.left(), middle), QPointF(sample.right(), middle));
        break;
    case LegendEntry::Kind::Points:
        painter.setPen(QPen(entry.colour, 2));
        painter.setBrush(Qt::white);
        for (const double x : {sample.left() + 8, sample.center().x(), sample.right() - 8})
            painter.drawEllipse(QPointF(x, middle), 5, 5);
        break;
    }
}

}  // namespace

void PaintLegendEntries(QPainter& painter, const std::vector<LegendEntry>& entries, QPointF topRight, bool row)
{
    const QFontMetricsF metrics(LabelFont());
    const double height = metrics.height() + 8;
    constexpr double kSample = 48;
    constexpr double kGap = 16;  // between the sample and its text
    double widest = 0;
    for (const LegendEntry& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry.text));
    double total = 0;
    for (const LegendEntry& entry : entries)
        total += kSample + kGap + metrics.horizontalAdvance(entry.text) + 32;
    // The test asks whether the row, ending at topRight, would start left of x 0. The half is
    // rounded up, so five entries become rows of three and two, and each half tests again and may
    // split further.
    if (row && entries.size() > 2 && total > topRight.x()) {
        // Too long for one row on a narrow canvas: two rows, each as long as it needs.
        const auto half = entries.begin() + std::ptrdiff_t((entries.size() + 1) / 2);
        PaintLegendEntries(painter, {entries.begin(), half}, topRight, true);
        PaintLegendEntries(painter, {half, entries.end()}, topRight + QPointF(0, height), true);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(LabelFont());
    // A row starts total to the left, so the last entry's trailing 32 ends exactly at topRight. A
    // column starts the widest text plus 90 to the left.
    QPointF at = row ? QPointF(topRight.x() - total, topRight.y())
                     : QPointF(topRight.x() - widest - kSample - kGap - 26, topRight.y());
    for (const LegendEntry& entry : entries) {
        const double width = row ? metrics.horizontalAdvance(entry.text) : widest;
        // PaintSample changes pen and brush, so they are restored before the text is drawn.
        painter.save();
        PaintSample(painter, entry, QRectF(at.x() + 6, at.y(), kSample, height));
        painter.restore();
        painter.setPen(kInk);
        painter.drawText(QRectF(at.x() + 6 + kSample + kGap, at.y(), width + 10, height),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        if (row)
            at.rx() += kSample + kGap + width + 32;
        else
            at.ry() += height;
    }
    painter.restore();
}

}  // namespace velmoran::plots
