// The defender's card as a picture: drawn from hand-made cards into every format and read back,
// its cells' colours where the layout puts them, its gains where they fit, its page A4.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "card_picture.h"
#include "chart_style.h"
#include "picture_checks.h"
#include "picture_file.h"

using namespace velmoran::plots;
using velmoran::test::CheckPicture;
using velmoran::test::PdfPageSize;

namespace {

// A card of `rows` rows, defender counts from rows + 1 down to 2, against two dice of `faces`
// faces: one die is best against every third pattern, with a gain of 5 points; the last row,
// where asked, is never met.
DefenderCardPicture MakeCard(int rows, int faces, bool lastNotMet)
{
    DefenderCardPicture card;
    card.dice = {3, 2, mMain::TieRule::Defender};
    card.dice.attackerFaces = faces;
    card.dice.defenderChoice = mMain::DefenderChoice::Best;
    card.attackerArmies = rows + 4;
    card.defenderArmies = {rows + 1};
    card.card.patternDice = 2;
    const int patterns = faces * (faces + 1) / 2;
    for (int d = rows + 1; d >= 2; --d) {
        mMain::CardRow row;
        row.defender = d;
        row.mostDice = 2;
        if (!(lastNotMet && d == 2)) {
            row.attacker = d + 3;
            row.reach = 0.5;
            row.sameLow = d + 1;
            row.sameHigh = d + 3;
            for (int p = 0; p < patterns; ++p) {
                const bool one = p % 3 == 0;
                row.cells.push_back({{0.40, one ? 0.45 : 0.39}, one ? 1 : 2, one ? 0.05 : 0.0});
            }
        }
        card.card.rows.push_back(row);
    }
    return card;
}

int FewerDiceCells(const DefenderCardPicture& card)
{
    int cells = 0;
    for (const mMain::CardRow& row : card.card.rows)
        for (const mMain::CardCell& cell : row.cells)
            cells += cell.bestDice < row.mostDice ? 1 : 0;
    return cells;
}

std::optional<QString> Write(const QString& file, const DefenderCardPicture& card)
{
    const PictureCanvas canvas{CardCanvas(card), QPageSize(CardPageMillimetres(card), QPageSize::Millimeter)};
    return WritePicture(file, [&](QPainter& p) { PaintDefenderCard(p, card, canvas.logical); }, {}, canvas);
}

// Every text element's content of the SVG the card was written to.
QStringList SvgTexts(const DefenderCardPicture& card)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("card.svg"));
    if (Write(file, card))
        return {};
    return velmoran::test::SvgTextsIn(file);
}

}  // namespace

class CardPictureTest : public QObject {
    Q_OBJECT

private slots:
    // A card lies across an A4 page while its gains can be written so, upright where its rows
    // are too many for that; each fewer-dice cell is one path.
    void everyFormatOnAnA4Page_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("across");
        for (const char* extension : {"png", "svg", "pdf"}) {
            QTest::newRow(qPrintable(QStringLiteral("7 rows, %1").arg(extension))) << 7 << true;
            QTest::newRow(qPrintable(QStringLiteral("40 rows, %1").arg(extension))) << 40 << true;
            QTest::newRow(qPrintable(QStringLiteral("80 rows, %1").arg(extension))) << 80 << false;
        }
    }

    void everyFormatOnAnA4Page()
    {
        QFETCH(int, rows);
        QFETCH(bool, across);
        const QString extension = QString::fromLatin1(QTest::currentDataTag()).section(QLatin1String(", "), -1);
        const DefenderCardPicture card = MakeCard(rows, 6, false);
        const QSizeF canvas = CardCanvas(card);
        QCOMPARE(canvas.width() > canvas.height(), across);
        QCOMPARE(LayOutCard(card, canvas).gainPixels >= kSmallestGain, rows <= 40);
        QTemporaryDir dir;
        const QString file = dir.filePath("card." + extension);
        QVERIFY(!Write(file, card));
        const QString problem = CheckPicture(file, FewerDiceCells(card), canvas.toSize());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (extension == QLatin1String("pdf")) {
            // A4 in points, 297 × 210 mm.
            const QSizeF page = PdfPageSize(file);
            const QSizeF a4 = across ? QSizeF(842, 595) : QSizeF(595, 842);
            QVERIFY2(std::abs(page.width() - a4.width()) < 1 && std::abs(page.height() - a4.height()) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(page.width()).arg(page.height())));
        }
    }

    // Each cell has the colour of its dice where the layout puts it; a row never met is grey.
    void cellsColouredByTheirDice()
    {
        const DefenderCardPicture card = MakeCard(7, 6, true);
        QTemporaryDir dir;
        const QString file = dir.filePath("card.png");
        QVERIFY(!Write(file, card));
        const QImage image(file);
        const CardLayout layout = LayOutCard(card, CardCanvas(card));
        QCOMPARE(layout.rows, 7);
        QCOMPARE(layout.columns, 21);
        for (int r = 0; r < layout.rows; ++r) {
            const mMain::CardRow& row = card.card.rows[std::size_t(r)];
            for (int c = 0; c < layout.columns; ++c) {
                // Off the gain written in the middle and the lines at the edges.
                const QRectF cell = layout.Cell(r, c);
                const QColor colour = image.pixelColor(
                    (cell.topLeft() + QPointF(cell.width() * 0.15, cell.height() * 0.2)).toPoint());
                const QColor expected = !row.attacker                      ? kCardNotMet
                                        : row.cells[std::size_t(c)].bestDice == 1 ? kCardOneDie
                                                                                  : kCardMostDice;
                QVERIFY2(colour == expected, qPrintable(QStringLiteral("row %1, column %2: %3")
                                                            .arg(r)
                                                            .arg(c)
                                                            .arg(colour.name())));
            }
        }
    }

    // The gain is written in each coloured cell where it fits: of 21 columns across the page,
    // not of 55 (ten-sided dice), whose patterns' labels stand upright.
    void gainsWrittenWhereTheyFit()
    {
        const DefenderCardPicture six = MakeCard(7, 6, false);
        const QStringList texts = SvgTexts(six);
        QCOMPARE(texts.count(QStringLiteral("5.0")), FewerDiceCells(six));
        QVERIFY(texts.contains(QStringLiteral("6-6")) && texts.contains(QStringLiteral("1-1")));
        QVERIFY(texts.contains(QStringLiteral("Defender's card: 11 attacker armies against 8")));
        QVERIFY(!LayOutCard(six, CardCanvas(six)).upright);

        const DefenderCardPicture ten = MakeCard(7, 10, false);
        QVERIFY(LayOutCard(ten, CardCanvas(ten)).upright);
        const QStringList tenTexts = SvgTexts(ten);
        QCOMPARE(tenTexts.count(QStringLiteral("5.0")), 0);
        QVERIFY(tenTexts.contains(QStringLiteral("10-10")));
    }

    // A card stopped before it was worked out says so, and has no cells.
    void aStoppedCardSaysSo()
    {
        DefenderCardPicture card = MakeCard(7, 6, false);
        card.card.rows.clear();
        card.partial = true;
        const QStringList texts = SvgTexts(card);
        QVERIFY(texts.contains(QStringLiteral("Defender's card: 11 attacker armies against 8 (partial)")));
        QVERIFY(texts.contains(QStringLiteral("Interrupted before the card was worked out")));
        QTemporaryDir dir;
        const QString file = dir.filePath("card.svg");
        QVERIFY(!Write(file, card));
        const QString problem = CheckPicture(file, 0);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(CardPictureTest)
#include "card_picture_test.moc"
