// The painters of the whole-battle pictures, drawn from hand-made figures into every format,
// and the colour scales and label spacing every picture shares.
#include <cmath>
#include <limits>
#include <stdexcept>

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "chart_style.h"
#include "colour_scales.h"
#include "heatmap_painter.h"
#include "picture_checks.h"
#include "picture_text.h"
#include "picture_file.h"
#include "pictures.h"

using namespace velmoran::plots;
using velmoran::test::CheckPicture;

namespace {

using mMain::TieRule;

// A 10 v 8 battle: the defender holds with 1 to 8 left, the attacker wins with 1 to 10 left;
// the chances fall off away from the middle, the simulated shares a little off them.
WholeBattle TenAgainstEight(bool simulated)
{
    WholeBattle battle;
    battle.dice = {3, 2, TieRule::Nobody};
    battle.attackerArmies = 10;
    battle.defenderArmies = 8;
    battle.run = {simulated ? 100000 : 0, 5, false};
    double total = 0;
    for (int left = 8; left >= 1; --left)
        battle.ends.push_back({0, left, 1.0 / (left + 1), std::nullopt});
    for (int left = 1; left <= 10; ++left)
        battle.ends.push_back({left, 0, 1.0 / (12 - left), std::nullopt});
    for (const BattleEndBar& end : battle.ends)
        total += *end.exact;
    double wins = 0;
    for (BattleEndBar& end : battle.ends) {
        *end.exact /= total;
        if (simulated)
            end.simulated = *end.exact * 1.03;
        wins += end.defenderLeft == 0 ? *end.exact : 0;
    }
    battle.exactWin = wins;
    return battle;
}

// Attacker armies 1..6 against defender armies 1..5: the attacker's chance grows with its
// lead; the battles from (6, 4) on were not reached.
WholeBattleSweep SmallSweep()
{
    WholeBattleSweep sweep;
    sweep.dice = {3, 2, TieRule::Defender};
    sweep.run = {0, std::nullopt, true};
    sweep.attackerWins = {1, 6, 1, 5, {}};
    sweep.attackerWins.Resize();
    for (int a = 1; a <= 6; ++a)
        for (int d = 1; d <= 5; ++d)
            if (a < 6 || d < 4)
                sweep.attackerWins.At(a, d) = 1 / (1 + std::exp(-(a - d - 0.5)));
    return sweep;
}

// The largest counts the command line takes, run as long as it lets them, cut short: each
// picture's title and subtitle at their longest.
constexpr std::int32_t kMostDice = 32767;
constexpr std::int32_t kMostArmies = 1000000;
const RunSetup kLongestRun{1000000000, std::numeric_limits<std::uint64_t>::max(), true};

WholeBattle HugeBattle()
{
    WholeBattle battle;
    battle.dice = {kMostDice, kMostDice, TieRule::Defender};
    battle.attackerArmies = kMostArmies;
    battle.defenderArmies = kMostArmies;
    battle.stopAt = kMostArmies - 1;
    battle.run = kLongestRun;
    battle.simulatedWin = 0.5;
    battle.ends = {{0, kMostArmies, std::nullopt, 0.5}, {kMostArmies, 0, std::nullopt, 0.5}};
    return battle;
}

WholeBattleSweep HugeSweep()
{
    WholeBattleSweep sweep;
    sweep.dice = {kMostDice, kMostDice, TieRule::Defender};
    sweep.stopAt = kMostArmies - 2;
    sweep.run = kLongestRun;
    sweep.attackerWins = {kMostArmies - 1, kMostArmies, kMostArmies - 1, kMostArmies, {0.2, 0.4, 0.6, 0.8}};
    return sweep;
}

int Present(const SweepGrid& grid)
{
    int cells = 0;
    for (const auto& value : grid.values)
        cells += value ? 1 : 0;
    return cells;
}

QImage Drawn(const Painting& paint)
{
    QImage image(int(kCanvasWidth), int(kCanvasHeight), QImage::Format_RGB32);
    QPainter painter(&image);
    paint(painter);
    return image;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void wholeBattlePicturesInEveryFormat_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::newRow("png") << "png";
        QTest::newRow("svg") << "svg";
        QTest::newRow("pdf") << "pdf";
    }

