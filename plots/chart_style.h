#pragma once

#include <vector>

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace velmoran::plots {

// Every picture is painted on this logical canvas; each output scales it to its own size.
inline constexpr double kCanvasWidth = 1600;
inline constexpr double kCanvasHeight = 1200;

// A bar's place, in the painter's device coordinates, and what it shows: for a front end that
// tells a bar's figures when the pointer rests on it.
struct BarSpot {
    QRectF area;
    QString text;
};

// The canvas a picture is laid out on: the files' by default; a window's own size, in units of
// the pictures' fonts, so that its words read at the window's size. Where the bars went is
// noted in spots, when given.
struct Canvas {
    double width = kCanvasWidth;
    double height = kCanvasHeight;
    std::vector<BarSpot>* spots = nullptr;
};

inline const QColor kBackground{0xff, 0xff, 0xff};
inline const QColor kInk{0x22, 0x22, 0x22};      // text, axes
inline const QColor kGridLine{0xdd, 0xdd, 0xdd};

// Whether the canvas is the files' own.
bool FilesCanvas(const Canvas& canvas);

// The defender's card: where fewer dice do better, one die the darkest; where its most dice do
// best, the cells stay a light grey; rows no attack meets are darker.
inline const QColor kCardOneDie{0x21, 0x66, 0xac};
inline const QColor kCardFewerDice{0x92, 0xc5, 0xde};
inline const QColor kCardMostDice{0xf2, 0xf2, 0xf2};
inline const QColor kCardNotMet{0xd4, 0xd4, 0xd4};

// The pictures' fonts, in logical pixels (DejaVu Sans: installed with the program).
QFont TitleFont();
QFont SubtitleFont();
QFont AxisTitleFont();
QFont LabelFont();

// A line centred in its box: a text too wide for it (a million armies, a 20-digit seed, a
// longer language) is set smaller, down to two thirds of its size, and only past that cut short.
// Set no smaller than shrink times its size (a window's canvas shrinks less: what is cut is told on hovering).
void PaintFitted(QPainter& painter, const QRectF& box, QFont font, const QString& text, double shrink = 2.0 / 3);

// A line centred in its box, set smaller as PaintFitted does; where that is not enough, broken
// into lines that fill room from the box's top, and only past that cut short.
void PaintFittedLines(QPainter& painter, const QRectF& line, double room, QFont font, const QString& text,
                      double shrink = 2.0 / 3);

// The title (bold) and a line under it, centred at the top of the canvas; each set smaller,
// the line under it then broken in two, or at last cut short, where it would not fit the width.
// On a window's canvas the line under the title shrinks less before it breaks, and the whole of
// both is a spot of its own.
void PaintTitle(QPainter& painter, const QString& title, const QString& subtitle, const Canvas& canvas = {});

// The smallest step of 1, 2 or 5 times a power of ten that spaces labels at least minimum apart
// when one unit takes unitLength.
int LabelStep(double unitLength, double minimum);

// A readable text colour on the given fill.
QColor TextOn(const QColor& fill);

}  // namespace velmoran::plots
