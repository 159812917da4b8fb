#include "elided_combo_box.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace velmoran {

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent)
{
    setMinimumWidth(fontMetrics().averageCharWidth() * 12);
}

void ElidedComboBox::paintEvent(QPaintEvent*)
{
    // As QComboBox paints itself, but for the text, which is cut to the box's text field.
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

}  // namespace velmoran
