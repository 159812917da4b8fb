// A batch run's figures in every format: the same as the core computes from the same seed,
// printed with the keys, columns and locale each format promises, in sweep order whatever
// the number of threads.

#include <bit>
#include <cstdint>

#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include "cli_test_support.h"
#include "exact_expectation.h"
#include "intervals.h"
#include "machine_formats.h"
#include "record_json.h"
#include "run_model.h"
#include "run_statistics.h"
#include "throw_split.h"

using namespace velmoran::test;

namespace {

// Builds the command line for one battle. The advantage flag is added only when true, so a run
// without it takes the program's default tie rule. For example, (3, 2, true, 20000, 2026) gives
// "-a 3 -d 2 -n 20000 -s 2026 --advantage".
QStringList BattleArguments(int attacker, int defender, bool advantage, qint64 iterations, quint64 seed)
{
    QStringList arguments{"-a", QString::number(attacker), "-d", QString::number(defender),
                          "-n", QString::number(iterations), "-s", QString::number(seed)};
    if (advantage)
        arguments << QStringLiteral("--advantage");
    return arguments;
}

// The seeds as printed, read from the text itself: a JSON number passes through a double.
QList<quint64> PrintedSeeds(const QByteArray& out, const QString& pattern)
{
    QList<quint64> seeds;
    // globalMatch walks the whole output, so a sweep yields one seed per match in the order
    // printed. Capture group 1 must hold only digits, because toULongLong returns 0 on text it
    // cannot read.
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(QString::fromUtf8(out));
    while (it.hasNext())
        seeds << it.next().captured(1).toULongLong();
    return seeds;
}
// The pattern has no space after the colon, so it matches only compact JSON, which is the form the
// program prints.
QList<quint64> JsonSeeds(const QByteArray& out) { return PrintedSeeds(out, QStringLiteral("\"seed\":(\\d+)")); }

// Turning the keys into a set lets comparisons ignore order while still failing on any extra or
// missing key.
QSet<QString> Keys(const QJsonObject& object)
{
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

// A figure that may not exist against the JSON value that stands for it.
bool Same(const QJsonValue& printed, const std::optional<double>& expected)
{
    // A missing figure must print as JSON null and a present one as a number equal to the core's
    // double with no tolerance. The printed text therefore has to read back to the very same
    // value.
    return expected ? printed.isDouble() && printed.toDouble() == *expected : printed.isNull();
}
// An interval prints as null when absent and otherwise as a two-element array [low, high]. The
// high element is null when the interval has no upper bound.
bool Same(const QJsonValue& printed, const std::optional<mMain::Interval>& expected)
{
    if (!expected)
        return printed.isNull();
    const QJsonArray pair = printed.toArray();
    const bool high = expected->Bounded() ? pair[1].toDouble() == expected->high : pair[1].isNull();  // unbounded
    return pair.size() == 2 && pair[0].toDouble() == expected->low && high;
}
// A per-throw estimate must carry exactly these three keys. The exact value is passed in
// separately because it comes from the exact expectation, not from the sampled statistics.
bool Same(const QJsonValue& printed, const mMain::MeanEstimate& expected, double exact)
{
    const QJsonObject object = printed.toObject();
    return Keys(object) == QSet<QString>{"mean", "ci95", "exact"} && object["mean"].toDouble() == expected.mean &&
           Same(object["ci95"], expected.ci95) && object["exact"].toDouble() == exact;
}

// The CSV header in its required order. Each nested per-throw object is flattened into _mean,
// _low, _high and _exact columns, and each ratio interval into _95_low and _95_high. JsonFor
// undoes this flattening column by column.
const QStringList kCsvColumns{
    "attacker_dice", "defender_dice", "defender_advantage", "iterations", "seed", "partial",
    "attacker_losses", "defender_losses", "a_per_d", "a_per_d_95_low", "a_per_d_95_high", "d_per_a",
    "d_per_a_95_low", "d_per_a_95_high", "exact_a_per_d", "exact_d_per_a", "attacker_losses_per_throw_mean",
    "attacker_losses_per_throw_low", "attacker_losses_per_throw_high", "attacker_losses_per_throw_exact",
    "defender_losses_per_throw_mean", "defender_losses_per_throw_low", "defender_losses_per_throw_high",
    "defender_losses_per_throw_exact", "attacker_faces", "defender_faces", "attacker_bonus", "defender_bonus",
    "ties", "defender_choice"};

// The JSON value that a CSV column flattens.
QJsonValue JsonFor(const QJsonObject& o, const QString& column)
{
    // Per-throw columns come first: "attacker_losses_per_throw_low" reads ci95[0] of the nested
    // object, while "_mean" and "_exact" read the matching key directly. A null ci95 maps to null,
    // so the CSV side is expected to leave both bounds empty.
    for (const char* side : {"attacker", "defender"}) {
        const QString prefix = QLatin1String(side) + QLatin1String("_losses_per_throw_");
        if (!column.startsWith(prefix))
            continue;
        const QJsonObject perThrow = o[QLatin1String(side) + QLatin1String("_losses_per_throw")].toObject();
        const QString part = column.mid(prefix.size());
        if (part == QLatin1String("low") || part == QLatin1String("high"))
            return perThrow["ci95"].isNull() ? QJsonValue() : perThrow["ci95"][part == QLatin1String("high") ? 1 : 0];
        return perThrow[part];
    }
    // "a_per_d_95_high" reads element 1 of the "a_per_d_95" pair, and "_low" reads element 0. The
    // plain "a_per_d" column lacks the trailing underscore, so it skips this loop.
    for (const char* ratio : {"a_per_d_95", "d_per_a_95"}) {
        if (column.startsWith(QLatin1String(ratio) + QLatin1Char('_'))) {
            const QJsonValue pair = o[QLatin1String(ratio)];
            return pair.isNull() ? QJsonValue() : pair[column.endsWith(QLatin1String("high")) ? 1 : 0];
        }
    }
    // Every remaining column has the same name as its top-level JSON key.
    return o[column];
}

}  // namespace

class BattleOutputTest : public QObject {
    Q_OBJECT

private slots:
    // The rows vary the tie rule, take a seed of 0, and include a single throw, which leaves the
    // intervals empty. The 10-pair and 11-pair rows sit on either side of the outcome limit
    // checked below.
    void seededBattleGivesTheCoresFigures_data()
    {
        QTest::addColumn<int>("attacker");
        QTest::addColumn<int>("defender");
        QTest::addColumn<bool>("advantage");
        QTest::addColumn<qint64>("iterations");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("3 against 2, advantage") << 3 << 2 << true << qint64{20000} << quint64{2026};
        QTest::newRow("3 against 2") << 3 << 2 << false << qint64{20000} << quint64{18446744073709551557u};
        QTest::newRow("1 against 1") << 1 << 1 << false << qint64{5000} << quint64{0};
        QTest::newRow("5 against 7, advantage") << 5 << 7 << true << qint64{3000} << quint64{9007199254740993u};
        QTest::newRow("10 pairs, the most with outcomes") << 10 << 14 << false << qint64{400} << quint64{5};
        QTest::newRow("11 pairs, no outcomes") << 12 << 11 << false << qint64{400} << quint64{6};
        QTest::newRow("one throw: no interval") << 2 << 3 << false << qint64{1} << quint64{7};
    }

