/*
 * Wraps one plots::Picture, or a message shown in its place, in a widget whose sizes and drawing
 * follow the widget's font scale. SetPicture and SetMessage each clear the other's state, then
 * request a new layout and a repaint. paintEvent fills the background and then either draws the
 * message or hands the picture to plots::PaintPictureAt, which refills spots_ with the bars'
 * areas. Tooltips and clicks both search spots_ as the last paint left it, so they find nothing
 * until a picture has been painted.
 */
#include "picture_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QFontInfo>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "chart_style.h"

namespace velmoran {

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Qt may skip erasing the background here: both branches of paintEvent fill all of rect()
    // before drawing anything.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureView::SetPicture(plots::Picture picture)
{
    picture_ = std::move(picture);
    message_.clear();
    updateGeometry();  // a chain needs more room than a battle
    update();
}

void PictureView::SetMessage(const QString& message)
{
    picture_.reset();
    message_ = message;
    // Emptied at once, not at the next paint, so a tooltip or click in between finds no bar of the
    // picture just removed.
    spots_.clear();
    updateGeometry();
    update();
}

void PictureView::SetGreyed(bool greyed)
{
    // An unchanged value returns early, which saves a repaint.
    if (greyed_ == greyed)
        return;
    greyed_ = greyed;
    update();
}

void PictureView::ExpectChain(bool chain)
{
    if (chain_ == chain)
        return;
    chain_ = chain;
    // Only the layout is affected, because chain_ matters to LeastCanvas only while no picture is
    // set.
    updateGeometry();
}

QSizeF PictureView::LeastCanvas() const
{
    if (picture_)
        return plots::LeastCanvas(*picture_);
    // With no picture, the least canvas of a default-built Chain or WholeBattle sets the size, as
    // chosen by ExpectChain.
    return plots::LeastCanvas(chain_ ? plots::Picture(plots::Chain{}) : plots::Picture(plots::WholeBattle{}));
}

double PictureView::TextScale() const
{
    // For example, a 16 px widget font over a 12 px label font gives 16/12 ≈ 1.33, and both size
    // hints grow by that factor.
    return double(QFontInfo(font()).pixelSize()) / plots::LabelFont().pixelSize();
}

QSize PictureView::minimumSizeHint() const
{
    return (LeastCanvas() * TextScale()).toSize();
}

// More than the least: the title reads whole and the bars come out clearly on a screen that
// has the room.
QSize PictureView::sizeHint() const
{
    const QSizeF least = LeastCanvas();
    // For example, a least canvas of 900×500 becomes max(900, 1240) = 1240 wide and 500 × 1.2 =
    // 600 high, before scaling.
    return (QSizeF(std::max(least.width(), 1240.0), least.height() * 1.2) * TextScale()).toSize();
}

bool PictureView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        // The search runs backwards so that, where spots overlap, the one painted last (on top)
        // wins.
        const auto spot = std::find_if(spots_.rbegin(), spots_.rend(),
                                       [&](const plots::BarSpot& s) { return s.area.contains(at); });
        if (spot != spots_.rend())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), spot->text, this, spot->area.toRect());
        else
            QToolTip::hideText();
        // Handled in both cases, so the base class never shows a tooltip of its own over the
        // picture.
        return true;
    }
    return QWidget::event(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    // The bar on top where bars and the title's spot overlap: the last painted.
    const QPointF at = event->position();
    const auto spot = std::find_if(spots_.rbegin(), spots_.rend(), [&](const plots::BarSpot& s) { return s.area.contains(at); });
    if (event->button() == Qt::LeftButton && spot != spots_.rend())
        emit SpotClicked(int(std::distance(spot, spots_.rend())) - 1);
    QWidget::mouseReleaseEvent(event);
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), picture_ ? QColor(plots::kBackground) : palette().color(QPalette::Base));
    // Cleared before either branch, so a message paint leaves no clickable spots.
    spots_.clear();
    if (!picture_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    if (greyed_)
        painter.setOpacity(0.35);
    // PaintPictureAt works in the widget's rect and receives the same TextScale as the size hints,
    // so the words match the widget's font.
    plots::PaintPictureAt(painter, QRectF(rect()), *picture_, TextScale(), &spots_);
}

}  // namespace velmoran
