// The defender's card: a lookup table to print, a row per defender count, a column per pattern
// of the attacker's highest dice, the cells where fewer dice do better coloured and their gain
// written in them.
#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "attack_patterns.h"
#include "card_picture.h"
#include "card_words.h"
#include "chart_legend.h"
#include "chart_style.h"
#include "picture_text.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {


QString Title(const DefenderCardPicture& p)
{
    QStringList defenders;
    for (const std::int32_t armies : p.defenderArmies)
        defenders << Number(armies);
    const QString title = p.chain ? PlotText::tr("Defender's card: %1 attacker armies against the chain %2")
                                        .arg(Number(p.attackerArmies), defenders.join(PlotText::tr(", ")))
                                  : PlotText::tr("Defender's card: %1 attacker armies against %2")
                                        .arg(Number(p.attackerArmies), defenders.join(PlotText::tr(", ")));
    return Titled(title, p.partial);
}

// Joins the dice limits and the stop-at count, and for a chain adds the armies left in each
// territory taken.
QString Subtitle(const DefenderCardPicture& p)
{
    QString text = PlotText::tr("%1; the attacker stops at %2").arg(DiceLimits(p.dice), Number(p.stopAt));
    if (p.chain)
        text = PlotText::tr("%1; leaves %2 in each territory taken").arg(text, Number(p.leave));
    return text;
}

// The legend at the top right of the grid: a swatch for each number of dice the cells show.
void PaintLegend(QPainter& painter, const DefenderCardPicture& p, const CardLayout& layout)
{
    // The legend's swatches use the defender's most dice as their scale, while each cell's colour
    // in PaintRow uses its own row's mostDice.
    const std::int32_t most = p.dice.defender;
    // Marks each dice count that some cell shows as better than its row's most; a cell's bestDice
    // must not exceed p.dice.defender to index this vector.
    std::vector<bool> shown(std::size_t(most) + 1, false);
    for (const mMain::CardRow& row : p.card.rows)
        for (const mMain::CardCell& cell : row.cells)
            if (cell.bestDice < row.mostDice)
                shown[std::size_t(cell.bestDice)] = true;
    std::vector<LegendEntry> entries;
    // Only counts below the most get a swatch, since cells at the most keep the grid's plain fill.
    for (std::int32_t dice = 1; dice < most; ++dice) {
        // One die is always listed, because entries is still empty when dice is 1. Other counts
        // are listed only if some cell shows them.
        if (!shown[std::size_t(dice)] && !(dice == 1 && entries.empty()))
            continue;
        const QString text = dice == 1 ? PlotText::tr("One die") : PlotText::tr("%1 dice").arg(Number(dice));
        entries.push_back({LegendEntry::Kind::Swatch, text, CardDiceColour(dice, most), CardDiceColour(dice, most)});
    }
    // This matches the grid fill that PaintDefenderCard lays down before the rows, which is what
    // cells without a gain keep.
    entries.push_back({LegendEntry::Kind::Swatch, PlotText::tr("Its most dice"), kCardMostDice, kCardMostDice});
    // The legend is anchored at the grid's right edge, just below the subtitle's band, which ends
    // at 104.
    PaintLegendEntries(painter, entries, QPointF(layout.grid.right(), 112), true);
}

void PaintHeads(QPainter& painter, const DefenderCardPicture& p, const CardLayout& layout)
{
    painter.setPen(kInk);
    painter.setFont(AxisTitleFont());
    painter.drawText(QRectF(layout.heads.left(), layout.heads.top(), layout.heads.width(), 36), Qt::AlignCenter,
                     CardColumnsTitle(p));
    QFont font = LabelFont();
    const double width = layout.grid.width() / layout.columns;
    const QFontMetricsF metrics(font);
    // Only column 0's head is measured, and that width is used to judge every head.
    const double widest = metrics.horizontalAdvance(CardColumnHead(p, 0));
    if (!layout.upright && widest > width - 4)
        font.setPixelSize(std::max(kSmallestGain, int(font.pixelSize() * (width - 4) / widest)));
    if (layout.upright)
        font.setPixelSize(std::clamp(int(width * 0.7), 8, LabelFont().pixelSize()));
    painter.setFont(font);
    const double bottom = layout.grid.top() - 6;
    for (int c = 0; c < layout.columns; ++c) {
        const QRectF cell = layout.Cell(0, c);
        const QString head = CardColumnHead(p, c);
        if (!layout.upright) {
            painter.drawText(QRectF(cell.left(), bottom - 32, cell.width(), 32), Qt::AlignHCenter | Qt::AlignBottom,
                             head);
            continue;
        }
        // Each column is translated and rotated on its own, so save/restore keeps these transforms
        // from accumulating.
        painter.save();
        painter.translate(cell.center().x(), bottom);
        painter.rotate(-90);
        // After the -90° turn, x runs upward from just above the grid. The text rect stops 46
        // short of the heads' height, which keeps it off the 36-tall columns title.
        painter.drawText(QRectF(0, -cell.width() / 2, layout.heads.height() - 46, cell.width()),
                         Qt::AlignLeft | Qt::AlignVCenter, head);
        painter.restore();
    }
    // The rows' heads over their labels.
    painter.setFont(LabelFont());
    // These are the same widths PaintRow uses, so each head sits over its column of row labels.
    const std::vector<double> widths = CardLabelWidths(p);
    const QStringList heads = CardLabelHeads(p);
    double x = layout.labels.left();
    for (qsizetype i = 0; i < heads.size(); ++i) {
        painter.drawText(QRectF(x, bottom - 32, widths[std::size_t(i)], 32), Qt::AlignHCenter | Qt::AlignBottom,
                         heads[i]);
        x += widths[std::size_t(i)];
    }
}