    void seededBattleGivesTheCoresFigures()
    {
        QFETCH(int, attacker);
        QFETCH(int, defender);
        QFETCH(bool, advantage);
        QFETCH(qint64, iterations);
        QFETCH(quint64, seed);
        // The advantage gives ties to the -d side. Without it, ties cost nobody a die.
        const mMain::RunSettings settings{attacker, defender,
                                          advantage ? mMain::TieRule::Defender : mMain::TieRule::Nobody};
        // The core is run here with the same seed and count as the program, so every figure below
        // must match exactly, not just approximately.
        const mMain::RunTallies tallies = CoreTallies(settings, seed, iterations);
        const mMain::RunStatistics statistics = mMain::Summarise(settings, tallies);
        const mMain::ExactExpectation exact = mMain::ExactLossesPerThrow(settings);
        // Outcomes are printed only while the number of compared pairs, the smaller dice count,
        // stays within kMaxOutcomePairs.
        const bool withOutcomes = std::min(attacker, defender) <= mMain::kMaxOutcomePairs;

        // A single battle in JSON must exit with 0, write nothing to stderr and print exactly one
        // record line.
        const Finished run = Run(BattleArguments(attacker, defender, advantage, iterations, seed) << "-f" << "json");
        QCOMPARE(run.code, 0);
        QVERIFY(run.err.isEmpty());
        const QList<QJsonObject> records = JsonLines(run.out);
        QCOMPARE(records.size(), 1);
        const QJsonObject& o = records[0];

        // The key set must match exactly. Above the pair limit "outcomes" is left out entirely
        // rather than printed as null.
        QSet<QString> keys{"attacker_dice", "defender_dice", "defender_advantage", "iterations", "seed", "partial",
                           "attacker_losses", "defender_losses", "a_per_d", "d_per_a", "a_per_d_95", "d_per_a_95",
                           "exact_a_per_d", "exact_d_per_a", "attacker_losses_per_throw",
                           "defender_losses_per_throw", "attacker_faces", "defender_faces", "attacker_bonus",
                           "defender_bonus", "ties", "defender_choice"};
        if (withOutcomes)
            keys << QStringLiteral("outcomes");
        QCOMPARE(Keys(o), keys);

        QCOMPARE(o["attacker_dice"].toInt(), attacker);
        QCOMPARE(o["defender_dice"].toInt(), defender);
        QCOMPARE(o["defender_advantage"].toBool(), advantage);
        QCOMPARE(o["partial"], QJsonValue(false));
        // The seed is checked from the raw text, not from o["seed"], which would have passed
        // through a double.
        QCOMPARE(JsonSeeds(run.out), QList<quint64>{seed});
        QCOMPARE(o["iterations"].toInteger(), tallies.lngIterations);
        QCOMPARE(o["attacker_losses"].toInteger(), tallies.lngAttackerLosses);
        QCOMPARE(o["defender_losses"].toInteger(), tallies.lngDefenderLosses);
        QVERIFY(Same(o["a_per_d"], statistics.attackerPerDefender));
        QVERIFY(Same(o["d_per_a"], statistics.defenderPerAttacker));
        QVERIFY(Same(o["a_per_d_95"], statistics.attackerPerDefender95));
        QVERIFY(Same(o["d_per_a_95"], statistics.defenderPerAttacker95));
        QVERIFY(Same(o["exact_a_per_d"], exact.AttackerPerDefender()));
        QVERIFY(Same(o["exact_d_per_a"], exact.DefenderPerAttacker()));
        QVERIFY(Same(o["attacker_losses_per_throw"], statistics.attackerPerThrow, exact.attackerLosses));
        QVERIFY(Same(o["defender_losses_per_throw"], statistics.defenderPerThrow, exact.defenderLosses));
        // With one throw no interval can be formed, so both the ratio interval and the per-throw
        // ci95 must be null.
        if (iterations < 2)
            QVERIFY(o["a_per_d_95"].isNull() && o["attacker_losses_per_throw"]["ci95"].isNull());

        if (!withOutcomes)
            return;
        // Every split the battle can give, each once, with its share of the core's throws.
        const int pairs = std::min(attacker, defender);
        const auto split = mMain::ExactThrowSplit(settings);
        QVERIFY(split);
        std::int64_t counted = 0;
        QSet<QPair<int, int>> splits;
        for (const QJsonValue& value : o["outcomes"].toArray()) {
            const QJsonObject outcome = value.toObject();
            QCOMPARE(Keys(outcome), (QSet<QString>{"attacker_losses", "defender_losses", "share", "ci95", "exact"}));
            // A default of -1 makes a missing or non-integer loss count fail the range check on
            // the next line.
            const int a = outcome["attacker_losses"].toInt(-1);
            const int d = outcome["defender_losses"].toInt(-1);
            // With the advantage every pair is decided, so the losses always add up to the number
            // of pairs. Without it, tied pairs cost nothing, so the sum may be lower.
            QVERIFY(a >= 0 && d >= 0 && a + d <= pairs && (!advantage || a + d == pairs));
            splits.insert({a, d});
            // The core tallies splits as outcomes[losses of -a][losses of -d].
            const std::int64_t count = tallies.outcomes[std::size_t(a)][std::size_t(d)];
            // The share must be the plain quotient count/iterations, and its interval the Wilson
            // interval computed from the same count.
            QCOMPARE(outcome["share"].toDouble(), double(count) / double(iterations));
            QVERIFY(Same(outcome["ci95"], std::optional(mMain::WilsonInterval(count, iterations))));
            // Beside it the core's exact split, the same double.
            QCOMPARE(outcome["exact"].toDouble(), (*split)[std::size_t(a)][std::size_t(d)]);
            counted += count;
        }
        // With the advantage there are pairs+1 splits, since a+d is fixed. Without it, all a+d ≤
        // pairs give the triangular count (pairs+1)(pairs+2)/2. For two pairs that is 3 versus 6.
        const qsizetype possible = advantage ? pairs + 1 : (pairs + 1) * (pairs + 2) / 2;
        // Equal set and array sizes mean each split appears once, including splits never drawn.
        // Counts summing to the iterations means no throw is missing or counted twice.
        QCOMPARE(splits.size(), possible);
        QCOMPARE(o["outcomes"].toArray().size(), possible);
        QCOMPARE(counted, iterations);
    }

