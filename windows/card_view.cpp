/*
 * Shows a defender's card as a scrolling table painted straight onto the viewport. SetCard picks
 * the rows to show, then Measure sizes the label columns, the cells, a row and the head band from
 * the font, and UpdateScrollBars turns those sizes into scroll ranges. paintEvent, CellRect and
 * CellTip all place things from the same shown_, labelWidths_, cellWidth_, rowHeight_ and
 * headHeight_ and the two scroll values. This means shown_ must be set before Measure runs, and
 * Measure must run again whenever the font changes. The heads are painted after the rows, so they
 * stay over them.
 */
#include "card_view.h"

#include <algorithm>
#include <numeric>

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include "card_words.h"
#include "chart_style.h"
#include "plot_text.h"

namespace velmoran {

namespace {

// Half of it is added to each line's height; the full amount goes on each side of a label or cell
// width.
constexpr int kPadding = 8;  // on either side of a label or a gain

// The rows to show: all of a small card; of a large one, the kShownRows the attack most likely
// reaches, in the card's order.
std::vector<std::size_t> RowsToShow(const mMain::DefenderCard& card)
{
    std::vector<std::size_t> rows(card.rows.size());
    // Indices 0 to n-1, one for each row of the card.
    std::iota(rows.begin(), rows.end(), std::size_t(0));
    if (rows.size() <= CardView::kShownRows)
        return rows;
    // Sorts by reach, highest first; because the sort is stable, rows of equal reach keep their
    // card order, so the earlier rows win any tie at the cut.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](std::size_t a, std::size_t b) { return card.rows[a].reach > card.rows[b].reach; });
    // With 150 rows, this keeps the 100 with the highest reach.
    rows.resize(CardView::kShownRows);
    // Puts the kept rows back in card order, so rows of one territory stay together for the
    // territory lines in PaintRow.
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace

CardView::CardView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent fills the whole viewport each time, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(QFrame::NoFrame);
}

void CardView::SetCard(plots::DefenderCardPicture card)
{
    card_ = std::move(card);
    // shown_ must be set before Measure below, which measures only the shown rows' labels.
    shown_ = RowsToShow(card_->card);
    message_.clear();
    // The note is set only when rows were cut; for example, 100 of 150 gives "The 100 rows … of
    // 150".
    shownNote_ = shown_.size() < card_->card.rows.size()
                     //: Over a large defender's card in the window: %1 rows shown of %2.
                     ? tr("The %1 rows the attack most likely meets, of %2; Save Picture\u2026 writes them all.")
                           .arg(locale().toString(qulonglong(shown_.size())),
                                locale().toString(qulonglong(card_->card.rows.size())))
                     : QString();
    Measure();
    // Measure has already reset the ranges, so both views start at the top left of the new card.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void CardView::SetMessage(const QString& message)
{
    // Returns early only when the same message is already shown without a card; a card is always
    // dropped.
    if (!card_ && message_ == message)
        return;
    card_.reset();
    shown_.clear();
    message_ = message;
    shownNote_.clear();
    // With no card, both ranges become 0.
    UpdateScrollBars();
    viewport()->update();
}

void CardView::SetGreyed(bool greyed)
{
    if (greyed_ == greyed)
        return;
    greyed_ = greyed;
    viewport()->update();
}

// Without a card this is 0, so every loop over the columns draws nothing.
int CardView::Columns() const { return card_ ? plots::CardColumnCount(*card_) : 0; }

void CardView::Measure()
{
    // Every label and gain measured once here, not row by row as they are painted.
    const QFontMetrics metrics = fontMetrics();
    // For example, a font 16 pixels high gives rows of 20 and a head band of 3 × 20 + 4 = 64: the
    // legend, the columns' title and the heads.
    rowHeight_ = metrics.height() + kPadding / 2;
    headHeight_ = 3 * (metrics.height() + kPadding / 2) + kPadding / 2;
    labelWidths_.clear();
    cellWidth_ = 0;
    // Without a card the widths stay cleared, but the ranges are still reset.
    if (!card_) {
        UpdateScrollBars();
        return;
    }
    // Each label column starts as wide as its head, then widens to fit its widest label in the
    // shown rows; labels beyond the number of heads are ignored.
    for (const QString& head : plots::CardLabelHeads(*card_))
        labelWidths_.push_back(metrics.horizontalAdvance(head) + 2 * kPadding);
    for (const std::size_t row : shown_) {
        const QStringList labels = plots::CardRowLabels(*card_, card_->card.rows[row]);
        for (qsizetype i = 0; i < labels.size() && std::size_t(i) < labelWidths_.size(); ++i)
            labelWidths_[std::size_t(i)] =
                std::max(labelWidths_[std::size_t(i)], metrics.horizontalAdvance(labels[i]) + 2 * kPadding);
    }
    decimals_ = plots::CardGainDecimals(*card_);
    // CellText puts "dice: " before the gain only when the defender has more than two dice, so the
    // cell width allows for that prefix only then.
    const QString prefix = card_->dice.defender > 2 ? QStringLiteral("9: ") : QString();
    // A cell is as wide as the widest of the gain text for 0.0888, the gain text for 0, and the
    // first column head, plus padding on both sides.
    cellWidth_ = std::max({metrics.horizontalAdvance(prefix + plots::CardGain(0.0888, decimals_)),
                           metrics.horizontalAdvance(prefix + plots::CardGain(0, decimals_)),
                           metrics.horizontalAdvance(plots::CardColumnHead(*card_, 0))}) +
                 2 * kPadding;
    UpdateScrollBars();
}

int CardView::ContentWidth() const
{
    return std::accumulate(labelWidths_.begin(), labelWidths_.end(), 0) + Columns() * cellWidth_;
}

void CardView::UpdateScrollBars()
{
    // The heads never scroll, so only the room below them shows rows. For example, 100 rows of 20
    // in a viewport 464 high with a 64 head band give a range of 2000 − 400 = 1600, a page step of
    // 400 and a single step of 20.
    const int rowsHeight = int(shown_.size()) * rowHeight_;
    const int visible = std::max(0, viewport()->height() - headHeight_);
    verticalScrollBar()->setRange(0, card_ ? std::max(0, rowsHeight - visible) : 0);
    verticalScrollBar()->setSingleStep(std::max(1, rowHeight_));
    verticalScrollBar()->setPageStep(std::max(1, visible));
    horizontalScrollBar()->setRange(0, card_ ? std::max(0, ContentWidth() - viewport()->width()) : 0);
    horizontalScrollBar()->setSingleStep(std::max(1, cellWidth_));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
}

QRect CardView::CellRect(std::size_t shownRow, int column) const
{
    if (!card_ || shownRow >= shown_.size() || column < 0 || column >= Columns())
        return QRect();
    // The cells start after the label columns; subtracting the scroll values turns content
    // coordinates into viewport coordinates.
    const int left = std::accumulate(labelWidths_.begin(), labelWidths_.end(), 0) + column * cellWidth_ -
                     horizontalScrollBar()->value();
    const int top = headHeight_ + int(shownRow) * rowHeight_ - verticalScrollBar()->value();
    return QRect(left, top, cellWidth_, rowHeight_);
}

QSize CardView::sizeHint() const
{
    // Asks for room for at most 12 rows, or 8 text lines when there is no card, plus the vertical
    // scroll bar's width so it does not cover the content.
    const int rows = card_ ? int(std::min<std::size_t>(shown_.size(), 12)) : 8;
    const int width = card_ ? ContentWidth() : 70 * fontMetrics().averageCharWidth();
    const int height = (card_ ? headHeight_ : 3 * fontMetrics().height()) + rows * fontMetrics().height();
    return QSize(width + verticalScrollBar()->sizeHint().width(), height);
}

QSize CardView::minimumSizeHint() const
{
    return QSize(36 * fontMetrics().averageCharWidth(), 8 * fontMetrics().height());
}

void CardView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport size changes the visible area, and with it both ranges.
    UpdateScrollBars();
}

void CardView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // Every measured size depends on the font.
    if (event->type() == QEvent::FontChange)
        Measure();
}

// Painting reads the scroll values directly, so a full repaint is all that scrolling needs.
void CardView::scrollContentsBy(int, int) { viewport()->update(); }

void CardView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    // Filling the whole area keeps the promise made by WA_OpaquePaintEvent in the constructor.
    painter.fillRect(area, card_ ? QColor(plots::kBackground) : palette().color(QPalette::Base));
    if (!card_) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(area.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, message_);
        return;
    }
    if (greyed_)
        painter.setOpacity(0.35);
    // Only the rows in view.
    painter.save();
    // Clips below the head band, so a row scrolled partly under the heads is cut off there.
    painter.setClipRect(QRect(0, headHeight_, area.width(), area.height() - headHeight_));
    const int scrolled = verticalScrollBar()->value();
    // For example, scrolled 45 with rows of 20 starts at shown row 2, whose top is 64 + 40 − 45 =
    // 59; its first 5 pixels are clipped. The loop stops at the first row whose top lies below the
    // viewport.
    const std::size_t first = std::size_t(scrolled / std::max(1, rowHeight_));
    for (std::size_t r = first; r < shown_.size(); ++r) {
        const int top = headHeight_ + int(r) * rowHeight_ - scrolled;
        if (top >= area.height())
            break;
        PaintRow(painter, r, top);
    }
    painter.restore();
    PaintHeads(painter);
}

