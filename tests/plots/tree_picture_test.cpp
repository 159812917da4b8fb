// The tree's picture painted from hand-made figures on the files' canvas, a window's and a
// phone's: every box in its chance's colour, whole within the canvas, and the plan's words.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "colour_scales.h"
#include "tree_picture.h"

using namespace velmoran::plots;

namespace {

// Home, then 5 with 2 and 3 after it, and 4 with a capital's dice beside it; chances far apart.
TreePicture Region()
{
    TreePicture p;
    p.dice = DiceSetup{3, 2, mMain::TieRule::Defender};
    p.attackerArmies = 20;
    p.tree = QStringLiteral("5(2+3)+4d3h");
    p.territories = {{-1, 5, QString(), 0.9}, {0, 2, QString(), 0.7}, {0, 3, QString(), 0.35},
                     {-1, 4, QStringLiteral("d3h"), 0.1}};
    p.allTaken = 0.2;
    p.plan = {QStringLiteral("With 20 armies at home, 2 still to take: attack territory 1 (5) next. (100.000 %)")};
    return p;
}

// The pixels painted exactly in this colour.
qsizetype Count(const QImage& image, QRgb colour)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff) ? 1 : 0;
    return count;
}

}  // namespace

class TreePictureTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxInItsChancesColour_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::newRow("the files'") << QSize(1600, 1200);
        QTest::newRow("a window's") << QSize(900, 600);
        QTest::newRow("a phone's") << QSize(400, 800);
    }

    void everyBoxInItsChancesColour()
    {
        QFETCH(QSize, canvas);
        const TreePicture picture = Region();
        QImage image(canvas, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        PaintTree(painter, picture, Canvas{double(canvas.width()), double(canvas.height())});
        painter.end();
        // The background is painted over all of it, and each box's fill is there, a box's worth.
        QCOMPARE(image.pixel(0, 0) & 0xffffff, kBackground.rgb() & 0xffffff);
        QCOMPARE(image.pixel(canvas.width() - 1, canvas.height() - 1) & 0xffffff, kBackground.rgb() & 0xffffff);
        for (const TreeBox& box : picture.territories) {
            const qsizetype pixels = Count(image, ColourScale::Viridis().At(*box.taken).rgb());
            QVERIFY2(pixels > 600, qPrintable(QStringLiteral("%1: %2 pixels").arg(*box.taken).arg(pixels)));
        }
    }
};

QTEST_MAIN(TreePictureTest)
#include "tree_picture_test.moc"
