// The pictures of chains, goal tables and the at-least curve, the percentages written in a
// sweep's cells, and PaintPicture's scaled drawing: drawn from hand-made figures and read back.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "bar_chart_painter.h"
#include "chart_legend.h"
#include "chart_style.h"
#include "heatmap_painter.h"
#include "picture_checks.h"
#include "picture_file.h"
#include "pictures.h"

using namespace velmoran::plots;
using velmoran::test::CheckPicture;

namespace {

using mMain::TieRule;

// A chain against the given defenders, its chances falling territory by territory, that ends
// with 1 to `left` armies (a bell over them), exact and, when asked, simulated.
Chain MakeChain(const std::vector<std::int32_t>& defenders, std::int32_t left, bool simulated)
{
    Chain chain;
    chain.dice = {3, 2, TieRule::Defender};
    chain.attackerArmies = left + std::int32_t(defenders.size());
    chain.run = {simulated ? 1000 : 0, 7, false};
    double chance = 1;
    for (const std::int32_t d : defenders) {
        chance *= 0.9;
        TerritoryBar bar{d, chance, std::nullopt, std::nullopt};
        if (simulated) {
            bar.simulated = chance * 0.98;
            bar.simulated95 = mMain::Interval{chance * 0.95, chance * 1.01};
        }
        chain.territories.push_back(bar);
    }
    double total = 0;
    for (std::int32_t k = 1; k <= left; ++k)
        total += std::exp(-std::pow((k - left / 2.0) / (left / 5.0 + 1), 2));
    for (std::int32_t k = 1; k <= left; ++k) {
        const double share = std::exp(-std::pow((k - left / 2.0) / (left / 5.0 + 1), 2)) / total * chance;
        chain.armiesLeft.push_back({k, share, simulated ? std::optional(share * 1.02) : std::nullopt});
    }
    double atLeast = 0;
    chain.atLeast.exact.resize(std::size_t(left));
    for (std::int32_t k = left; k >= 1; --k) {
        atLeast += *chain.armiesLeft[std::size_t(k - 1)].exact;
        chain.atLeast.exact[std::size_t(k - 1)] = atLeast;
    }
    if (simulated)
        chain.atLeast.simulated = chain.atLeast.exact;
    return chain;
}

// -D 1-rows --goal 80%: about 1.4 armies a defender; the last count out of reach when asked.
GoalTable MakeGoals(std::int32_t rows, bool lastOutOfReach)
{
    GoalTable table;
    table.dice = {3, 2, TieRule::Defender};
    table.goal = 0.8;
    for (std::int32_t d = 1; d <= rows; ++d)
        table.marks.push_back({d, std::int32_t(std::lround(d * 1.4 + 2)), 0.8 + d % 7 / 100.0, std::nullopt});
    if (lastOutOfReach) {
        table.marks.back().armies.reset();
        table.marks.back().chance.reset();
    }
    return table;
}

// Ten armies against four: the defender holds with 4..1 left, the attacker wins with 1..10.
WholeBattle BattleWithCurve(std::optional<double> atLeast)
{
    WholeBattle battle;
    battle.attackerArmies = 10;
    battle.defenderArmies = 4;
    for (int left = 4; left >= 1; --left)
        battle.ends.push_back({0, left, 0.02, std::nullopt});
    for (int left = 1; left <= 10; ++left)
        battle.ends.push_back({left, 0, 0.092, std::nullopt});
    battle.exactWin = 0.92;
    if (atLeast)
        battle.atLeast.exact.assign(10, *atLeast);
    return battle;
}

QImage Drawn(const Painting& paint, QSize size = QSize(int(kCanvasWidth), int(kCanvasHeight)))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// Every text element's content of an SVG the picture was written to.
QStringList SvgTexts(const Painting& paint)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("picture.svg"));
    if (WritePicture(file, paint))
        return {};
    return velmoran::test::SvgTextsIn(file);
}

}  // namespace

class ChainGoalPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyFormat_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("png") << "png";
        QTest::newRow("svg") << "svg";
        QTest::newRow("pdf") << "pdf";
    }

    // Bars and marks are the only paths: the curve, the markers and the whiskers are not.
    void everyFormat()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const std::vector<std::int32_t> fourteen{22, 8, 2, 2, 2, 7, 1, 1, 3, 1, 2, 3, 5, 1};
        const Chain chain = MakeChain(fourteen, 58, true);
        const Chain single = MakeChain({8}, 10, false);
        const GoalTable goals = MakeGoals(30, true);
        const WholeBattle battle = BattleWithCurve(0.5);
        const struct {
            QString name;
            Picture picture;
            int paths;
        } pictures[] = {
            {"chain", chain, 14 + 58},
            {"single", single, 1 + 10},
            {"goals", goals, 29},
            {"battle", battle, 14},
        };
        for (const auto& picture : pictures) {
            const QString file = dir.filePath(picture.name + QLatin1Char('.') + extension);
            const Picture& drawn = picture.picture;
            const auto failure = WritePicture(file, [&](QPainter& p) {
                PaintPicture(p, QRectF(0, 0, kCanvasWidth, kCanvasHeight), drawn);
            });
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            const QString problem = CheckPicture(file, picture.paths);
            QVERIFY2(problem.isEmpty(), qPrintable(picture.name + QLatin1String(": ") + problem));
        }
    }

    // Thousands of counts left are gathered into round bins (50 each for 1..5000), and a
    // thousand territories are a bar each; the labels that remain are round counts.
    void manyCountsStayLegible()
    {
        const Chain chain = MakeChain(std::vector<std::int32_t>(1000, 3), 5000, false);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("chain.svg"));
        QVERIFY(!WritePicture(file, [&](QPainter& p) { PaintChain(p, chain); }));
        QCOMPARE(CheckPicture(file, 1000 + 101), QString());
        const QStringList texts = SvgTexts([&](QPainter& p) { PaintChain(p, chain); });
        QVERIFY(texts.contains(QStringLiteral("500")));
        QVERIFY(!texts.contains(QStringLiteral("501")));
        QVERIFY(!texts.contains(QStringLiteral("999")));
        QVERIFY(texts.contains(QStringLiteral("The attacker's armies left after taking every territory, in bars of 50 "
                                              "from the count under each")));
    }

    // 5000 against 3000: 8000 ends gathered into bins of 50 a side (61 and 101 bars, the first
    // of each from 1, the last of a single count); the bars' heights, against the tallest (a
    // full bin of the attacker's, 50 × 0.7/5000), sum to the whole battle.
    void manyEndsInRoundBins()
    {
        WholeBattle battle;
        battle.attackerArmies = 5000;
        battle.defenderArmies = 3000;
        battle.run = {1000, 7, false};
        for (int left = 3000; left >= 1; --left)
            battle.ends.push_back({0, left, 0.3 / 3000, 0.3 / 3000});
        for (int left = 1; left <= 5000; ++left)
            battle.ends.push_back({left, 0, 0.7 / 5000, 0.7 / 5000});
        battle.exactWin = 0.7;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("battle.svg"));
        QVERIFY(!WritePicture(file, [&](QPainter& p) { PaintWholeBattle(p, battle); }));
        QCOMPARE(CheckPicture(file, 61 + 101), QString());
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(in.readAll());
        const QRegularExpression number(QStringLiteral("-?[0-9.]+(?:e-?[0-9]+)?"));
        double heights = 0;
        double tallest = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("path"))
                continue;
            const QString d = xml.attributes().value(QLatin1String("d")).toString();
            std::vector<double> ys;
            auto it = number.globalMatch(d);
            for (int i = 0; it.hasNext(); ++i) {
                const double value = it.next().captured().toDouble();
                if (i % 2 == 1)
                    ys.push_back(value);
            }
            QVERIFY(!ys.empty());
            const double height = *std::max_element(ys.begin(), ys.end()) - *std::min_element(ys.begin(), ys.end());
            heights += height;
            tallest = std::max(tallest, height);
        }
        QVERIFY(tallest > 100);
        QVERIFY2(std::abs(heights / tallest - 1.0 / (50 * 0.7 / 5000)) < 0.1, qPrintable(QString::number(heights / tallest)));
        const QStringList texts = SvgTexts([&](QPainter& p) { PaintWholeBattle(p, battle); });
        QVERIFY(texts.contains(QStringLiteral("Defender's armies left in groups of 50: it holds")));
        QVERIFY(texts.contains(QStringLiteral("Attacker's armies left in groups of 50: it wins")));
        QVERIFY(!texts.contains(QStringLiteral("2999")));
    }

    // The curve runs over the attacker's winning ends (drawn over their bars, 92 % of the axis
    // high) at its height on the right-hand axis, and only where it is given.
    void atLeastCurveOverTheEnds()
    {
        const QRectF plot = FullBarPlot(true);
        const double pitch = plot.width() / 14;
        const QPoint onCurve(int(plot.left() + 9.5 * pitch), int(plot.bottom() - 0.5 * plot.height()));
        const QImage with = Drawn([](QPainter& p) { PaintWholeBattle(p, BattleWithCurve(0.5)); });
        QCOMPARE(with.pixelColor(onCurve), kCurve);
        // Not over the defender's ends.
        const QPoint overHolds(int(plot.left() + 1.5 * pitch), onCurve.y());
        QVERIFY(with.pixelColor(overHolds) != kCurve);
        const QImage without = Drawn([](QPainter& p) { PaintWholeBattle(p, BattleWithCurve(std::nullopt)); });
        const QRectF wider = FullBarPlot(false);
        const double widerPitch = wider.width() / 14;
        QCOMPARE(without.pixelColor(int(wider.left() + 9.5 * widerPitch), onCurve.y()), kAttackerBar);
        for (int x = int(wider.left()); x < int(kCanvasWidth); ++x)
            QVERIFY(without.pixelColor(x, onCurve.y()) != kCurve);
    }

    // A goal table writes the armies on every mark while the rows are tall enough, and on round
    // counts only when they are not; the goal is in the line under the title.
    void goalNumbersOnTheMarks()
    {
        const QStringList thirty = SvgTexts([](QPainter& p) { PaintGoalTable(p, MakeGoals(30, true)); });
        for (std::int32_t d = 1; d < 30; ++d)
            QVERIFY2(thirty.filter(QRegularExpression(QStringLiteral("^%1 \\(").arg(std::lround(d * 1.4 + 2)))).size() >= 1,
                     qPrintable(QString::number(d)));
        QVERIFY(thirty.contains(QStringLiteral("out of reach")));
        QVERIFY(!thirty.filter(QStringLiteral("Goal: the attacker wins with at least 80 %")).isEmpty());
        const QStringList thousand = SvgTexts([](QPainter& p) { PaintGoalTable(p, MakeGoals(1000, false)); });
        QVERIFY(thousand.contains(QString::number(std::lround(500 * 1.4 + 2))));  // row 500
        QVERIFY(!thousand.contains(QString::number(std::lround(501 * 1.4 + 2))));
        QVERIFY(thousand.size() < 200);
    }

    // Each of 30 × 30 cells carries its percentage, wholly inside the cell: a column just within
    // either edge is the cell's colour alone, while the middle holds the text.
    void sweepCellsWritten_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("below one half") << 0.0 << 0.49;
        QTest::newRow("up to certain") << 0.5 << 1.0;
    }

    void sweepCellsWritten()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        WholeBattleSweep sweep;
        sweep.attackerWins = {1, 30, 1, 30, {}};
        sweep.attackerWins.Resize();
        for (std::size_t i = 0; i < sweep.attackerWins.values.size(); ++i)
            sweep.attackerWins.values[i] = low + (high - low) * double(i % 97) / 96;
        sweep.attackerWins.values[5] = high == 1.0 ? 0.996 : 0.004;  // ">99" and "<1"
        const QImage image = Drawn([&](QPainter& p) { PaintWholeBattleSweep(p, sweep); });
        const HeatmapLayout layout = LayOutHeatmap(30, 30);
        for (int column = 0; column < 30; ++column) {
            for (int row = 0; row < 30; ++row) {
                const QRect cell = layout.Cell(column, row).toAlignedRect().adjusted(2, 2, -2, -2);
                const QColor fill = ColourScale::Viridis().At(*sweep.attackerWins.At(column + 1, row + 1));
                for (int y = cell.top(); y <= cell.bottom(); ++y) {
                    QCOMPARE(image.pixelColor(cell.left(), y), fill);
                    QCOMPARE(image.pixelColor(cell.right(), y), fill);
                }
                int inked = 0;
                for (int x = cell.left(); x <= cell.right(); ++x)
                    inked += image.pixelColor(x, cell.center().y()) != fill ? 1 : 0;
                QVERIFY2(inked >= 3, qPrintable(QStringLiteral("cell %1, %2").arg(column).arg(row)));
            }
        }
        const QStringList texts = SvgTexts([&](QPainter& p) { PaintWholeBattleSweep(p, sweep); });
        QVERIFY(texts.contains(high == 1.0 ? QStringLiteral(">99") : QStringLiteral("<1")));
        QVERIFY(texts.contains(QStringLiteral("The attacker wins, in % (line: 50 %)")));
    }

    // On a narrow window the title is set smaller and the line under it is broken in two rather
    // than either being cut short; a line that fits stays one.
    void longLineUnderTheTitleBreaksInTwo()
    {
        Chain chain = std::get<Chain>(Picture(MakeChain({5, 3, 2}, 12, true)));
        chain.run = {1000000, 18446744073709551615ULL, false};
        chain.leave = 2;
        chain.stopAt = 3;
        const auto texts = [&](double width) {
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("window.svg"));
            const auto failure = WritePicture(file, [&](QPainter& p) {
                PaintPictureAt(p, QRectF(0, 0, width / 2, width * 0.75 / 2), chain, 0.5);
            });
            return failure ? QStringList() : velmoran::test::SvgTextsIn(file);
        };
        const QString seed = QStringLiteral("18446744073709551615");
        const QStringList narrow = texts(1100);
        QVERIFY(!narrow.isEmpty());
        const QString top = narrow.mid(0, 3).join(QLatin1Char('|'));
        QVERIFY2(!top.contains(QChar(0x2026)) && top.contains(QStringLiteral("72.9 %")), qPrintable(top));
        const auto line = [&](const QStringList& all) {
            return std::find_if(all.begin(), all.end(), [&](const QString& t) { return t.contains(seed); });
        };
        QVERIFY(line(narrow) != narrow.end());
        QVERIFY2(!line(narrow)->contains(QStringLiteral("At most")), qPrintable(*line(narrow)));
        const QStringList wide = texts(1600);
        QVERIFY(line(wide) != wide.end());
        QVERIFY2(line(wide)->contains(QStringLiteral("At most")), qPrintable(*line(wide)));
    }

    // A window's rectangle gets the file's drawing, scaled whole and centred; nothing outside it.
    void paintPictureScalesIntoItsRectangle()
    {
        const Picture chain = MakeChain({5, 3, 2}, 12, true);
        const QImage direct = Drawn([&](QPainter& p) { PaintChain(p, std::get<Chain>(chain)); });
        const QImage full = Drawn([&](QPainter& p) { PaintPicture(p, QRectF(0, 0, kCanvasWidth, kCanvasHeight), chain); });
        QCOMPARE(full, direct);
        // Twice as wide as the canvas's proportions: half the width on either side stays as it was.
        const QImage wide = Drawn([&](QPainter& p) { PaintPicture(p, QRectF(0, 0, 800, 300), chain); }, QSize(800, 300));
        for (int y = 0; y < 300; y += 7) {
            QCOMPARE(wide.pixelColor(199, y), QColor(Qt::gray));
            QCOMPARE(wide.pixelColor(601, y), QColor(Qt::gray));
        }
        QCOMPARE(wide.pixelColor(201, 1), kBackground);
        QCOMPARE(wide.pixelColor(599, 298), kBackground);
        const QImage scaled = direct.scaledToWidth(400, Qt::SmoothTransformation);
        int close = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                close += std::abs(qGray(scaled.pixel(x, y)) - qGray(wide.pixel(200 + x, y))) < 64 ? 1 : 0;
        QVERIFY2(close > 400 * 300 * 95 / 100, qPrintable(QString::number(close)));
        // An empty rectangle paints nothing.
        QCOMPARE(Drawn([&](QPainter& p) { PaintPicture(p, QRectF(10, 10, 0, 50), chain); }, QSize(40, 40)),
                 Drawn([](QPainter&) {}, QSize(40, 40)));
    }
};

QTEST_MAIN(ChainGoalPicturesTest)
#include "chain_goal_pictures_test.moc"