void CardView::PaintHeads(QPainter& painter) const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() + kPadding / 2;
    const int left = -horizontalScrollBar()->value();
    const int labels = std::accumulate(labelWidths_.begin(), labelWidths_.end(), 0);
    // The band is filled first, hiding anything underneath it.
    painter.fillRect(QRect(0, 0, viewport()->width(), headHeight_), plots::kBackground);
    painter.setPen(plots::kInk);
    // The legend: a swatch for each number of dice the cells show, and which rows are shown.
    const std::int32_t most = card_->dice.defender;
    // Marks each dice count that is the best for some shown cell below its row's most dice; these
    // are the only colours other than the most-dice colour that appear.
    std::vector<bool> used(std::size_t(most) + 1, false);
    for (const std::size_t r : shown_)
        for (const mMain::CardCell& cell : card_->card.rows[r].cells)
            if (cell.bestDice < card_->card.rows[r].mostDice)
                used[std::size_t(cell.bestDice)] = true;
    int x = kPadding;
    const int swatch = metrics.ascent();
    // "One die" and "Its most dice" are always listed; other counts only when marked. For example,
    // with most = 3, the entry for 2 appears only if some cell uses it.
    for (std::int32_t dice = 1; dice <= most; ++dice) {
        if (dice < most && !used[std::size_t(dice)] && dice != 1)
            continue;
        const QString text = dice == most   ? plots::PlotText::tr("Its most dice")
                             : dice == 1    ? plots::PlotText::tr("One die")
                                            : plots::PlotText::tr("%1 dice").arg(locale().toString(dice));
        painter.fillRect(QRect(x, (line - swatch) / 2, swatch, swatch), plots::CardDiceColour(dice, most));
        painter.drawRect(QRect(x, (line - swatch) / 2, swatch, swatch));
        x += swatch + kPadding / 2;
        painter.drawText(QRect(x, 0, metrics.horizontalAdvance(text), line), Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text) + 2 * kPadding;
    }
    if (!shownNote_.isEmpty())
        painter.drawText(QRect(x, 0, std::max(0, viewport()->width() - x), line), Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(shownNote_, Qt::ElideRight, std::max(0, viewport()->width() - x)));
    // What the columns are, over them, then their heads and the rows' heads.
    const int columns = Columns();
    // Centred over the columns in view, where they run past the side.
    const QRect over = QRect(left + labels, line, columns * cellWidth_, line)
                           .intersected(QRect(0, line, viewport()->width(), line));
    painter.drawText(over, Qt::AlignCenter,
                     metrics.elidedText(plots::CardColumnsTitle(*card_), Qt::ElideRight, over.width()));
    const int heads = 2 * line;
    int at = left;
    const QStringList labelHeads = plots::CardLabelHeads(*card_);
    for (qsizetype i = 0; i < labelHeads.size() && std::size_t(i) < labelWidths_.size(); ++i) {
        painter.drawText(QRect(at, heads, labelWidths_[std::size_t(i)], line), Qt::AlignCenter, labelHeads[i]);
        at += labelWidths_[std::size_t(i)];
    }
    for (int c = 0; c < columns; ++c)
        painter.drawText(QRect(at + c * cellWidth_, heads, cellWidth_, line), Qt::AlignCenter,
                         plots::CardColumnHead(*card_, c));
    painter.setPen(QPen(plots::kInk, 1));
    // A rule under the heads, as wide as the content and moving with the horizontal scroll.
    painter.drawLine(QPoint(left, headHeight_ - 1), QPoint(left + ContentWidth(), headHeight_ - 1));
}

