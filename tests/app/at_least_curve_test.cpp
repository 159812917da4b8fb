// The curve of the chance to win with at least so many left, as pictures draw it from a record
// that lists only the counts whose wins are not negligible.

#include <QTest>

#include "chain_pictures.h"

class AtLeastCurveTest : public QObject {
    Q_OBJECT

private slots:
    void eachCountAtItsPlace()
    {
        // Wins with 1 or 2 left are negligible, so the record starts at 3; count 5 is left out too.
        const std::vector<velmoran::records::AtLeastShare> listed{
            {3, 0.92, 0.9}, {4, 0.55, 0.5}, {6, std::nullopt, 0.1}};
        const velmoran::plots::AtLeastCurve curve = velmoran::AtLeastPicture(listed);
        const std::vector<std::optional<double>> exact{0.9, 0.9, 0.9, 0.5, 0.1, 0.1};
        QCOMPARE(curve.exact, exact);
        QCOMPARE(curve.simulated.size(), exact.size());
        QCOMPARE(curve.simulated[0], std::optional<double>(0.92));
        QCOMPARE(curve.simulated[3], std::optional<double>(0.55));
        QCOMPARE(curve.simulated[5], std::optional<double>());
    }

    void nothingListedNoCurve()
    {
        const velmoran::plots::AtLeastCurve curve = velmoran::AtLeastPicture({});
        QVERIFY(curve.exact.empty());
        QVERIFY(curve.simulated.empty());
    }
};

QTEST_APPLESS_MAIN(AtLeastCurveTest)
#include "at_least_curve_test.moc"
