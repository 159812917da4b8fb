// Where the defender's card's parts go: its canvas, its rows and its columns.
#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "card_picture.h"
#include "card_words.h"
#include "chart_style.h"

namespace velmoran::plots {

namespace {

// An A4 page, 297 × 210 mm, as the logical canvas: its long side as wide as the other pictures.
constexpr double kLongSide = kCanvasWidth;
constexpr double kShortSide = kCanvasWidth * 210.0 / 297.0;

constexpr double kMargin = 36;
constexpr double kTallestRow = 72;

// The largest size at which every gain of the card fits its cell.
int GainPixels(const DefenderCardPicture& picture, const CardLayout& layout)
{
    QFont font = LabelFont();
    const QFontMetricsF metrics(font);
    const QString prefix = picture.dice.defender > 2 ? QStringLiteral("9: ") : QString();
    const int decimals = CardGainDecimals(picture);
    const double widest = std::max(metrics.horizontalAdvance(prefix + CardGain(0.0888, decimals)),
                                   metrics.horizontalAdvance(prefix + CardGain(0, decimals)));
    const QRectF cell = layout.Cell(0, 0);
    const double room = std::min(cell.width() * kGainRoom / widest, cell.height() * kGainRoom / metrics.height());
    return std::min(kLargestGain, int(font.pixelSize() * room));
}

// How well the cells come out on a canvas: the size their gains are written in (none below the
// smallest), then the share of a cell's wished room (60 × 44) they have, the scarcer of width
// and height.
std::pair<int, double> Fit(const CardLayout& layout)
{
    const QRectF cell = layout.Cell(0, 0);
    return {layout.gainPixels >= kSmallestGain ? layout.gainPixels : 0,
            std::min(cell.width() / 60, cell.height() / 44)};
}

}  // namespace

QRectF CardLayout::Cell(int row, int column) const
{
    const double width = grid.width() / columns;
    const double height = grid.height() / rows;
    return QRectF(grid.left() + column * width, grid.top() + row * height, width, height);
}

CardLayout LayOutCard(const DefenderCardPicture& picture, const QSizeF& size)
{
    CardLayout layout;
    layout.columns = std::max(1, CardColumnCount(picture));
    layout.rows = std::max<int>(1, int(picture.card.rows.size()));
    const QFontMetricsF label(LabelFont());
    double labelsWidth = 0;
    for (const double width : CardLabelWidths(picture))
        labelsWidth += width;
    // The patterns' labels across where the cells are wide enough, else turned a quarter.
    const double gridWidth = std::max(1.0, size.width() - 2 * kMargin - labelsWidth);
    const double cellWidth = gridWidth / layout.columns;
    const double widestHead = label.horizontalAdvance(CardColumnHead(picture, 0));
    layout.upright = widestHead > cellWidth - 4 && widestHead * 2 / 3 > cellWidth - 4;
    const double headsHeight = 40 + (layout.upright ? widestHead + 12 : label.height() + 10);
    const double top = 160;
    const double noteWidth = size.width() - 2 * kMargin;
    const double noteHeight = QFontMetricsF(CardNoteFont())
                                  .boundingRect(QRectF(0, 0, noteWidth, size.height()), Qt::TextWordWrap, CardNote())
                                  .height();
    const double footer = noteHeight + 24;
    const double gridHeight = std::max(1.0, size.height() - top - headsHeight - footer - kMargin / 2);
    // Rows no taller than their gains need: the card keeps together at the top.
    const double rowHeight = std::min(gridHeight / layout.rows, kTallestRow);
    layout.labels = QRectF(kMargin, top + headsHeight, labelsWidth, rowHeight * layout.rows);
    layout.grid = QRectF(kMargin + labelsWidth, top + headsHeight, gridWidth, rowHeight * layout.rows);
    layout.heads = QRectF(layout.grid.left(), top, gridWidth, headsHeight);
    layout.note = QRectF(kMargin, layout.grid.bottom() + 12, noteWidth, noteHeight);
    layout.gainPixels = GainPixels(picture, layout);
    return layout;
}

QSizeF CardCanvas(const DefenderCardPicture& picture)
{
    const QSizeF across(kLongSide, kShortSide);
    const QSizeF upright(kShortSide, kLongSide);
    return Fit(LayOutCard(picture, upright)) > Fit(LayOutCard(picture, across)) ? upright : across;
}

QSizeF CardPageMillimetres(const DefenderCardPicture& picture)
{
    const QSizeF canvas = CardCanvas(picture);
    return canvas.width() > canvas.height() ? QSizeF(297, 210) : QSizeF(210, 297);
}

}  // namespace velmoran::plots