void CardView::PaintRow(QPainter& painter, std::size_t shownRow, int top) const
{
    const std::size_t index = shown_[shownRow];
    const mMain::CardRow& row = card_->card.rows[index];
    int x = -horizontalScrollBar()->value();
    painter.setPen(plots::kInk);
    const QStringList labels = plots::CardRowLabels(*card_, row);
    for (qsizetype i = 0; i < labels.size() && std::size_t(i) < labelWidths_.size(); ++i) {
        painter.drawText(QRect(x, top, labelWidths_[std::size_t(i)], rowHeight_), Qt::AlignCenter, labels[i]);
        x += labelWidths_[std::size_t(i)];
    }
    const int columns = Columns();
    const QRect cells(x, top, columns * cellWidth_, rowHeight_);
    // A row the attacker never meets gets one shaded band with a line of text across all its
    // cells.
    if (!row.attacker) {
        painter.fillRect(cells, plots::kCardNotMet);
        painter.drawText(cells, Qt::AlignCenter, plots::PlotText::tr("Never met by the attacker's dice above"));
    } else {
        for (int c = 0; c < columns && std::size_t(c) < row.cells.size(); ++c) {
            const mMain::CardCell& cell = row.cells[std::size_t(c)];
            const QRect box(x + c * cellWidth_, top, cellWidth_, rowHeight_);
            const QColor colour = plots::CardDiceColour(cell.bestDice, row.mostDice);
            painter.fillRect(box, colour);
            // A cell whose best is the row's most dice shows only its colour; this matches the
            // empty text from CellText.
            if (cell.bestDice >= row.mostDice)
                continue;
            painter.setPen(plots::TextOn(colour));
            painter.drawText(box, Qt::AlignCenter, CellText(shownRow, c));
        }
    }
    // The lines between the cells, stronger where a territory of a chain begins.
    const bool newTerritory = shownRow > 0 && card_->card.rows[shown_[shownRow - 1]].territory != row.territory;
    painter.setPen(QPen(newTerritory ? plots::kInk : plots::kGridLine, newTerritory ? 2 : 1));
    const int left = -horizontalScrollBar()->value();
    painter.drawLine(QPoint(left, top), QPoint(cells.right(), top));
    painter.setPen(QPen(plots::kGridLine, 1));
    // columns + 1 lines, closing both outer sides.
    for (int c = 0; c <= columns; ++c)
        painter.drawLine(QPoint(x + c * cellWidth_, top), QPoint(x + c * cellWidth_, top + rowHeight_));
}

