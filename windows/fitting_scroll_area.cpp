#include "fitting_scroll_area.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

namespace velmoran {

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    verticalScrollBar()->installEventFilter(this);
    ReserveBar();
}

QSize FittingScrollArea::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        ReserveBar();
    return QScrollArea::eventFilter(watched, event);
}

void FittingScrollArea::ReserveBar()
{
    // The bar sits in a holder of its own that the area shows and hides: seen from the bar,
    // only isVisible() tells.
    const int bar = verticalScrollBar()->isVisible() ? 0 : verticalScrollBar()->sizeHint().width();
    if (viewportMargins().right() == bar)
        return;
    setViewportMargins(0, 0, bar, 0);
    // The content is fitted to the viewport when the area lays itself out again.
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

}  // namespace velmoran
