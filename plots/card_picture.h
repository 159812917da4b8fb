#pragma once

// The defender's card as a lookup card to print (--advice --plot), or to show in a window:
// defender armies in rows, the attacker's highest dice in columns, a colour where the defender
// does better with fewer dice, and the gain written in the cell where it fits.

#include <cstdint>
#include <vector>

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include "card_picture_data.h"

class QPainter;

namespace velmoran::plots {

// The card is painted on the proportions of an A4 page, across or upright, whichever gives its
// cells more room: the logical size (a PNG of as many pixels), and the page in millimetres.
QSizeF CardCanvas(const DefenderCardPicture& picture);
QSizeF CardPageMillimetres(const DefenderCardPicture& picture);

// Where the card's parts lie on a canvas of the given size.
struct CardLayout {
    QRectF grid;      // the cells: a row per card row, a column per pattern
    QRectF labels;    // the rows' labels, left of the grid
    QRectF heads;     // the patterns' labels, above the grid
    QRectF note;      // under the grid
    int columns = 1;
    int rows = 1;
    bool upright = false;  // the patterns' labels turned a quarter, where they do not fit across
    // The gains' size, as large as every gain fits its cell; below kSmallestGain they are left
    // out, and the colour says it alone.
    int gainPixels = 0;

    QRectF Cell(int row, int column) const;
};
CardLayout LayOutCard(const DefenderCardPicture& picture, const QSizeF& size);
inline constexpr int kSmallestGain = 12;
inline constexpr int kLargestGain = 28;  // a card of few rows reads well from across a table
// The share of a cell a gain may take: a PDF sets text a little wider than the metrics measure.
inline constexpr double kGainRoom = 0.8;

// The colour of a cell where the defender throws `dice` of its `most`: one die the darkest,
// more dice lighter, its most near white.
QColor CardDiceColour(std::int32_t dice, std::int32_t most);

// Paints the card on a canvas of the given logical size, from its top left corner. Each cell
// where the defender does better with fewer dice is a QPainter path (and nothing else is drawn
// as a path), so that the vector formats can be counted.
void PaintDefenderCard(QPainter& painter, const DefenderCardPicture& picture, const QSizeF& size);

}  // namespace velmoran::plots