    void csvHasItsHeaderAndTheJsonFigures_data()
    {
        QTest::addColumn<qint64>("iterations");
        // One throw must leave interval fields empty in CSV, while 500 throws must fill every
        // field.
        QTest::newRow("one throw: empty intervals") << qint64{1};
        QTest::newRow("500 throws") << qint64{500};
    }

    void csvHasItsHeaderAndTheJsonFigures()
    {
        QFETCH(qint64, iterations);
        // A 1-2 by 1-2 sweep is four battles. Both formats share the seed, so the CSV rows line up
        // with the JSON records one to one.
        const QStringList sweep{"-a", "1-2", "-d", "1-2", "-n", QString::number(iterations), "-s", "31"};
        const Finished csv = Run(QStringList(sweep) << "--format=csv");
        const Finished json = Run(QStringList(sweep) << "--format=json");
        QCOMPARE(csv.code, 0);
        QCOMPARE(json.code, 0);
        const QList<QJsonObject> records = JsonLines(json.out);
        QCOMPARE(records.size(), 4);

        // CSV lines end in CRLF. Splitting on '\n' leaves an empty piece after the last line end,
        // and each remaining line still ends in '\r', which is checked and then chopped.
        QVERIFY(csv.out.endsWith("\r\n"));
        QList<QByteArray> lines = csv.out.split('\n');
        lines.removeLast();  // after the last line end
        QCOMPARE(lines.size(), 1 + records.size());
        for (QByteArray& line : lines) {
            QVERIFY2(line.endsWith('\r'), line.constData());
            line.chop(1);
        }
        // The header must match kCsvColumns in both names and order.
        QCOMPARE(QString::fromLatin1(lines[0]).split(QLatin1Char(',')), kCsvColumns);

        const QList<quint64> seeds = JsonSeeds(json.out);
        bool sawEmpty = false;
        for (qsizetype row = 0; row < records.size(); ++row) {
            const QStringList fields = QString::fromLatin1(lines[row + 1]).split(QLatin1Char(','));
            QCOMPARE(fields.size(), kCsvColumns.size());
            for (qsizetype c = 0; c < fields.size(); ++c) {
                const QString& column = kCsvColumns[c];
                const QJsonValue expected = JsonFor(records[row], column);
                const QString& field = fields[c];
                const QString where = QStringLiteral("row %1, %2: \"%3\"").arg(row).arg(column, field);
                // The seed is compared with the digits read from the JSON text, because the parsed
                // JSON value has passed through a double.
                if (column == QLatin1String("seed"))
                    QCOMPARE(field.toULongLong(), seeds[row]);
                else if (expected.isNull()) {
                    // A JSON null becomes an empty field. The final check requires empty fields to
                    // appear exactly when there is one throw.
                    QVERIFY2(field.isEmpty(), qPrintable(where));
                    sawEmpty = true;
                } else if (expected.isBool())
                    QVERIFY2(field == (expected.toBool() ? "true" : "false"), qPrintable(where));
                else if (expected.isString())
                    QVERIFY2(field == expected.toString(), qPrintable(where));
                else {
                    bool ok = false;
                    QVERIFY2(field.toDouble(&ok) == expected.toDouble() && ok, qPrintable(where));
                }
            }
        }
        QCOMPARE(sawEmpty, iterations == 1);
    }

