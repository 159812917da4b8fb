/*
 * Builds the defender card's strings and measurements for both its layout and its painting. The
 * column heads come from the attacker's dice patterns, while the label columns and their widths
 * come from the card's rows; gain texts are formatted, and a note is supplied. The column
 * functions give 0 or an empty string when the card has no pattern dice. CardLabelHeads and
 * CardRowLabels always return lists of equal length, three items or four in a chain, so
 * CardLabelWidths and the painters can index them together.
 */
#include "card_words.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLocale>

#include "attack_patterns.h"
#include "chart_style.h"
#include "picture_text.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

// Room on either side of a label.
constexpr double kLabelPadding = 20;

}  // namespace

int CardColumnCount(const DefenderCardPicture& picture)
{
    // With no pattern dice the card has no columns.
    if (picture.card.patternDice < 1)
        return 0;
    return int(mMain::AttackPatterns::CountOf(picture.dice.attackerFaces, picture.card.patternDice));
}

QString CardColumnHead(const DefenderCardPicture& picture, int column)
{
    if (picture.card.patternDice < 1)
        return QString();
    const mMain::AttackPatterns patterns(picture.dice.attackerFaces, picture.card.patternDice);
    QStringList faces;
    // The pattern's faces are joined with hyphens, so faces 6 and 5 read "6-5".
    for (const std::int32_t face : patterns.Dice(column))
        faces << Number(face);
    return faces.join(QLatin1Char('-'));
}

QString CardColumnsTitle(const DefenderCardPicture& picture)
{
    if (picture.card.patternDice == 1)
        return PlotText::tr("The attacker's die");
    if (picture.card.patternDice == 2)
        return PlotText::tr("The attacker's two highest dice");
    return PlotText::tr("The attacker's %1 highest dice").arg(Number(picture.card.patternDice));
}

QStringList CardLabelHeads(const DefenderCardPicture& picture)
{
    QStringList heads;
    if (picture.chain)
        heads << PlotText::tr("Territory");
    //: Heads of the defender card's rows: the defender's armies, the attacker's armies the row
    //: is for, and the attacker's armies it holds for.
    heads << PlotText::tr("Defender") << PlotText::tr("Attacker") << PlotText::tr("Holds for");
    return heads;
}

QStringList CardRowLabels(const DefenderCardPicture& picture, const mMain::CardRow& row)
{
    QStringList labels;
    // Territories are counted from 1, widened to 64 bits so adding 1 cannot overflow.
    if (picture.chain)
        labels << Number(std::int64_t(row.territory) + 1);
    labels << Number(row.defender);
    if (!row.attacker)
        return labels << PlotText::tr("\u2013") << PlotText::tr("\u2013");
    // A range is written only when the bounds differ, for example 3–7. Otherwise a single number
    // is shown.
    const QString holds = row.sameLow == row.sameHigh
                              ? Number(row.sameLow)
                              : PlotText::tr("%1\u2013%2").arg(Number(row.sameLow), Number(row.sameHigh));
    return labels << Number(*row.attacker) << holds;
}

// Each label column starts at its head's width plus padding, then widens to any row's label. Every
// row is measured, so the cost grows with the card's rows.
std::vector<double> CardLabelWidths(const DefenderCardPicture& picture)
{
    const QFontMetricsF label(LabelFont());
    const QStringList heads = CardLabelHeads(picture);
    std::vector<double> widths;
    for (const QString& head : heads)
        widths.push_back(label.horizontalAdvance(head) + kLabelPadding);
    for (const mMain::CardRow& row : picture.card.rows) {
        const QStringList labels = CardRowLabels(picture, row);
        for (qsizetype i = 0; i < labels.size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], label.horizontalAdvance(labels[i]) + kLabelPadding);
    }
    return widths;
}

int CardGainDecimals(const DefenderCardPicture& picture)
{
    // Finds the largest gain in percentage points across every cell.
    double most = 0;
    for (const mMain::CardRow& row : picture.card.rows)
        for (const mMain::CardCell& cell : row.cells)
            most = std::max(most, cell.gain * 100);
    // For example, a largest gain of 0.009 is 0.9 points, so two decimals are used, while 0.02 is
    // 2 points and gets one.
    return most < 0.995 ? 2 : 1;
}

QString CardGain(double gain, int decimals)
{
    const double points = gain * 100;
    const double least = std::pow(10.0, -decimals);
    // With one decimal, least is 0.1. Points below 0.05 would round to 0.0 and are written as
    // "<0.1" instead.
    if (points < least / 2)
        return PlotText::tr("<%1").arg(QLocale::system().toString(least, 'f', decimals));
    // Formatted with the system locale's separator. From 9.95 on, which one decimal would write as
    // 10.0, whole points are shown, for example 12.3 becomes "12" and 5.94 becomes "5.9".
    return QLocale::system().toString(points, 'f', points >= 9.95 ? 0 : decimals);
}

QString CardNote()
{
    return PlotText::tr("In each coloured cell: how many percentage points the defender's best dice take off the "
                        "attacker's chance to win. Each row is worked out for the attacker armies those defenders "
                        "most likely meet, and holds for those under \u201cHolds for\u201d.");
}

QFont CardNoteFont()
{
    QFont font = LabelFont();
    // The note uses a fixed 19-pixel size, whatever the label font's size.
    font.setPixelSize(19);
    return font;
}

}  // namespace velmoran::plots