// A row's labels, its cells and its gains.
void PaintRow(QPainter& painter, const DefenderCardPicture& p, const CardLayout& layout, int r, const QFont& gainFont,
              int decimals, const QFont& labelFont, const std::vector<double>& widths)
{
    const mMain::CardRow& row = p.card.rows[std::size_t(r)];
    const QRectF first = layout.Cell(r, 0);
    painter.setPen(kInk);
    painter.setFont(labelFont);
    // Each label is centred in a box of its column's shared width, starting at the labels' left
    // edge.
    const QStringList labels = CardRowLabels(p, row);
    double x = layout.labels.left();
    for (qsizetype i = 0; i < labels.size(); ++i) {
        painter.drawText(QRectF(x, first.top(), widths[std::size_t(i)], first.height()), Qt::AlignCenter, labels[i]);
        x += widths[std::size_t(i)];
    }
    // A row with no attacker count has no cells. Its whole grid width is tinted and labelled
    // instead.
    if (!row.attacker) {
        const QRectF whole(layout.grid.left(), first.top(), layout.grid.width(), first.height());
        painter.fillRect(whole, kCardNotMet);
        painter.drawText(whole, Qt::AlignCenter, PlotText::tr("Never met by the attacker's dice above"));
        return;
    }
    const QFontMetricsF gainMetrics(gainFont);
    // The loop stops at whichever is fewer, the layout's columns or the row's cells.
    for (int c = 0; c < layout.columns && std::size_t(c) < row.cells.size(); ++c) {
        const mMain::CardCell& cell = row.cells[std::size_t(c)];
        // A cell where fewer dice do not help is left unpainted, so it shows the most-dice fill
        // beneath it.
        if (cell.bestDice >= row.mostDice)
            continue;
        const QRectF box = layout.Cell(r, c);
        // The colour is graded against this row's own most dice.
        const QColor colour = CardDiceColour(cell.bestDice, row.mostDice);
        QPainterPath path;
        path.addRect(box);
        painter.fillPath(path, colour);
        // With more than two defender dice, the gain is prefixed by the dice count to throw.
        QString text = CardGain(cell.gain, decimals);
        if (p.dice.defender > 2)  // the dice to throw, where there is more than one choice
            text = PlotText::tr("%1: %2").arg(Number(cell.bestDice), text);
        // The gain is written only where its font is at least kSmallestGain and the text fits the
        // cell. For example, a cell 50 wide takes text up to 40 wide. Otherwise the colour stands
        // alone.
        if (gainFont.pixelSize() >= kSmallestGain && gainMetrics.horizontalAdvance(text) <= box.width() * kGainRoom &&
            gainMetrics.height() <= box.height()) {
            painter.setFont(gainFont);
            // The pen is picked by TextOn from the cell's fill colour.
            painter.setPen(TextOn(colour));
            painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

// The lines between the cells, stronger between the highest dice's groups and between territories.
void PaintLines(QPainter& painter, const DefenderCardPicture& p, const CardLayout& layout)
{
    // Thin lines are drawn first between every row and column, across the labels as well as the
    // grid.
    painter.setPen(QPen(kGridLine, 1));
    for (int r = 1; r < layout.rows; ++r) {
        const double y = layout.Cell(r, 0).top();
        painter.drawLine(QPointF(layout.labels.left(), y), QPointF(layout.grid.right(), y));
    }
    for (int c = 1; c < layout.columns; ++c) {
        const double x = layout.Cell(0, c).left();
        painter.drawLine(QPointF(x, layout.grid.top()), QPointF(x, layout.grid.bottom()));
    }
    painter.setPen(QPen(kInk, 2));
    // Thick dividers go where a column's first pattern die differs from the previous column's.
    // They rise 4 above the grid, into the heads.
    if (p.card.patternDice >= 1 && layout.columns > 1) {
        const mMain::AttackPatterns patterns(p.dice.attackerFaces, p.card.patternDice);
        for (int c = 1; c < layout.columns; ++c) {
            if (patterns.Dice(c).front() == patterns.Dice(c - 1).front())
                continue;
            const double x = layout.Cell(0, c).left();
            painter.drawLine(QPointF(x, layout.grid.top() - 4), QPointF(x, layout.grid.bottom()));
        }
    }
    // A thick line marks each change of territory between consecutive rows. This stays within the
    // card's rows even if the layout has more.
    for (int r = 1; r < layout.rows && std::size_t(r) < p.card.rows.size(); ++r) {
        if (p.card.rows[std::size_t(r)].territory == p.card.rows[std::size_t(r) - 1].territory)
            continue;
        const double y = layout.Cell(r, 0).top();
        painter.drawLine(QPointF(layout.labels.left(), y), QPointF(layout.grid.right(), y));
    }
    // The frame is drawn last so it covers the ends of the lines.
    painter.drawRect(layout.grid);
}

void PaintNote(QPainter& painter, const CardLayout& layout)
{
    painter.setPen(kInk);
    painter.setFont(CardNoteFont());
    painter.drawText(layout.note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, CardNote());
}

}  // namespace

// The colour is interpolated from one die's colour to the fewer-dice colour. For example, with
// most = 4, dice 1 gives t = 0, dice 2 gives t = 0.5 and dice 3 gives t = 1, while dice 4 takes
// the most-dice colour.
QColor CardDiceColour(std::int32_t dice, std::int32_t most)
{
    if (dice >= most)
        return kCardMostDice;
    // With most at 2 or less, the only count below the most is one die, so no blend is needed.
    if (dice == 1 || most <= 2)
        return kCardOneDie;
    const double t = double(dice - 1) / double(most - 2);  // 0 for one die, 1 for one fewer than the most
    // Each channel is rounded to the nearest integer.
    const auto blend = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QColor(blend(kCardOneDie.red(), kCardFewerDice.red()), blend(kCardOneDie.green(), kCardFewerDice.green()),
                  blend(kCardOneDie.blue(), kCardFewerDice.blue()));
}

// The painting order matters. Titles and layout come first, then legend and heads, then the
// most-dice fill under the rows, then rows, then lines over the cell fills, and the note last.
void PaintDefenderCard(QPainter& painter, const DefenderCardPicture& p, const QSizeF& size)
{
    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), kBackground);
    painter.setPen(kInk);
    // The title is fitted into the band from 24 to 70, above the subtitle's band.
    PaintFitted(painter, QRectF(40, 24, size.width() - 80, 46), TitleFont(), Title(p));
    // The rules in full, set smaller where an upright page is too narrow for them.
    PaintFitted(painter, QRectF(40, 72, size.width() - 80, 32), SubtitleFont(), Subtitle(p), 0.5);
    const CardLayout layout = LayOutCard(p, size);
    PaintLegend(painter, p, layout);
    PaintHeads(painter, p, layout);
    // This must come before the rows, since cells without a gain are simply not painted over it.
    painter.fillRect(layout.grid, kCardMostDice);
    // The message rect runs 200 past the grid's bottom, which moves its centre lower.
    if (p.partial || p.card.rows.empty()) {
        painter.setPen(kInk);
        painter.setFont(AxisTitleFont());
        painter.drawText(layout.grid.adjusted(0, 0, 0, 200), Qt::AlignCenter,
                         PlotText::tr("Interrupted before the card was worked out"));
    }
    // Every row's label and gain in one size, as tall as a row allows.
    const double rowHeight = layout.grid.height() / layout.rows;
    QFont labelFont = LabelFont();
    // The label size is 68 % of a row's height, clamped from 8 to the label font's size. For
    // example, a 20-tall row gives 13.
    labelFont.setPixelSize(std::clamp(int(rowHeight * 0.68), 8, LabelFont().pixelSize()));
    QFont gainFont = LabelFont();
    // The size is kept positive for setPixelSize. Any size below kSmallestGain makes PaintRow
    // leave every gain out.
    gainFont.setPixelSize(std::max(1, layout.gainPixels));
    const int decimals = CardGainDecimals(p);
    const std::vector<double> widths = CardLabelWidths(p);  // measured once: a card may have thousands of rows
    for (int r = 0; r < int(p.card.rows.size()); ++r)
        PaintRow(painter, p, layout, r, gainFont, decimals, labelFont, widths);
    PaintLines(painter, p, layout);
    PaintNote(painter, layout);
    painter.restore();
}

}  // namespace velmoran::plots
