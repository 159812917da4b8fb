/*
 * Draws a tree of attacks as boxes joined by arrows. Spots lays the places out: place 0 is the
 * attacker's own, territory t is place t + 1, and each place gets a depth and a slot across.
 * PaintTree paints the title, splits the canvas between tree and plan, and picks whether depth
 * runs across or down. It then draws the arrows first and the boxes over them, then the colour
 * key, and last as many of the plan's lines as fit. TreePictureOf fills the TreePicture from the
 * settings and from the exact or simulated figures.
 */
#include "tree_picture.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "colour_scales.h"
#include "picture_text.h"
#include "plot_text.h"

namespace velmoran::plots {

namespace {

constexpr double kTop = 170;    // below the title
// The gap kept at the canvas's edges and between tree and plan, half of it when the plan is below.
constexpr double kMargin = 40;

// Each place's spot: its depth (0 for home) and its place across, leaves one apart, a parent
// midway between its first and last child.
struct Spot {
    // Steps from the attacker's place: a territory attacked from home is at depth 1.
    double depth = 0;
    // In leaf slots: the n-th leaf met depth first sits at n, so the spacing comes from the leaf
    // count, not the place count.
    double across = 0;
};

// Returns one spot per place and sets leaves to the number of leaf places and depths to the
// greatest depth; territories with parent -1 hang under place 0. Two territories both with parent
// -1 sit at across 0 and 1, with home at 0.5, leaves = 2 and depths = 1; with no territories, home
// alone is the one leaf.
std::vector<Spot> Spots(const TreePicture& p, double& leaves, double& depths)
{
    const std::size_t places = p.territories.size() + 1;
    std::vector<std::vector<std::size_t>> children(places);
    for (std::size_t t = 0; t < p.territories.size(); ++t)
        children[static_cast<std::size_t>(p.territories[t].parent + 1)].push_back(t + 1);
    std::vector<Spot> spots(places);
    leaves = 0;
    depths = 0;
    // Children come after their parents: depths forward, places across backward.
    for (std::size_t place = 1; place < places; ++place)
        spots[place].depth = spots[static_cast<std::size_t>(p.territories[place - 1].parent + 1)].depth + 1;
    // A generic lambda cannot name itself, so it is handed itself as self. It walks depth first,
    // numbering leaves in the order met, and places a parent only after its children.
    const auto place = [&](auto& self, std::size_t at) -> void {
        depths = std::max(depths, spots[at].depth);
        if (children[at].empty()) {
            spots[at].across = leaves++;
            return;
        }
        for (const std::size_t child : children[at])
            self(self, child);
        // Midway between the first and last child, not the mean of all: children at 0, 1 and 5 put
        // the parent at 2.5.
        spots[at].across = (spots[children[at].front()].across + spots[children[at].back()].across) / 2;
    };
    place(place, 0);
    return spots;
}

// Paints nothing when the line is no longer than the head. The angle points from the tip back
// along the line; the head's two sides turn 0.45 rad either way from it and are filled in the
// pen's colour.
void PaintArrow(QPainter& painter, QPointF from, QPointF to, double head)
{
    const QLineF line(from, to);
    if (line.length() <= head)
        return;
    painter.drawLine(from, to);
    const double angle = std::atan2(from.y() - to.y(), from.x() - to.x());
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(to + QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45)) * head);
    tip.lineTo(to + QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)) * head);
    tip.closeSubpath();
    painter.fillPath(tip, painter.pen().color());
}

// Where a line from a box's centre towards `towards` leaves the box.
QPointF Edge(const QRectF& box, QPointF towards)
{
    // Scales the offset down to the first side the line crosses: for a 100 × 40 box and an offset
    // of (100, 10), sx = 0.5 and sy = 2, so the point lies (50, 5) from the centre, on the right
    // side. 1e300 lifts the limit along an axis the line does not move in, and the cap of 1
    // returns towards itself when it lies inside the box.
    const QPointF c = box.center();
    const QPointF d = towards - c;
    const double sx = d.x() == 0 ? 1e300 : box.width() / 2 / std::abs(d.x());
    const double sy = d.y() == 0 ? 1e300 : box.height() / 2 / std::abs(d.y());
    return c + d * std::min({sx, sy, 1.0});
}