    void sweepComesInOrderWithTheSameFiguresOnAnyThreads()
    {
        // -a varies slowest: 1-3 against 2-3 gives the six battles in the order listed below.
        const QStringList sweep{"-a", "1-3", "-d", "2-3", "-n", "2000", "-s", "123", "-f", "json"};
        const Finished oneThread = Run(QStringList(sweep) << "--jobs" << "1");
        const Finished twoThreads = Run(QStringList(sweep) << "-j" << "2");
        QCOMPARE(oneThread.code, 0);
        QCOMPARE(twoThreads.code, 0);
        // The output must be byte-identical with one thread or two, so records cannot come out in
        // the order in which threads finish.
        QCOMPARE(twoThreads.out, oneThread.out);

        const QList<QJsonObject> records = JsonLines(twoThreads.out);
        const QList<QPair<int, int>> order{{1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 3}};
        QCOMPARE(records.size(), order.size());
        const QList<quint64> seeds = JsonSeeds(twoThreads.out);
        // The first battle takes the given seed, and the seeds of the later battles must all
        // differ from one another.
        QCOMPARE(seeds.first(), quint64{123});
        QCOMPARE(QSet<quint64>(seeds.begin(), seeds.end()).size(), seeds.size());
        for (qsizetype k = 0; k < records.size(); ++k) {
            QCOMPARE((QPair<int, int>{records[k]["attacker_dice"].toInt(), records[k]["defender_dice"].toInt()}),
                     order[k]);
            // The battle alone, run with its own seed, prints the very same record.
            const Finished alone = Run(BattleArguments(order[k].first, order[k].second, false, 2000, seeds[k])
                                       << "-f" << "json");
            // Each JSON record fills exactly one line ending in '\n', so line k of the sweep is
            // the whole output of the single run.
            QCOMPARE(alone.out, twoThreads.out.split('\n')[k] + '\n');
        }
    }

