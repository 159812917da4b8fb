/*
 * Shows one line of plain text cut short to the label's width, with the whole line kept as its
 * tool tip. A resize cuts it again; the ignored horizontal policy stops the line's width from
 * driving the layout.
 */
#include "elided_label.h"

#include <QFontMetrics>

namespace velmoran {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::SetLine(const QString& line)
{
    line_ = line;
    setToolTip(line);
    Elide();
}

QSize ElidedLabel::minimumSizeHint() const { return {0, fontMetrics().height()}; }

QSize ElidedLabel::sizeHint() const { return {fontMetrics().horizontalAdvance(line_), fontMetrics().height()}; }

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void ElidedLabel::Elide()
{
    const QString shown = fontMetrics().elidedText(line_, Qt::ElideRight, std::max(0, contentsRect().width()));
    // setText is called only when the shown text changes.
    if (shown != text())
        setText(shown);
}

}  // namespace velmoran
