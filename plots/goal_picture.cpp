// The armies a goal needs against each defender count: a table to look up in play, a row per
// count from the top, each mark a bar as long as the armies it needs, its number written on it.
#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include "chart_legend.h"
#include "chart_style.h"
#include "picture_text.h"
#include "pictures.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

const QRectF kPlot(190, 150, kCanvasWidth - 190 - 90, kCanvasHeight - 150 - 130);
constexpr int kSmallestText = 13;  // set smaller than this, a number is left off instead

struct Rows {
    double height = 1;
    int step = 1;  // every step-th count labelled and numbered
    QFont font;
};

// Every row numbered in the label font while a row holds it, else in a smaller one down to
// kSmallestText; past that, every few rows in the label font.
Rows LayOutRows(std::size_t count)
{
    Rows rows;
    rows.height = kPlot.height() / double(std::max<std::size_t>(count, 1));
    rows.font = LabelFont();
    const int fitting = int(std::floor((rows.height - 4) / 1.17));  // DejaVu Sans's line height
    if (fitting >= kSmallestText)
        rows.font.setPixelSize(std::min(fitting, LabelFont().pixelSize()));
    else
        rows.step = LabelStep(rows.height, QFontMetricsF(rows.font).height() + 4);
    return rows;
}

// The armies axis: a round top and a tick step of 1, 2 or 5 times a power of ten.
std::pair<double, int> ArmiesAxis(std::int32_t most)
{
    const int step = LabelStep(1, std::max(1.0, double(most) / 8));
    return {double((most + step - 1) / step * step), step};
}

void PaintAxes(QPainter& painter, const GoalTable& p, const Rows& rows, double top, int tick)
{
    const QFontMetricsF label(LabelFont());
    const QFontMetricsF small(rows.font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(LabelFont());
    for (int armies = 0; armies <= top; armies += tick) {
        const double x = kPlot.left() + armies / top * kPlot.width();
        painter.setPen(QPen(kGridLine, 1));
        painter.drawLine(QPointF(x, kPlot.top()), QPointF(x, kPlot.bottom()));
        painter.setPen(kInk);
        painter.drawText(QRectF(x - 80, kPlot.bottom() + 8, 160, label.height()), Qt::AlignHCenter | Qt::AlignTop,
                         Number(armies));
    }
    painter.setFont(rows.font);
    for (std::size_t i = 0; i < p.marks.size(); ++i) {
        if (p.marks[i].defenderArmies % rows.step != 0 && rows.step > 1)
            continue;
        const double middle = kPlot.top() + (double(i) + 0.5) * rows.height;
        painter.drawText(QRectF(kPlot.left() - 130, middle - small.height() / 2, 118, small.height()),
                         Qt::AlignRight | Qt::AlignVCenter, Number(p.marks[i].defenderArmies));
    }
    painter.setPen(QPen(kInk, 2));
    painter.drawLine(kPlot.topLeft(), kPlot.bottomLeft());
    painter.setFont(AxisTitleFont());
    painter.drawText(QRectF(kPlot.left(), kPlot.bottom() + 50, kPlot.width(), 50), Qt::AlignCenter,
                     PlotText::tr("Attacker armies needed"));
    painter.translate(40, kPlot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-kPlot.height() / 2, -25, kPlot.height(), 50), Qt::AlignCenter,
                     PlotText::tr("Defender armies"));
    painter.restore();
}

// A bar per answer (a path each, and nothing else is, so that the vector formats can be
// counted), its number just past its end, or inside it where the end is too near the edge.
void PaintMarks(QPainter& painter, const GoalTable& p, const Rows& rows, double top)
{
    const QFontMetricsF metrics(rows.font);
    // Rows too thin for a gap close up, a hair over the next, which paints over it: no seams.
    const double thickness = rows.height < 4 ? rows.height + 0.6 : rows.height * 0.72;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(rows.font);
    for (std::size_t i = 0; i < p.marks.size(); ++i) {
        const GoalMark& mark = p.marks[i];
        const double middle = kPlot.top() + (double(i) + 0.5) * rows.height;
        const bool written = rows.step == 1 || mark.defenderArmies % rows.step == 0;
        if (!mark.armies) {
            if (written) {
                const QString text =
                    mark.triedUpTo
                        ? PlotText::tr("not reached with up to %1 armies (%2)")
                              .arg(Number(*mark.triedUpTo), Percent(mark.chance.value_or(0), 1))
                        : PlotText::tr("out of reach");
                painter.setPen(kInk);
                painter.drawText(QRectF(kPlot.left() + 8, middle - metrics.height() / 2, kPlot.width(), metrics.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, text);
            }
            continue;
        }
        const double end = kPlot.left() + std::min(double(*mark.armies), top) / top * kPlot.width();
        QPainterPath path;
        path.addRect(QRectF(QPointF(kPlot.left(), middle - thickness / 2), QPointF(end, middle + thickness / 2)));
        painter.setPen(Qt::NoPen);
        painter.setBrush(kAttackerBar);
        painter.drawPath(path);
        if (!written)
            continue;
        QString text = Number(*mark.armies);
        if (mark.chance && rows.step == 1)
            text = PlotText::tr("%1 (%2)").arg(text, Percent(*mark.chance, 1));
        const double width = metrics.horizontalAdvance(text) + 8;
        const bool outside = end + width <= kPlot.right() + 80;
        painter.setPen(outside ? kInk : TextOn(kAttackerBar));
        const QRectF box = outside ? QRectF(end + 6, middle - metrics.height() / 2, width, metrics.height())
                                   : QRectF(end - width - 4, middle - metrics.height() / 2, width, metrics.height());
        painter.drawText(box, (outside ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
    }
    painter.restore();
}

}  // namespace

void PaintGoalTable(QPainter& painter, const GoalTable& p)
{
    painter.save();
    painter.fillRect(QRectF(0, 0, kCanvasWidth, kCanvasHeight), kBackground);
    painter.restore();
    QString title = PlotText::tr("The attacker armies a goal needs");
    if (!p.marks.empty())
        title = PlotText::tr("The attacker armies a goal needs against %1 to %2 defender armies")
                    .arg(Number(p.marks.front().defenderArmies), Number(p.marks.back().defenderArmies));
    const QString goal = PlotText::tr("%1 %").arg(QLocale::system().toString(p.goal * 100, 'g', 6));
    const QString subtitle = PlotText::tr("Goal: the attacker wins with at least %1; at most %2 against %3 dice; %4; "
                                          "stops at %5; exact")
                                 .arg(goal, Number(p.dice.attacker), Number(p.dice.defender), Ties(p.dice),
                                      Number(p.stopAt));
    PaintTitle(painter, Titled(title, p.partial), subtitle);
    std::int32_t most = 1;
    for (const GoalMark& mark : p.marks)
        most = std::max(most, mark.armies.value_or(1));
    const auto [top, tick] = ArmiesAxis(most);
    const Rows rows = LayOutRows(p.marks.size());
    PaintAxes(painter, p, rows, top, tick);
    PaintMarks(painter, p, rows, top);
}

}  // namespace velmoran::plots
