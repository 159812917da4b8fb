#include "picture_view.h"

#include <QPainter>

namespace velmoran {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetPicture(plots::Picture picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureView::SetGreyed(bool greyed)
{
    if (greyed_ == greyed)
        return;
    greyed_ = greyed;
    update();
}

// The pictures' canvas is 4:3; this keeps them legible without filling a small screen.
QSize PictureView::sizeHint() const { return {560, 420}; }
QSize PictureView::minimumSizeHint() const { return {240, 180}; }

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    if (!picture_)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (greyed_)
        painter.setOpacity(0.35);
    plots::PaintPicture(painter, QRectF(rect()), *picture_);
}

}  // namespace velmoran
