// --ended: how lucky the end of a battle or chain was, as the program prints it in every format,
// against chances worked out here by hand.

#include "cli_test_support.h"

using namespace velmoran::test;

namespace {

// 6 armies throwing up to 3 dice against 1 army, ties to the defender: each throw costs one army,
// the attacker's when none of its n dice beats the defender's die: 441/1296 with 3 dice, 91/216
// with 2, 21/36 with 1.
const long double kLoseThree = 441.0L / 1296;
const long double kAllSixLost = kLoseThree * kLoseThree * kLoseThree * kLoseThree * (91.0L / 216) * (21.0L / 36);

// 2 armies against a chain of 1 and 1, a die a side, ties to the defender, 1 left behind: a
// throw won with p = 15/36. The ends, worst first: 0:1 after no territory (q^2), 0:1 after one
// (pq), 0:0 after one with none to go on (qp), 1:0 after both (p^2).
const long double kP = 15.0L / 36;
const long double kQ = 21.0L / 36;

const QStringList kSixAgainstOne{"-a", "3", "-d", "2", "--advantage", "-A", "6", "-D", "1"};
const QStringList kChain{"-a", "1", "-d", "1", "--advantage", "-A", "2", "-D", "1,1"};

}  // namespace

class LuckTest : public QObject {
    Q_OBJECT

private slots:
    void jsonAndCsvGiveTheExactChances_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("territories");  // 0: a battle
        QTest::addColumn<double>("exact");
        QTest::addColumn<double>("atMost");
        QTest::addColumn<double>("atLeast");
        QTest::newRow("all six lost") << (QStringList(kSixAgainstOne) << "--ended" << "0:1") << 0
                                      << double(kAllSixLost) << double(kAllSixLost) << 1.0;
        QTest::newRow("won with all six") << (QStringList(kSixAgainstOne) << "--ended" << "6:0") << 0
                                          << double(1 - kLoseThree) << 1.0 << double(1 - kLoseThree);
        QTest::newRow("held at the second territory") << (QStringList(kChain) << "--ended" << "0:1:1") << 1
                                                      << double(kP * kQ) << double(kQ * kQ + kP * kQ)
                                                      << double(2 * kP * kQ + kP * kP);
        QTest::newRow("stopped after the first") << (QStringList(kChain) << "--ended" << "0:0") << 1
                                                 << double(kP * kQ) << double(kQ * kQ + 2 * kP * kQ)
                                                 << double(kP * kQ + kP * kP);
        QTest::newRow("both taken") << (QStringList(kChain) << "--ended" << "1:0") << 2 << double(kP * kP) << 1.0
                                    << double(kP * kP);
    }

    void jsonAndCsvGiveTheExactChances()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, territories);
        QFETCH(double, exact);
        QFETCH(double, atMost);
        QFETCH(double, atLeast);
        const Finished json = Run(QStringList(arguments) << "-f" << "json");
        QCOMPARE(json.code, 0);
        QVERIFY2(json.err.isEmpty(), json.err.constData());
        const QList<QJsonObject> lines = JsonLines(json.out);
        QCOMPARE(lines.size(), 1);
        const QJsonObject& record = lines.front();
        QCOMPARE(record["ties"].toString(), QStringLiteral("defender"));
        QCOMPARE(record.contains("territories_taken"), territories > 0);
        if (territories > 0)
            QCOMPARE(record["territories_taken"].toInt(), territories);
        const QStringList given = arguments.last().split(':');
        QCOMPARE(record["attacker_left"].toInt(), given[0].toInt());
        QCOMPARE(record["defender_left"].toInt(), given[1].toInt());
        QVERIFY(std::abs(record["exact"].toDouble() - exact) < 1e-15);
        QVERIFY(std::abs(record["at_most_as_good"].toDouble() - atMost) < 1e-15);
        QVERIFY(std::abs(record["at_least_as_good"].toDouble() - atLeast) < 1e-15);

        // The same doubles in CSV, under its header.
        const Finished csv = Run(QStringList(arguments) << "-f" << "csv");
        QCOMPARE(csv.code, 0);
        const QStringList rows = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 2);
        const QStringList heads = rows[0].split(',');
        const QStringList cells = rows[1].split(',');
        QCOMPARE(cells.size(), heads.size());
        for (const auto& [name, value] : {std::pair{"exact", exact}, std::pair{"at_most_as_good", atMost},
                                          std::pair{"at_least_as_good", atLeast}}) {
            const QString cell = cells[heads.indexOf(QLatin1String(name))];
            QCOMPARE(cell.toDouble(), record[QLatin1String(name)].toDouble());
        }
        QCOMPARE(cells[heads.indexOf("territories_taken")], territories > 0 ? QString::number(territories) : QString());
    }

    // "0.33 % of battles go this badly or worse", in English and in German.
    void textSaysItInWords_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("English") << "C.UTF-8"
                                 << QStringList{"Armies left: attacker 0, defender 1.",
                                                "The chance of this end: 0.33 %.",
                                                "0.33 % of battles go this badly or worse.",
                                                "100.00 % of battles go this well or better."};
        QTest::newRow("German") << "de_DE.UTF-8"
                                << QStringList{"Verbliebene Armeen: Angreifer 0, Verteidiger 1.",
                                               "Die Chance dieses Ausgangs: 0,33 %.",
                                               "0,33 % der Schlachten gehen so schlecht oder schlechter aus.",
                                               "100,00 % der Schlachten gehen so gut oder besser aus."};
    }

    void textSaysItInWords()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        const Finished run = Run(QStringList(kSixAgainstOne) << "--ended" << "0:1", InLocale(locale));
        QCOMPARE(run.code, 0);
        const QStringList printed = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(printed.size() > lines.size(), run.out.constData());
        QCOMPARE(printed.mid(printed.size() - lines.size()), lines);
    }

    // A chain's end in words, with the territories taken of all of them.
    void aChainCountsItsTerritories()
    {
        const Finished run = Run(QStringList(kChain) << "--ended" << "1:0");
        QCOMPARE(run.code, 0);
        const QString text = QString::fromUtf8(run.out);
        QVERIFY2(text.contains("Territories taken: 2 of 2; armies left: attacker 1, defender 0.\n"
                               "The chance of this end: 17.36 %.\n"
                               "100.00 % of attacks go this badly or worse.\n"
                               "17.36 % of attacks go this well or better.\n"),
                 qPrintable(text));
    }
};

QTEST_MAIN(LuckTest)
#include "luck_test.moc"
