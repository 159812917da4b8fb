// --advice: the defender's card as the program prints and draws it, in every format, against
// the core's card and the published choices.

#include <set>

#include <QJsonArray>
#include <QTemporaryDir>

#include "attack_patterns.h"
#include "cli_test_support.h"
#include "defender_card.h"
#include "picture_checks.h"

using namespace velmoran::test;

namespace {

// Ten attacker armies against one territory of eight, three dice against two, ties to the
// defender. The tests append -f or --plot to this list and check the result against the core's
// card built from TenAgainstEight.
const QStringList kTenAgainstEight{"-a", "3", "-d", "2", "-A", "10", "-D", "8", "--ties", "defender", "--advice"};

// The patterns of a JSON row against which the defender throws one die, as "6-5".
std::set<QString> OneDieAgainst(const QJsonObject& row)
{
    // Keeps only the cells whose best choice is one die and joins their attacker faces with a
    // dash, so [6,5] becomes "6-5". A set makes the comparison independent of the order of the
    // patterns in the row.
    std::set<QString> patterns;
    for (const QJsonValue& cell : row["patterns"].toArray()) {
        if (cell["dice"].toInt() != 1)
            continue;
        QStringList faces;
        for (const QJsonValue& face : cell["attacker_highest"].toArray())
            faces << QString::number(face.toInt());
        patterns.insert(faces.join(QLatin1Char('-')));
    }
    return patterns;
}

mMain::ChainSettings TenAgainstEight()
{
    // The same battle as kTenAgainstEight, built for the core. It uses best play, which the JSON
    // card reports as defender_choice even though the argument list never asks for it.
    mMain::RunSettings dice{3, 2, mMain::TieRule::Defender};
    dice.defenderChoice = mMain::DefenderChoice::Best;
    return {dice, 10, {8}, 1, 0};
}

}  // namespace