// Divides the box into equal rows, one per line, with the first in bold; the max with 1 avoids
// dividing by zero for no lines. Each line is fitted into its row less 4 units each side.
void PaintBox(QPainter& painter, const QRectF& box, const QColor& fill, const QStringList& lines)
{
    painter.setPen(QPen(kInk, 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 6, 6);
    painter.setPen(TextOn(fill));
    QFont font = LabelFont();
    const double line = box.height() / std::max<qsizetype>(lines.size(), 1);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k == 0)
            font.setBold(true);
        else
            font.setBold(false);
        PaintFitted(painter, QRectF(box.left() + 4, box.top() + line * k, box.width() - 8, line), font, lines[k], 0.5);
    }
}

// The colour scale's key: from 0 to 100 %, in the given strip.
void PaintKey(QPainter& painter, const QRectF& strip)
{
    const ColourScale& scale = ColourScale::Viridis();
    // The strip is drawn as 50 pieces, each coloured at its own midpoint (piece 0 at 0.01, piece
    // 49 at 0.99), and each is 0.5 wider so no seam shows between neighbours.
    constexpr int kSteps = 50;
    for (int k = 0; k < kSteps; ++k) {
        const QRectF piece(strip.left() + strip.width() * k / kSteps, strip.top(), strip.width() / kSteps + 0.5,
                           strip.height());
        painter.fillRect(piece, scale.At((k + 0.5) / kSteps));
    }
    painter.setPen(kInk);
    const QFont font = LabelFont();
    // 0 % sits left of the strip, 100 % right of it, and the caption under it.
    PaintFitted(painter, QRectF(strip.left() - 80, strip.top(), 75, strip.height()), font, Percent(0, 0));
    PaintFitted(painter, QRectF(strip.right() + 5, strip.top(), 90, strip.height()), font, Percent(1, 0));
    PaintFitted(painter, QRectF(strip.left(), strip.bottom() + 4, strip.width(), strip.height()), font,
                PlotText::tr("the chance to take the territory under the best plan"));
}

}  // namespace

// The defence text is "d" and the dice where a territory has its own, then h or a for its bonus;
// empty means the battle's own. Each territory's chance comes from exact where given, else from
// taken[t], and stays empty when taken is shorter; allTaken likewise prefers exact's attackerWins.
TreePicture TreePictureOf(const mMain::TreeSettings& settings, const std::optional<mMain::ExactTree>& exact,
                          const std::vector<std::optional<double>>& taken, const std::optional<double>& allTaken,
                          const RunSetup& run, std::vector<QString> plan)
{
    TreePicture picture;
    picture.dice = DiceSetup::Of(settings.dice);
    picture.attackerArmies = settings.attackerArmies;
    picture.leave = settings.leave;
    picture.run = run;
    picture.tree = QString::fromStdString(mMain::WriteTree(settings.tree));
    for (std::size_t t = 0; t < settings.tree.territories.size(); ++t) {
        const mMain::TreeTerritory& territory = settings.tree.territories[t];
        TreeBox box;
        box.parent = territory.parent;
        box.defenders = territory.defenders;
        if (territory.dice > 0)
            box.defence += QStringLiteral("d") + Number(territory.dice);
        if (territory.bonus == mMain::DieBonus::High)
            box.defence += QLatin1Char('h');
        else if (territory.bonus == mMain::DieBonus::All)
            box.defence += QLatin1Char('a');
        if (exact)
            box.taken = exact->territories[t].taken;
        else if (t < taken.size())
            box.taken = taken[t];
        picture.territories.push_back(box);
    }
    picture.allTaken = exact ? std::optional{exact->attackerWins} : allTaken;
    picture.plan = std::move(plan);
    return picture;
}

