/*
 * Holds either a tree picture or a message and paints one or the other. Unlike PictureView, it
 * keeps no bar spots and its size hints are fixed logical sizes times the font scale. Setting
 * either state replaces the other and repaints without asking for a new layout.
 */
#include "tree_picture_view.h"

#include <QFontInfo>
#include <QPainter>

#include "chart_style.h"

namespace velmoran {

TreePictureView::TreePictureView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TreePictureView::SetPicture(plots::TreePicture picture)
{
    picture_ = std::move(picture);
    message_.clear();
    update();
}

void TreePictureView::SetMessage(const QString& message)
{
    picture_.reset();
    message_ = message;
    update();
}

void TreePictureView::SetGreyed(bool greyed)
{
    if (greyed_ == greyed)
        return;
    greyed_ = greyed;
    update();
}

double TreePictureView::TextScale() const
{
    return double(QFontInfo(font()).pixelSize()) / plots::LabelFont().pixelSize();
}

// At a scale of 1.5, for example, this gives 720×480 pixels.
QSize TreePictureView::minimumSizeHint() const { return (QSizeF(480, 320) * TextScale()).toSize(); }

QSize TreePictureView::sizeHint() const { return (QSizeF(1240, 620) * TextScale()).toSize(); }

void TreePictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Uses the pictures' background only when there is a picture, and the palette's base colour
    // behind a message.
    painter.fillRect(rect(), picture_ ? QColor(plots::kBackground) : palette().color(QPalette::Base));
    if (!picture_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    // One paint routine in the pictures' logical units, as the files are drawn: the canvas is the
    // widget's size over the scale that brings their words to the widget's font size.
    painter.setRenderHint(QPainter::Antialiasing);
    if (greyed_)
        painter.setOpacity(0.35);
    const double scale = TextScale();
    painter.scale(scale, scale);
    // A 1200×600 widget at scale 1.5 gives an 800×400 canvas, which the painter's scale then
    // stretches back over the whole widget.
    plots::PaintTree(painter, *picture_, plots::Canvas{width() / scale, height() / scale});
}

}  // namespace velmoran
