#include "card_view.h"

#include <algorithm>

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include "card_words.h"
#include "chart_style.h"

namespace velmoran {

CardView::CardView(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CardView::SetCard(plots::DefenderCardPicture card)
{
    card_ = std::move(card);
    message_.clear();
    update();
}

void CardView::SetMessage(const QString& message)
{
    card_.reset();
    message_ = message;
    update();
}

void CardView::SetGreyed(bool greyed)
{
    if (greyed_ == greyed)
        return;
    greyed_ = greyed;
    update();
}

QRectF CardView::PageRect() const
{
    if (!card_)
        return QRectF(rect());
    // The whole page, as large as the widget allows: its words keep their proportions.
    const QSizeF canvas = plots::CardCanvas(*card_);
    const QSizeF page = canvas.scaled(QSizeF(size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - page.width()) / 2, (height() - page.height()) / 2), page);
}

QSize CardView::sizeHint() const
{
    // A page across, wide enough for its cells' gains to be read.
    const int width = 70 * fontMetrics().averageCharWidth();
    return QSize(width, width * 210 / 297);
}

QSize CardView::minimumSizeHint() const
{
    const int width = 36 * fontMetrics().averageCharWidth();
    return QSize(width, width * 210 / 297);
}

void CardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), card_ ? QColor(plots::kBackground) : palette().color(QPalette::Base));
    if (!card_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    if (greyed_)
        painter.setOpacity(0.35);
    const QRectF page = PageRect();
    const QSizeF canvas = plots::CardCanvas(*card_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(page.topLeft());
    painter.scale(page.width() / canvas.width(), page.height() / canvas.height());
    plots::PaintDefenderCard(painter, *card_, canvas);
}

QString CardView::CellTip(const QPointF& at) const
{
    if (!card_ || card_->card.rows.empty())
        return QString();
    const QRectF page = PageRect();
    const QSizeF canvas = plots::CardCanvas(*card_);
    const QPointF point((at.x() - page.left()) * canvas.width() / page.width(),
                        (at.y() - page.top()) * canvas.height() / page.height());
    const plots::CardLayout layout = plots::LayOutCard(*card_, canvas);
    if (!layout.grid.contains(point))
        return QString();
    const int row = std::clamp(int((point.y() - layout.grid.top()) / layout.Cell(0, 0).height()), 0, layout.rows - 1);
    const int column =
        std::clamp(int((point.x() - layout.grid.left()) / layout.Cell(0, 0).width()), 0, layout.columns - 1);
    const mMain::CardRow& cardRow = card_->card.rows[std::size_t(row)];
    if (std::size_t(column) >= cardRow.cells.size())
        return QString();
    const mMain::CardCell& cell = cardRow.cells[std::size_t(column)];
    const QLocale shown = locale();
    QStringList lines;
    //: A cell of the defender's card: %1 the defender's armies, %2 the attacker's highest dice ("6-5").
    lines << tr("%1 defender armies against %2:").arg(shown.toString(cardRow.defender), plots::CardColumnHead(*card_, column));
    for (std::size_t dice = 0; dice < cell.chances.size(); ++dice) {
        //: %n the defender's dice, %1 the attacker's chance to take everything then.
        lines << tr("throwing %n dice, the attacker's chance is %1 %", "", int(dice + 1))
                     .arg(shown.toString(100 * cell.chances[dice], 'f', 2));
    }
    lines << tr("Best: %n dice.", "", cell.bestDice);
    return lines.join(QLatin1Char('\n'));
}

bool CardView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = CellTip(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

}  // namespace velmoran