    void unseededRunsPrintTheirSeed_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("seedPattern");
        QTest::newRow("json") << "json" << "\"seed\":(\\d+)";
        // In CSV the leading \r\n skips the header line, and the seed is the fifth field, after
        // the dice counts, the advantage flag and the iterations.
        QTest::newRow("csv") << "csv" << "\\r\\n\\d+,\\d+,\\w+,\\d+,(\\d+),";
        QTest::newRow("text") << "text" << "Seed (\\d+)";
    }

    void unseededRunsPrintTheirSeed()
    {
        QFETCH(QString, format);
        QFETCH(QString, seedPattern);
        // No --seed is given, so each run must choose its own seed and print it.
        const QStringList battle{"-a", "4", "-d", "3", "-n", "3000", "-f", format};
        const Finished first = Run(battle);
        const Finished second = Run(battle);
        QCOMPARE(first.code, 0);
        const QList<quint64> firstSeed = PrintedSeeds(first.out, seedPattern);
        const QList<quint64> secondSeed = PrintedSeeds(second.out, seedPattern);
        QCOMPARE(firstSeed.size(), 1);
        QCOMPARE(secondSeed.size(), 1);
        QVERIFY2(firstSeed != secondSeed, "two runs drew the same seed");
        // Repeating the run with the printed seed must reproduce the whole output byte for byte.
        const Finished repeated = Run(QStringList(battle) << "--seed" << QString::number(firstSeed[0]));
        QCOMPARE(repeated.out, first.out);
    }