class AdviceTest : public QObject {
    Q_OBJECT

private slots:
    // The JSON card is the core's, row by row and figure by figure, with the battle's rules; its
    // first row has the published choices.
    void jsonIsTheCoresCard()
    {
        // JSON writes the whole card as one line, so exactly one object and no error output are
        // expected.
        const Finished run = Run(QStringList(kTenAgainstEight) << "-f" << "json");
        QCOMPARE(run.code, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());
        const QList<QJsonObject> lines = JsonLines(run.out);
        QCOMPARE(lines.size(), 1);
        const QJsonObject& card = lines.front();
        QCOMPARE(card["attacker_armies"].toInt(), 10);
        QCOMPARE(card["defender_armies"].toInt(), 8);
        QCOMPARE(card["ties"].toString(), QStringLiteral("defender"));
        QCOMPARE(card["defender_choice"].toString(), QStringLiteral("best"));
        QCOMPARE(card["partial"], QJsonValue(false));
        // Each pattern names the attacker's two highest dice. With six faces that gives the 21
        // unordered pairs that each row lists below.
        QCOMPARE(card["pattern_dice"].toInt(), 2);
        // leave appears only for a chain, as chainsAndRowsNeverMet shows, and this exact run has
        // no seed, so both keys are absent.
        QVERIFY(!card.contains("leave") && !card.contains("seed"));
        const mMain::DefenderCard core = mMain::CardOf(TenAgainstEight());
        const QJsonArray rows = card["rows"].toArray();
        // Rows run from the defender's 8 armies down to 2, which makes seven rows. That is why the
        // CSV below has 7 * 21 lines.
        QCOMPARE(rows.size(), qsizetype(core.rows.size()));
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonObject row = rows[r].toObject();
            const mMain::CardRow& expected = core.rows[std::size_t(r)];
            QCOMPARE(row["territory"].toInt(), 1);
            QCOMPARE(row["defender_armies"].toInt(), expected.defender);
            // Every row of this battle is met by the attacker, so the optional is set. Rows never
            // met show as null instead.
            QCOMPARE(row["attacker_armies"].toInt(), *expected.attacker);
            QCOMPARE(row["same_for"].toArray(), QJsonArray({expected.sameLow, expected.sameHigh}));
            QCOMPARE(row["reach"].toDouble(), expected.reach);
            QCOMPARE(row["most_dice"].toInt(), expected.mostDice);
            const QJsonArray patterns = row["patterns"].toArray();
            QCOMPARE(patterns.size(), 21);
            // Pattern p's faces come from the core's own numbering of six faces and two dice, so
            // JSON cell p must name the pair the core numbered p.
            const mMain::AttackPatterns numbering(6, 2);
            for (qsizetype p = 0; p < patterns.size(); ++p) {
                const QJsonObject cell = patterns[p].toObject();
                const mMain::CardCell& want = expected.cells[std::size_t(p)];
                const std::vector<std::int32_t> faces = numbering.Dice(std::int32_t(p));
                QCOMPARE(cell["attacker_highest"].toArray(), QJsonArray({faces[0], faces[1]}));
                QCOMPARE(cell["dice"].toInt(), want.bestDice);
                QCOMPARE(cell["gain"].toDouble(), want.gain);
                // Index 1 holds the chance with the defender's most dice, the figure the CSV calls
                // exact_most.
                QCOMPARE(cell["exact_by_dice"].toArray(), QJsonArray({want.chances[0], want.chances[1]}));
            }
        }
        QCOMPARE(rows[0].toObject()["attacker_armies"].toInt(), 10);
        // In row 0, at 10 against 8, these six patterns are exactly those where the defender's
        // best is one die. Every other pattern keeps two.
        QCOMPARE(OneDieAgainst(rows[0].toObject()), (std::set<QString>{"6-6", "6-5", "6-4", "5-5", "5-4", "4-4"}));
    }

    // CSV: a line per row and pattern, the same figures as JSON; text: the patterns of one die
    // with their gains, as the published choices at 3 against 2.
    void csvAndTextSayTheSame()
    {
        // The JSON run is the reference; the CSV must repeat its figures line for line.
        const QList<QJsonObject> json = JsonLines(Run(QStringList(kTenAgainstEight) << "-f" << "json").out);
        QCOMPARE(json.size(), 1);
        const QJsonArray rows = json.front()["rows"].toArray();
        const Finished csv = Run(QStringList(kTenAgainstEight) << "-f" << "csv");
        QCOMPARE(csv.code, 0);
        // Lines end in CRLF, so the split leaves an empty string after the final line end. It is
        // taken off and checked here.
        QStringList lines = QString::fromUtf8(csv.out).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeLast(), QString());
        const QStringList header = lines.takeFirst().split(QLatin1Char(','));
        QCOMPARE(lines.size(), 7 * 21);
        // Columns are looked up by header name, so the test holds whatever order the columns are
        // written in.
        const auto column = [&](const QString& line, const char* name) {
            return line.split(QLatin1Char(','))[header.indexOf(QLatin1String(name))];
        };
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QJsonObject row = rows[i / 21].toObject();
            const QJsonObject cell = row["patterns"].toArray()[i % 21].toObject();
            QCOMPARE(column(lines[i], "row_defender_armies").toInt(), row["defender_armies"].toInt());
            QCOMPARE(column(lines[i], "row_attacker_armies").toInt(), row["attacker_armies"].toInt());
            QCOMPARE(column(lines[i], "best_dice").toInt(), cell["dice"].toInt());
            QCOMPARE(column(lines[i], "gain").toDouble(), cell["gain"].toDouble());
            QCOMPARE(column(lines[i], "exact_most").toDouble(), cell["exact_by_dice"].toArray()[1].toDouble());
            QCOMPARE(column(lines[i], "ties"), QStringLiteral("defender"));
            QCOMPARE(column(lines[i], "defender_choice"), QStringLiteral("best"));
            // A single battle leaves the leave column empty, as JSON leaves out the key.
            QCOMPARE(column(lines[i], "leave"), QString());
        }
        // The first line holds pattern 0, the pair 6-6.
        QCOMPARE(column(lines[0], "attacker_highest"), QStringLiteral("6-6"));

        // At 3 against 2 the defender has 2 armies, so the text card has a single row.
        const Finished text = Run({"-a", "3", "-d", "2", "-A", "3", "-D", "2", "--ties", "defender", "--advice"});
        QCOMPARE(text.code, 0);
        const QString out = QString::fromUtf8(text.out);
        QVERIFY(out.startsWith(QLatin1String("The defender's card: attacker armies 3 against defender armies 2.\n")));
        QVERIFY(out.contains(QLatin1String("The defender throws its best number of dice, having seen the attacker's.")));
        // The row must show its armies, then the one-die patterns 6-6, 6-5, 5-5 and 4-4 in this
        // order, each with its gain to two decimals.
        const QRegularExpression row(QStringLiteral(R"(\n +2 +3 +3  6-6 \((\d\.\d\d)\), 6-5 \((\d\.\d\d)\), )"
                                                    R"(5-5 \((\d\.\d\d)\), 4-4 \((\d\.\d\d)\)\n)"));
        QVERIFY2(row.match(out).hasMatch(), qPrintable(out));
        // Every line must fit in 80 columns, including the header and the explanation.
        for (const QString& line : out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // A chain's card: its territories' rows in order, each from its armies down to 2, and a row
    // no attack meets with two attacker dice says so in every format.
    void chainsAndRowsNeverMet()
    {
        // Twenty attackers against a chain of territories of 5, 3 and 2 armies. A chain's card
        // carries a leave of 1.
        const Finished chain = Run({"-a", "3", "-d", "2", "-A", "20", "-D", "5,3,2", "--advice", "-f", "json"});
        QCOMPARE(chain.code, 0);
        const QJsonObject card = JsonLines(chain.out).front();
        QCOMPARE(card["defender_armies"].toArray(), QJsonArray({5, 3, 2}));
        QCOMPARE(card["leave"].toInt(), 1);
        QList<std::pair<int, int>> rows;
        for (const QJsonValue& row : card["rows"].toArray())
            rows << std::pair{row["territory"].toInt(), row["defender_armies"].toInt()};
        // Each territory runs from its armies down to 2: 5 gives four rows, 3 two and 2 one, seven
        // in all, in the chain's order.
        QCOMPARE(rows, (QList<std::pair<int, int>>{{1, 5}, {1, 4}, {1, 3}, {1, 2}, {2, 3}, {2, 2}, {3, 2}}));

        // One attacker army can never throw two dice, so neither of the defender's rows (3 and 2)
        // is met.
        const QStringList lone{"-a", "3", "-d", "2", "-A", "1", "-D", "3", "--advice"};
        const QJsonObject never = JsonLines(Run(QStringList(lone) << "-f" << "json").out).front();
        for (const QJsonValue& row : never["rows"].toArray()) {
            QVERIFY(row["attacker_armies"].isNull() && row["same_for"].isNull());
            QVERIFY(row["patterns"].toArray().isEmpty());
        }
        const QString text = QString::fromUtf8(Run(lone).out);
        // Both rows say so in text, hence the count of 2.
        QCOMPARE(text.count(QLatin1String("never met by the attacker's two highest dice")), 2);
        const QStringList csv = QString::fromUtf8(Run(QStringList(lone) << "-f" << "csv").out).split("\r\n");
        QCOMPARE(csv.size(), 4);  // the header, a line per row, and after the last line's end
        // The row of territory 1 with 3 defender armies, with empty fields where a row never met
        // has no figures.
        QVERIFY(csv[1].contains(QLatin1String(",1,3,,,,0,2,,,,,,")));
    }

    // --plot draws the card in every format: a path per cell where fewer dice do better, on an
    // A4 page across; the records are those of the same run without a picture.
    void picturesInEveryFormat()
    {
        // The plain JSON card, recorded once to count the cells and to compare the pictured runs
        // against.
        const QJsonObject card = JsonLines(Run(QStringList(kTenAgainstEight) << "-f" << "json").out).front();
        // fewer counts the cells whose best dice are below the row's most. These are the paths the
        // picture must hold, and more than 7 are required.
        int fewer = 0;
        for (const QJsonValue& row : card["rows"].toArray())
            for (const QJsonValue& cell : row["patterns"].toArray())
                fewer += cell["dice"].toInt() < row["most_dice"].toInt() ? 1 : 0;
        QVERIFY(fewer > 7);
        // Each format gets its own temporary directory, removed when dir leaves scope at the end
        // of the iteration.
        for (const QString format : {"png", "svg", "pdf"}) {
            QTemporaryDir dir;
            const QString file = dir.filePath("card." + format);
            const Finished plotted = Run(QStringList(kTenAgainstEight) << "-f" << "json" << "--plot" << file);
            QCOMPARE(plotted.code, 0);
            QVERIFY2(plotted.err.isEmpty(), plotted.err.constData());
            // --plot must not change the record: the JSON line must equal the one from the run
            // without a picture.
            QCOMPARE(JsonLines(plotted.out).front(), card);
            // The picture is checked for its number of paths and for 1600 by 1131 pixels, the A4
            // proportion lying across.
            const QString problem = CheckPicture(file, fewer, QSize(1600, 1131));
            QVERIFY2(problem.isEmpty(), qPrintable(format + ": " + problem));
            if (format == QLatin1String("pdf")) {
                const QSizeF page = PdfPageSize(file);
                // 842 by 595 points is an A4 page in landscape, with a point allowed for rounding.
                QVERIFY(std::abs(page.width() - 842) < 1 && std::abs(page.height() - 595) < 1);
            }
        }
    }

#ifdef Q_OS_UNIX
    // Ctrl+C stops a long card: the record says it is partial, without rows, and the exit code
    // is the signal's.
    void ctrlCStopsTheCard()
    {
        QProcess process;
        // 4000 against 4000 makes a card long enough to still be running when the signal arrives.
        Start(process, {"-a", "3", "-d", "2", "-A", "4000", "-D", "4000", "--advice", "-f", "json"});
        QVERIFY(process.waitForStarted());
        // SIGINT is sent only once the program catches Ctrl+C. Before that, the default action
        // would end the process without writing any record.
        QVERIFY(WaitUntilItCatchesCtrlC(process.processId()));
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
        QVERIFY(process.waitForFinished(kFinishWithin));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        // 130 is 128 plus SIGINT's number 2, the shell's code for Ctrl+C. The program returns it
        // through a normal exit.
        QCOMPARE(process.exitCode(), 130);
        const QList<QJsonObject> lines = JsonLines(process.readAllStandardOutput());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.front()["partial"], QJsonValue(true));
        // The partial record keeps its shape: one JSON line with partial true and an empty rows
        // array.
        QVERIFY(lines.front()["rows"].toArray().isEmpty());
    }
#endif
};

// A core application without windows runs the tests; each test starts the program itself and reads
// its exit code and streams.
QTEST_GUILESS_MAIN(AdviceTest)
#include "advice_test.moc"