void PaintTree(QPainter& painter, const TreePicture& p, const Canvas& canvas)
{
    // Saved here and restored at the end, so the pen, brush, font and antialiasing set below stay
    // inside this call.
    painter.save();
    painter.fillRect(QRectF(0, 0, canvas.width, canvas.height), kBackground);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A short title that a phone's width holds: the chance; what was attacked under it.
    constexpr qsizetype kLongestTree = 24;
    // A tree written longer than 24 characters is named by its territory count instead, as "12
    // territories".
    const QString against = p.tree.size() <= kLongestTree
                                ? p.tree
                                : PlotText::tr("%1 territories").arg(Number(std::int64_t(p.territories.size())));
    const QString title = PlotText::tr("The best plan takes everything: %1")
                              .arg(p.allTaken ? Percent(*p.allTaken, 1) : PlotText::tr("n/a"));
    const QString subtitle = PlotText::tr("%1; %2 attacker armies against %3; leaves %4 in each territory taken; %5")
                                 .arg(DiceLimits(p.dice), Number(p.attackerArmies), against, Number(p.leave),
                                      Runs(p.run, PlotText::tr("attacks: %1")));
    PaintTitle(painter, Titled(title, p.run.partial), subtitle, canvas);

    double leaves = 0;
    double depths = 0;
    const std::vector<Spot> spots = Spots(p, leaves, depths);
    // The plan beside a narrow tree on a wide canvas, else below it.
    const bool withPlan = !p.plan.empty();
    // The plan goes beside only on a canvas at least as wide as it is tall and for a tree whose
    // leaves number no more than its depth plus two.
    const bool planBeside = withPlan && canvas.width >= canvas.height && leaves <= depths + 2;
    // Keeps 90 units plus the margin free under the tree for the colour key, painted 20 below
    // all's bottom.
    const QRectF all(kMargin, kTop, canvas.width - 2 * kMargin, canvas.height - kTop - kMargin - 90);
    QRectF treeArea = all;
    QRectF planArea;
    if (planBeside) {
        treeArea.setWidth(all.width() * 0.5);
        planArea = QRectF(treeArea.right() + kMargin, all.top(), all.right() - treeArea.right() - kMargin, all.height());
    } else if (withPlan) {
        // Below the tree: on a tall canvas the tree takes what its leaves need, up to most of it.
        const double share = canvas.height > canvas.width ? std::clamp(leaves * 70 / all.height(), 0.45, 0.65) : 0.55;
        // On a tall canvas, 6 leaves over 1000 units of height give 0.42, raised to 0.45, and 12
        // leaves give 0.84, cut to 0.65; a wide canvas always gives 0.55.
        treeArea.setHeight(all.height() * share);
        planArea = QRectF(all.left(), treeArea.bottom() + kMargin / 2, all.width(),
                          all.bottom() - treeArea.bottom() - kMargin / 2);
    }

    // Depth across or down, whichever gives the boxes more room.
    const auto boxRoom = [&](bool across) {
        const double depthRoom = (across ? treeArea.width() : treeArea.height()) / (depths + 1);
        const double breadthRoom = (across ? treeArea.height() : treeArea.width()) / std::max(leaves, 1.0);
        // A score for the box's area: depth capped at 220 and breadth at 110, times a factor below
        // 1 once the smaller of them drops under 80, so thin boxes lose to squarer ones.
        return std::min(depthRoom * 0.62, 220.0) * std::min(breadthRoom * 0.82, 110.0) *
               std::min(1.0, std::min(depthRoom * 0.62, breadthRoom * 0.82) / 80);
    };
    // Depth runs across when that scores at least as well as down, so ties go across.
    const bool across = boxRoom(true) >= boxRoom(false);
    const double depthRoom = (across ? treeArea.width() : treeArea.height()) / (depths + 1);
    const double breadthRoom = (across ? treeArea.height() : treeArea.width()) / std::max(leaves, 1.0);
    // Boxes take 62 % of a depth step and 82 % of a leaf slot, leaving gaps for the arrows; either
    // way a box is at most 220 wide and 110 high.
    const double boxDepth = std::min(depthRoom * 0.62, across ? 220.0 : 110.0);
    const double boxBreadth = std::min(breadthRoom * 0.82, across ? 110.0 : 220.0);
    const auto boxAt = [&](std::size_t place) {
        // A box is centred in its cell: depth 1 running across lands at treeArea.left() + 1.5 ×
        // depthRoom.
        const double d = (across ? treeArea.left() : treeArea.top()) + depthRoom * (spots[place].depth + 0.5);
        const double b = (across ? treeArea.top() : treeArea.left()) + breadthRoom * (spots[place].across + 0.5);
        const QPointF centre = across ? QPointF(d, b) : QPointF(b, d);
        const QSizeF size = across ? QSizeF(boxDepth, boxBreadth) : QSizeF(boxBreadth, boxDepth);
        return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
    };

    painter.setPen(QPen(kInk, 2));
    // Arrows go first so the boxes paint over any overlap. Each runs from the edge of the parent's
    // box to the edge of the child's, with a head of 16 at most, or a quarter of the box's breadth
    // on small boxes.
    for (std::size_t t = 0; t < p.territories.size(); ++t) {
        const QRectF from = boxAt(static_cast<std::size_t>(p.territories[t].parent + 1));
        const QRectF to = boxAt(t + 1);
        PaintArrow(painter, Edge(from, to.center()), Edge(to, from.center()), std::min(16.0, boxBreadth / 4));
    }
    PaintBox(painter, boxAt(0), QColor(0xee, 0xee, 0xee),
             {PlotText::tr("Attacker"), PlotText::tr("%1 armies").arg(Number(p.attackerArmies))});
    for (std::size_t t = 0; t < p.territories.size(); ++t) {
        const TreeBox& box = p.territories[t];
        // Boxes with no chance are grey, off the colour scale.
        const QColor fill = box.taken ? ColourScale::Viridis().At(*box.taken) : QColor(0xcc, 0xcc, 0xcc);
        //: A territory's box: its number and its defenders, e.g. "#2: 5".
        QString head = PlotText::tr("#%1: %2").arg(Number(std::int64_t(t) + 1), Number(box.defenders));
        if (!box.defence.isEmpty())
            head += QLatin1Char(' ') + box.defence;
        PaintBox(painter, boxAt(t + 1), fill, {head, box.taken ? Percent(*box.taken, 1) : PlotText::tr("n/a")});
    }
    // Starts 100 in from the left and is at most 500 wide, leaving room for its 0 % and 100 %
    // labels.
    PaintKey(painter, QRectF(all.left() + 100, all.bottom() + 20, std::min(500.0, all.width() - 220), 24));

    if (withPlan) {
        painter.setPen(kInk);
        QFont heading = LabelFont();
        heading.setBold(true);
        // The plan's lines a little smaller than the boxes' words, as many of them as fit.
        QFont words = LabelFont();
        // The max with 1 keeps a pixel size of at least 1, since a font sized in points reports -1
        // here.
        words.setPixelSize(std::max(1, words.pixelSize() * 9 / 10));
        const double line = QFontMetricsF(words).height() * 1.25;
        PaintFitted(painter, QRectF(planArea.left(), planArea.top(), planArea.width(), line), heading,
                    PlotText::tr("The plan, for the counts it most likely meets"));
        double y = planArea.top() + line * 1.3;
        const QFontMetricsF metrics(words);
        for (const QString& text : p.plan) {
            // Stops at the first decision whose line, or whose whole wrapped text, would pass the
            // plan area's bottom; later, shorter lines are not tried.
            if (y + line > planArea.bottom())
                break;
            // A long decision wraps onto the lines below it.
            const QRectF room(planArea.left(), y, planArea.width(), planArea.bottom() - y);
            const QRectF used = metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            if (used.bottom() > planArea.bottom())
                break;
            painter.setFont(words);
            painter.drawText(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            // The next decision starts 0.3 of a line under the last one's wrapped bottom.
            y = used.bottom() + line * 0.3;
        }
    }
    painter.restore();
}

}  // namespace velmoran::plots