    void textFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("seedLine");  // in the language of the locale, when the program speaks it
        QTest::newRow("C") << "C" << QLocale::c() << "Seed 99";
        // The locale reaches the program only through the process environment built by InLocale.
        // The seed line is translated for German but stays "Seed" for French.
        QTest::newRow("German") << "de_DE.UTF-8" << QLocale(QLocale::German, QLocale::Germany) << "Startwert 99";
        QTest::newRow("French") << "fr_FR.UTF-8" << QLocale(QLocale::French, QLocale::France) << "Seed 99";
    }

    void textFollowsTheLocale()
    {
        QFETCH(QString, environment);
        QFETCH(QLocale, locale);
        QFETCH(QString, seedLine);
        const QProcessEnvironment inLocale = InLocale(environment);
        const QStringList battle{"-a", "3", "-d", "2", "-n", "20000", "-s", "99"};
        const Finished text = Run(battle, inLocale);
        const Finished json = Run(QStringList(battle) << "-f" << "json", inLocale);
        QCOMPARE(text.code, 0);
        const QJsonObject o = JsonLines(json.out).value(0);
        const QString out = QString::fromUtf8(text.out);

        // Whole numbers never grouped, fractions with the locale's decimal mark.
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        for (const char* count : {"iterations", "attacker_losses", "defender_losses"})
            QVERIFY2(out.contains(QLatin1Char(' ') + locale.toString(o[count].toInteger()) + QLatin1Char('\n')),
                     qPrintable(out));
        // These ratios, bounds and exact values appear at four decimals with the locale's decimal
        // mark.
        for (const double figure : {o["a_per_d"].toDouble(), o["d_per_a"].toDouble(), o["a_per_d_95"][0].toDouble(),
                                    o["attacker_losses_per_throw"]["exact"].toDouble()})
            QVERIFY2(out.contains(locale.toString(figure, 'f', 4)), qPrintable(out));
        // For locales whose decimal mark is not '.', the C-formatted ratio must not also appear.
        // This rules out output that prints both forms.
        if (locale.decimalPoint() != QLatin1String("."))
            QVERIFY2(!out.contains(QLocale::c().toString(o["a_per_d"].toDouble(), 'f', 4)), qPrintable(out));
        QVERIFY2(out.contains(seedLine), qPrintable(out));
        // The outcomes of a battle of two pairs: six splits without the advantage.
        QCOMPARE(out.count(QLatin1String(" %\n")), 6);
    }

    void textSweepRowsLineUp()
    {
        // A 1-2 by 9-10 sweep in the default text format has four rows under one header.
        const Finished run = Run({"-a", "1-2", "-d", "9-10", "-n", "300", "-s", "4"});
        QCOMPARE(run.code, 0);
        const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The header must exist and must not be the first non-empty line, since heads > 0 is
        // required.
        const qsizetype heads = lines.indexOf(QRegularExpression(QStringLiteral("^\\s*A dice\\s+D dice.*")));
        QVERIFY2(heads > 0, qPrintable(run.out));
        const QStringList rows = lines.mid(heads + 1);
        QCOMPARE(rows.size(), 4);
        // Right-aligned columns: every row ends in its last exact value at the same place.
        for (const QString& row : rows) {
            // Equal row lengths, together with the dice counts padded from the left, show that the
            // columns are right-aligned.
            QCOMPARE(row.size(), rows[0].size());
            QVERIFY2(QRegularExpression(QStringLiteral("^\\s+[12]\\s+(9|10)\\s")).match(row).hasMatch(),
                     qPrintable(row));
        }
    }

    void textFitsEightyColumns_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // When true, the infinity sign must appear. When false, it must not.
        QTest::addColumn<bool>("unbounded");  // some ratio's interval has no high end
        QTest::newRow("long runs") << QStringList{"-a", "1-3", "-d", "1-3", "-n", "3000", "-s", "8"} << false;
        QTest::newRow("five throws, one die against many")
            << QStringList{"-a", "1", "-d", "4-6", "-n", "5", "-s", "8", "--advantage"} << true;
        // The largest dice counts and tiny runs give the widest numbers and intervals, which are
        // the ones most likely to push a line past 80 columns.
        QTest::newRow("large counts") << QStringList{"-a", "32766-32767", "-d", "32767", "-n", "2", "-s", "8"} << false;
        // Three throws a battle: some intervals reach past 100.
        QTest::newRow("wide intervals") << QStringList{"-a", "1-10", "-d", "1-10", "-n", "3", "-s", "8"} << true;
        QTest::newRow("one battle with the advantage")
            << QStringList{"-a", "32767", "-d", "32767", "--advantage", "-n", "2", "-s", "8"} << false;
        QTest::newRow("whole battle with the advantage")
            << QStringList{"-a", "32767", "-d", "32767", "--advantage", "-A", "1000000", "-D", "1000000", "-n", "1",
                           "-s", "8"} << false;
        QTest::newRow("whole-battle sweep with the advantage")
            << QStringList{"-a", "32767", "-d", "32767", "--advantage", "-A", "999999-1000000", "-D", "1000000",
                           "--stop-at", "999998", "-n", "2", "-s", "8"} << false;
    }

    void textFitsEightyColumns()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, unbounded);
        const Finished run = Run(arguments);
        QCOMPARE(run.code, 0);
        const QString out = QString::fromUtf8(run.out);
        // A sweep is recognised by its header text. Its rows start with a space because the first
        // column is right-aligned.
        const bool sweep = out.contains(QLatin1String("A dice  D dice"));
        for (const QString& line : out.split(QLatin1Char('\n'))) {
            QVERIFY2(line.size() <= 80, qPrintable(QStringLiteral("%1 columns: %2").arg(line.size()).arg(line)));
            // A sweep's row: its eight columns never run together.
            if (sweep && line.startsWith(QLatin1Char(' ')))
                QVERIFY2(line.simplified().split(QLatin1Char(' ')).size() == 8, qPrintable(line));
        }
        QCOMPARE(out.contains(QStringLiteral("\u221E")), unbounded);
        // In the default locale the seed is followed by a semicolon on its line.
        QVERIFY2(out.contains(QStringLiteral("Seed 8;")), qPrintable(out));
    }

    void numbersAreTheShortestThatReadBackExactly()
    {
        // Five throws of one die against one: the attacker lost four, the defender one.
        mMain::RunTallies tallies;
        tallies.lngIterations = 5;
        tallies.lngAttackerLosses = tallies.attackerSquares = 4;
        tallies.lngDefenderLosses = tallies.defenderSquares = 1;
        // outcomes[1][0] counts throws where -a lost one die and -d none. Together with [0][1],
        // this accounts for all five throws.
        tallies.outcomes[1][0] = 4;
        tallies.outcomes[0][1] = 1;
        const velmoran::records::BattleRecord record =
            velmoran::records::MakeRecord(mMain::RunSettings{1, 1, mMain::TieRule::Nobody}, 7, 5, false, tallies);
        const QString json = QString::fromStdString(velmoran::records::RecordJson(record));
        // The mean of 4/5 must print as "0.8", not as a longer 17-digit form of the same double.
        QVERIFY2(json.contains(QLatin1String("{\"mean\":0.8,")), qPrintable(json));
        QVERIFY2(json.contains(QLatin1String("\"share\":0.8,")), qPrintable(json));

        // trimmed drops the line end before the row is split into fields.
        const QStringList fields = velmoran::cli::CsvRow(record).trimmed().split(QLatin1Char(','));
        const double figures[] = {record.statistics.attackerPerThrow.mean, record.statistics.attackerPerThrow.ci95->low,
                                  record.statistics.attackerPerThrow.ci95->high, *record.statistics.attackerPerDefender,
                                  record.statistics.attackerPerDefender95->low, record.exact.attackerLosses,
                                  record.exact.defenderLosses};
        for (const double figure : figures) {
            // The field that reads back as the same bits, and no text of fewer significant digits does.
            qsizetype found = -1;
            // Fields are matched by the exact bits of the value they parse to, so a field holding
            // a nearby but different double does not count.
            for (qsizetype i = 0; i < fields.size(); ++i)
                if (std::bit_cast<std::uint64_t>(std::strtod(fields[i].toLatin1().constData(), nullptr)) ==
                    std::bit_cast<std::uint64_t>(figure))
                    found = i;
            QVERIFY2(found >= 0, qPrintable(QString::number(figure, 'g', 17)));
            // The exponent and decimal point are removed, then leading zeros. For example "0.8"
            // becomes "08", then "8", which is one significant digit.
            const QString digits = fields[found].section(QLatin1Char('e'), 0, 0).remove(QLatin1Char('.'));
            const int significant = int(QString(digits).remove(QRegularExpression(QStringLiteral("^0+"))).size());
            // Every shorter precision must fail to read back as the same double, which proves the
            // printed field is the shortest that does. With one significant digit the loop has
            // nothing to check.
            for (int fewer = 1; fewer < significant; ++fewer)
                QVERIFY2(QString::number(figure, 'g', fewer).toDouble() != figure, qPrintable(fields[found]));
        }
    }
};

// Q_OBJECT is declared in this .cpp, so the generated moc file must be included after the class.
QTEST_GUILESS_MAIN(BattleOutputTest)
#include "battle_output_test.moc"