QString CardView::CellText(std::size_t shownRow, int column) const
{
    if (!card_ || shownRow >= shown_.size())
        return QString();
    const mMain::CardRow& row = card_->card.rows[shown_[shownRow]];
    if (column < 0 || std::size_t(column) >= row.cells.size() || row.cells[std::size_t(column)].bestDice >= row.mostDice)
        return QString();
    const mMain::CardCell& cell = row.cells[std::size_t(column)];
    const QString gain = plots::CardGain(cell.gain, decimals_);
    // With two dice or fewer, the gain is shown alone.
    if (card_->dice.defender <= 2)
        return gain;
    // The dice to throw, where there is more than one choice.
    return plots::PlotText::tr("%1: %2").arg(locale().toString(cell.bestDice), gain);
}

QString CardView::CellTip(const QPoint& at) const
{
    if (!card_ || shown_.empty() || at.y() < headHeight_)
        return QString();
    // For example, a pointer at y 100 with a head band of 64, scrolled 45, with rows of 20, gives
    // (100 − 64 + 45) / 20 = shown row 4.
    const std::size_t shownRow = std::size_t((at.y() - headHeight_ + verticalScrollBar()->value()) / rowHeight_);
    if (shownRow >= shown_.size())
        return QString();
    int column = -1;
    // The column is found by testing each cell's rectangle, so a point over the label columns
    // finds none.
    for (int c = 0; c < Columns(); ++c)
        if (CellRect(shownRow, c).contains(at))
            column = c;
    const mMain::CardRow& cardRow = card_->card.rows[shown_[shownRow]];
    if (column < 0 || std::size_t(column) >= cardRow.cells.size())
        return QString();
    const mMain::CardCell& cell = cardRow.cells[std::size_t(column)];
    const QLocale shown = locale();
    QStringList lines;
    //: A cell of the defender's card: %1 the defender's armies, %2 the attacker's highest dice ("6-5").
    lines << tr("%1 defender armies against %2:").arg(shown.toString(cardRow.defender), plots::CardColumnHead(*card_, column));
    // Entry i of chances is for throwing i + 1 dice; each is shown as a percentage to two
    // decimals.
    for (std::size_t dice = 0; dice < cell.chances.size(); ++dice) {
        //: %n the defender's dice, %1 the attacker's chance to take everything then.
        lines << tr("throwing %n dice, the attacker's chance is %1 %", "", int(dice + 1))
                     .arg(shown.toString(100 * cell.chances[dice], 'f', 2));
    }
    lines << tr("Best: %n dice.", "", cell.bestDice);
    return lines.join(QLatin1Char('\n'));
}

bool CardView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = CellTip(help->pos());
        // An empty tip hides any tip already shown; returning true keeps the base class from
        // handling the event too.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace velmoran
