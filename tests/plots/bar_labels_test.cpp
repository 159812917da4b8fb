// The words under a whole battle's bars, read back from the SVG the picture is painted into:
// no two of them overlap, where the halves meet too, at a file's size and at a window's.
#include <vector>

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>

#include "bar_chart_painter.h"
#include "picture_file.h"
#include "pictures.h"

using namespace velmoran::plots;

namespace {

// A battle whose defender holds with 1 to `held` armies left and whose attacker wins with 1 to
// `won` left, the chances highest where the halves meet.
WholeBattle Battle(int held, int won)
{
    WholeBattle battle;
    battle.dice = {3, 2, mMain::TieRule::Defender};
    battle.attackerArmies = won;
    battle.defenderArmies = held;
    double total = 0;
    for (int left = held; left >= 1; --left)
        battle.ends.push_back({0, left, 1.0 / left, std::nullopt});
    for (int left = 1; left <= won; ++left)
        battle.ends.push_back({left, 0, 1.0 / left, std::nullopt});
    for (const BattleEndBar& end : battle.ends)
        total += *end.exact;
    for (BattleEndBar& end : battle.ends)
        *end.exact /= total;
    return battle;
}

struct Word {
    QString text;
    QRectF box;  // in the canvas's units, as set: turned upright where it was
};

// Every text of the SVG with the box its font's metrics give it, through its group's transform.
std::vector<Word> WordsIn(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(in.readAll());
    std::vector<Word> words;
    QTransform transform;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            const QStringList m = a.value(QLatin1String("transform"))
                                      .toString()
                                      .remove(QLatin1String("matrix("))
                                      .remove(QLatin1Char(')'))
                                      .split(QLatin1Char(','));
            transform = m.size() == 6 ? QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                                   m[4].toDouble(), m[5].toDouble())
                                      : QTransform();
            continue;
        }
        if (xml.name() != QLatin1String("text"))
            continue;
        QFont font(a.value(QLatin1String("font-family")).toString());
        font.setPixelSize(a.value(QLatin1String("font-size")).toInt());
        const QFontMetricsF metrics(font);
        const double x = a.value(QLatin1String("x")).toDouble();
        const double y = a.value(QLatin1String("y")).toDouble();
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        const QRectF box(x, y - metrics.ascent(), metrics.horizontalAdvance(text),
                         metrics.ascent() + metrics.descent());
        words.push_back({text, transform.mapRect(box)});
    }
    return words;
}

}  // namespace

class BarLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void noTwoWordsUnderTheBarsOverlap_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("won");
        QTest::addColumn<QSizeF>("canvas");
        // The file's canvas, the least a window gives and a window's usual one; ends one by one,
        // many of them upright and thinned, and so many that both halves are gathered in bins.
        for (const QSizeF canvas : {QSizeF(1600, 1200), QSizeF(900, 640), QSizeF(1090, 760)}) {
            const QByteArray size = QByteArray::number(canvas.width());
            QTest::newRow("10 v 8 at " + size) << 8 << 10 << canvas;
            QTest::newRow("60 v 47 at " + size) << 47 << 60 << canvas;
            QTest::newRow("240 v 260 at " + size) << 260 << 240 << canvas;
            QTest::newRow("300 v 130 at " + size) << 130 << 300 << canvas;
        }
    }

    void noTwoWordsUnderTheBarsOverlap()
    {
        QFETCH(int, held);
        QFETCH(int, won);
        QFETCH(QSizeF, canvas);
        const WholeBattle battle = Battle(held, won);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("battle.svg"));
        const auto failure = WritePicture(
            file, [&](QPainter& p) { PaintPictureAt(p, QRectF(QPointF(0, 0), canvas), battle, 1.0); }, {},
            PictureCanvas{canvas, {}});
        QVERIFY(!failure);
        const double axis = FullBarPlot(true, Canvas{canvas.width(), canvas.height()}).bottom();
        std::vector<Word> under;
        for (const Word& word : WordsIn(file))
            if (word.box.top() > axis)
                under.push_back(word);
        QVERIFY2(under.size() >= 4, qPrintable(QString::number(under.size())));
        for (std::size_t i = 0; i < under.size(); ++i)
            for (std::size_t j = i + 1; j < under.size(); ++j)
                QVERIFY2(!under[i].box.intersects(under[j].box),
                         qPrintable(QStringLiteral("\"%1\" and \"%2\"").arg(under[i].text, under[j].text)));
    }
};

QTEST_MAIN(BarLabelsTest)
#include "bar_labels_test.moc"