    void wholeBattlePicturesInEveryFormat()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const WholeBattle battle = TenAgainstEight(true);
        const WholeBattle exactOnly = TenAgainstEight(false);
        const WholeBattleSweep sweep = SmallSweep();
        const struct {
            QString name;
            Painting paint;
            int paths;
        } pictures[] = {
            {"battle", [&](QPainter& p) { PaintWholeBattle(p, battle); }, 18},
            {"exact-battle", [&](QPainter& p) { PaintWholeBattle(p, exactOnly); }, 18},
            {"sweep", [&](QPainter& p) { PaintWholeBattleSweep(p, sweep); }, Present(sweep.attackerWins)},
        };
        for (const auto& picture : pictures) {
            const QString file = dir.filePath(picture.name + QLatin1Char('.') + extension);
            const auto failure = WritePicture(file, picture.paint);
            QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
            const QString problem = CheckPicture(file, picture.paths);
            QVERIFY2(problem.isEmpty(), qPrintable(picture.name + QLatin1String(": ") + problem));
        }
        // The picture went to its file through a temporary one that is gone.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    void thePictureReachesItsFileInOneStep_data() { wholeBattlePicturesInEveryFormat_data(); }

    // The old picture stays whole while the new one is painted, and after a painting that fails;
    // only a complete picture replaces it.
    void thePictureReachesItsFileInOneStep()
    {
        QFETCH(QString, extension);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sweep.") + extension);
        const QByteArray old("the old picture, whole");
        const auto contents = [&] {
            QFile in(file);
            return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        };
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(old), old.size());
        }
        QByteArray whilePainted;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, WritePicture(file, [&](QPainter& p) {
                                     PaintWholeBattleSweep(p, SmallSweep());
                                     whilePainted = contents();
                                     throw std::runtime_error("the painting failed");
                                 }));
        QCOMPARE(whilePainted, old);
        QCOMPARE(contents(), old);
        QVERIFY(!WritePicture(file, [&](QPainter& p) {
            PaintWholeBattleSweep(p, SmallSweep());
            whilePainted = contents();
        }));
        QCOMPARE(whilePainted, old);
        const QString problem = CheckPicture(file, Present(SmallSweep().attackerWins));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sweep.") + extension});
    }

    void partialPicturesSaySo()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sweep.svg"));
        QVERIFY(!WritePicture(file, [](QPainter& p) { PaintWholeBattleSweep(p, SmallSweep()); }));
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("(partial)"));
    }

    // However long the title and the line under it, they are drawn whole inside the picture's
    // margins: a line cut off at the edge of its box would leave ink in the box's outermost columns.
    void titlesFitThePicture()
    {
        ThrowOutcomes throws;
        throws.dice = {kMostDice, kMostDice, TieRule::Defender};
        throws.run = kLongestRun;
        throws.bars = {{0, 1, 0.5, std::nullopt, std::nullopt}, {1, 0, 0.5, std::nullopt, std::nullopt}};
        ThrowSweep throwSweep;
        throwSweep.rules.ties = TieRule::Defender;
        throwSweep.run = kLongestRun;
        throwSweep.attackerPerDefender = {kMostDice - 1, kMostDice, kMostDice - 1, kMostDice, {0.5, 1.0, 1.5, 2.0}};
        const WholeBattle battle = HugeBattle();
        const WholeBattleSweep sweep = HugeSweep();
        const struct {
            const char* name;
            Painting paint;
        } pictures[] = {
            {"throw outcomes", [&](QPainter& p) { PaintThrowOutcomes(p, throws); }},
            {"throw sweep", [&](QPainter& p) { PaintThrowSweep(p, throwSweep); }},
            {"whole battle", [&](QPainter& p) { PaintWholeBattle(p, battle); }},
            {"whole-battle sweep", [&](QPainter& p) { PaintWholeBattleSweep(p, sweep); }},
        };
        constexpr int kBand = 118;   // the title and subtitle; the charts begin below
        constexpr int kMargin = 40 + 1;  // left free on either side, and the box's outermost column
        for (const auto& picture : pictures) {
            const QImage image = Drawn(picture.paint);
            int inked = 0;
            for (int y = 0; y < kBand; ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const bool background = image.pixelColor(x, y) == kBackground;
                    if (x < kMargin || x >= image.width() - kMargin)
                        QVERIFY2(background, qPrintable(QStringLiteral("%1: ink at %2, %3").arg(picture.name).arg(x).arg(y)));
                    inked += background ? 0 : 1;
                }
            }
            QVERIFY2(inked > 1000, picture.name);
        }
    }

    void unwritableFilesAreRefused()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("no-such-folder/sweep.png"));
        QVERIFY(CheckWritable(file));
        QVERIFY(WritePicture(file, [](QPainter& p) { PaintWholeBattleSweep(p, SmallSweep()); }));
        QVERIFY(!QFile::exists(file));
        QVERIFY(!CheckWritable(dir.filePath(QStringLiteral("sweep.png"))));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);  // the check leaves nothing behind
        QVERIFY(WritePicture(dir.filePath(QStringLiteral("sweep.jpg")), [](QPainter&) {}));
    }

    // Higher chances are lighter, so the scale reads in greyscale; the 50 % line runs between
    // the cells on either side of it.
    void winChanceHeatmapPixels()
    {
        WholeBattleSweep sweep;
        sweep.attackerWins = {1, 2, 1, 1, {0.4, 0.6}};
        const QImage image = Drawn([&](QPainter& p) { PaintWholeBattleSweep(p, sweep); });
        const HeatmapLayout layout = LayOutHeatmap(2, 1);
        const auto inside = [&](int column) {
            const QRectF cell = layout.Cell(column, 0);
            return image.pixelColor((cell.topLeft() + QPointF(cell.width() * 0.15, cell.height() * 0.15)).toPoint());
        };
        QCOMPARE(inside(0), ColourScale::Viridis().At(0.4));
        QCOMPARE(inside(1), ColourScale::Viridis().At(0.6));
        QVERIFY(inside(1).lightnessF() > inside(0).lightnessF());
        const QPointF edge(layout.Cell(1, 0).left(), layout.Cell(1, 0).center().y() / 2 + layout.grid.top() / 2);
        QCOMPARE(image.pixelColor(edge.toPoint()), kInk);
        // No line where both sides lie above it.
        sweep.attackerWins.values = {0.55, 0.6};
        const QImage above = Drawn([&](QPainter& p) { PaintWholeBattleSweep(p, sweep); });
        QCOMPARE(above.pixelColor(edge.toPoint()), ColourScale::Viridis().At(0.6));
    }

    void colourScales()
    {
        // A ratio and its inverse lie equally far from the neutral middle, in colours of about
        // the same strength; the viridis lightness rises all the way.
        const ColourScale& diverging = ColourScale::Diverging();
        QCOMPARE(diverging.At(RatioPosition(1, 8)), QColor(0xf7, 0xf7, 0xf7));
        for (const double ratio : {1.5, 2.0, 4.0, 7.9}) {
            const double up = RatioPosition(ratio, 8);
            const double down = RatioPosition(1 / ratio, 8);
            QVERIFY(up > 0.5);
            QCOMPARE(up - 0.5, 0.5 - down);
            QVERIFY(std::abs(diverging.At(up).lightnessF() - diverging.At(down).lightnessF()) < 0.06);
        }
        QCOMPARE(RatioPosition(8, 8), 1.0);
        QCOMPARE(RatioPosition(100, 8), 1.0);
        double last = -1;
        for (int i = 0; i <= 200; ++i) {
            const QColor c = ColourScale::Viridis().At(i / 200.0);
            const double luminance = 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
            QVERIFY2(luminance > last, qPrintable(QString::number(i)));
            last = luminance;
        }
    }

    void ratioSpanHoldsEveryRatio()
    {
        SweepGrid grid{1, 3, 1, 1, {1.0, 0.2, 3.1}};
        QCOMPARE(RatioSpan(grid), 8.0);  // 1/0.2 = 5 rounds up to the next power of two
        grid.values = {1.0, std::nullopt, 1.1};
        QCOMPARE(RatioSpan(grid), 2.0);
    }

    // Labels are thinned by a step of 1, 2 or 5 times a power of ten, the smallest that keeps
    // them the given distance apart.
    void percentsNeverRoundToAllOrNone_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("written");
        QTest::newRow("a half") << 0.5 << 1 << "50.0 %";
        QTest::newRow("all") << 1.0 << 1 << "100.0 %";
        QTest::newRow("none") << 0.0 << 1 << "0.0 %";
        QTest::newRow("just short of all") << 0.9998 << 1 << "> 99.9 %";
        QTest::newRow("just above none") << 0.0004 << 1 << "< 0.1 %";
        QTest::newRow("rounds up, not to all") << 0.9994 << 1 << "99.9 %";
        QTest::newRow("two decimals") << 0.99996 << 2 << "> 99.99 %";
    }

    void percentsNeverRoundToAllOrNone()
    {
        QFETCH(double, share);
        QFETCH(int, decimals);
        QFETCH(QString, written);
        // In the system's numbers, as the pictures write them.
        QCOMPARE(Percent(share, decimals), QString(written).replace('.', QLocale::system().decimalPoint()));
    }

    void labelSteps_data()
    {
        QTest::addColumn<double>("unit");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<int>("step");
        QTest::newRow("room for all") << 100.0 << 50.0 << 1;
        QTest::newRow("every other") << 30.0 << 50.0 << 2;
        QTest::newRow("60 counts on 1180 px") << 1180.0 / 60 << 50.0 << 5;
        QTest::newRow("exactly at the limit") << 10.0 << 50.0 << 5;
        QTest::newRow("tens") << 6.0 << 50.0 << 10;
    }

    void labelSteps()
    {
        QFETCH(double, unit);
        QFETCH(double, minimum);
        QFETCH(int, step);
        QCOMPARE(LabelStep(unit, minimum), step);
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
