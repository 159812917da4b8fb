#pragma once

#include <vector>

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

namespace velmoran::plots {

// The marks the bar charts share with their legends.
inline const QColor kMarker{0xd9, 0x5f, 0x02};  // a second figure over a bar: stands out from the bars
inline const QColor kCurve{0x5e, 0x3c, 0x99};   // the at-least curve: apart from both sides' bars
inline const QColor kSimulatedBar{0x6b, 0x8e, 0xb8};
inline const QColor kDefenderBar{0x43, 0x93, 0xc3};
inline const QColor kAttackerBar{0xd6, 0x60, 0x4d};

struct LegendEntry {
    enum class Kind { Swatch, Marker, Line, Points };
    Kind kind = Kind::Swatch;
    QString text;
    QColor colour;
    QColor second;  // a swatch's right half
};

// The entries with their top right corner at topRight: one under another, or in a row.
void PaintLegendEntries(QPainter& painter, const std::vector<LegendEntry>& entries, QPointF topRight, bool row);

}  // namespace velmoran::plots
