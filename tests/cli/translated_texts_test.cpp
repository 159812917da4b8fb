// The command line under a German locale: help, messages and text output in German, with exit
// codes unchanged, and the machine formats byte for byte those of an English run.

#include <QRegularExpression>

#include "cli_test_support.h"

using namespace velmoran::test;

namespace {

const QString kGerman = QStringLiteral("de_DE.UTF-8");
const QString kEnglish = QStringLiteral("en_US.UTF-8");

}  // namespace

class TranslatedTextsTest : public QObject {
    Q_OBJECT

private slots:
    void helpIsGermanAndFitsEightyColumns()
    {
        const Finished german = Run({QStringLiteral("--help")}, InLocale(kGerman));
        QCOMPARE(german.status, QProcess::NormalExit);
        QCOMPARE(german.code, 0);
        const QString help = QString::fromUtf8(german.out);
        // Qt's own words, the options' descriptions and value names, and the program's notes.
        const QStringList mentions{"Aufruf: velmoran [Optionen]\n",
                                   "Optionen:\n",
                                   "-h, --help ",
                                   "Zeigt diese Hilfe und endet.",
                                   "-a, --attacker <Anzahl|VON-BIS>",
                                   "-f, --format <text|csv|json>",
                                   "(Standard: 300000)"};
        for (const QString& mention : mentions)
            QVERIFY2(help.contains(mention), qPrintable(QStringLiteral("help lacks \"%1\"").arg(mention)));
        for (const char* english : {"Shows this help", "Required."})
            QVERIFY2(!help.contains(QLatin1String(english)), english);
        // The notes on the formats, the exit codes and the windows, in German.
        QVERIFY(help.contains(QLatin1String("Ausgabeformate:\n")) && help.contains(QLatin1String("Exit-Codes:\n")) &&
                help.contains(QStringLiteral("Ohne Optionen öffnet velmoran seine Fenster.\n")) &&
                !help.contains(QLatin1String("Output formats:")));

        // Read in a terminal of 80 columns, no line runs over, in either language.
        const Finished english = Run({QStringLiteral("--help")}, InLocale(kEnglish));
        QVERIFY(QString::fromUtf8(english.out).startsWith(QLatin1String("Usage: velmoran [options]\n")));
        for (const QByteArray& out : {german.out, english.out})
            for (const QString& line : QString::fromUtf8(out).split(QLatin1Char('\n')))
                QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void errorsAreGermanWithTheSameExitCode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("dice out of range")
            << QStringList{"-a", "0", "-d", "2"}
            << "velmoran: -a/--attacker erwartet eine Würfelanzahl von 1 bis 32767 oder einen Bereich VON-BIS "
               "solcher Anzahlen, nicht „0“.\n";
        QTest::newRow("defender missing")
            << QStringList{"-a", "3"}
            << "velmoran: -d/--defender fehlt: die Würfel des Verteidigers, eine Würfelanzahl von 1 bis 32767 oder "
               "einen Bereich VON-BIS solcher Anzahlen.\n";
        QTest::newRow("a card simulated")
            << QStringList{"-a", "3", "-d", "2", "-A", "10", "-D", "8", "--advice", "-n", "100"}
            << "velmoran: -n/--iterations passt nicht zu --advice, das die exakt berechnete Verteidigerkarte der "
               "angegebenen Schlacht ausgibt.\n";
        QTest::newRow("unknown format")
            << QStringList{"-a", "3", "-d", "2", "-f", "xml"}
            << "velmoran: -f/--format erwartet text, csv oder json, nicht „xml“.\n";
        // Qt's own message, in Qt's German, followed by the program's pointer to the help.
        QTest::newRow("unknown option")
            << QStringList{"-x"} << "velmoran: Unbekannte Option 'x'. (velmoran --help zeigt die Optionen.)\n";
    }

    void errorsAreGermanWithTheSameExitCode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Finished run = Run(arguments, InLocale(kGerman));
        QCOMPARE(run.status, QProcess::NormalExit);
        QCOMPARE(run.code, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(QString::fromUtf8(run.err), message);
    }

    void textOutputIsGerman()
    {
        const Finished run = Run({"-a", "3", "-d", "1-2", "-n", "2000", "-s", "7", "--advantage"}, InLocale(kGerman));
        QCOMPARE(run.code, 0);
        const QString out = QString::fromUtf8(run.out);
        // The sweep's head, its ties and its columns in German.
        QVERIFY2(out.contains(QStringLiteral("bei Gleichstand verliert der Angreifer (Verteidigervorteil).\n")),
                 qPrintable(out));
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral(
                     "\\n\\s*\\S.*\\s+A je V\\s+95-%-Intervall\\s+Exakt\\s+V je A\\s+95-%-Intervall\\s+Exakt\\n"))),
                 qPrintable(out));
        QVERIFY2(out.startsWith(QStringLiteral("Angreiferwürfel 3 gegen Verteidigerwürfel 1 bis 2.\n")), qPrintable(out));
        QCOMPARE(out.count(QStringLiteral(" bis ")), 1);  // the head's range; the rows' intervals have a dash
    }

    // A sweep of whole battles: its head and columns in German, every line within 80 columns
    // even with the narrow heads' numbers at their widest.
    void wholeBattleTextIsGerman()
    {
        const Finished run = Run({"-a", "3", "-d", "2", "--advantage", "-A", "1-3", "-D", "999999-1000000", "-n", "20",
                                  "-s", "18446744073709551615", "--stop-at", "0"},
                                 InLocale(kGerman));
        QCOMPARE(run.code, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.startsWith(QStringLiteral("Eine Reihe von 6 ganzen Kämpfen.\nAngreiferarmeen: 1 bis 3\n"
                                               "Verteidigerarmeen: 999999 bis 1000000\n"
                                               "Würfel: höchstens 3 gegen 2;\n"
                                               "bei Gleichstand verliert der Angreifer (Verteidigervorteil).\n"
                                               "Der Angreifer kämpft bis zu seiner letzten Armee.\n")),
                 qPrintable(out));
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral(
                     "\\n\\s*Angr\\.\\s+Vert\\.\\s+Siege %\\s+95-%-Intervall\\s+Exakt %\\s+A übrig\\s+V übrig\\n"))),
                 qPrintable(out));
        // The head's two ranges and each row's interval.
        QCOMPARE(out.count(QRegularExpression(QStringLiteral("\\d bis \\d"))), 2 + 6);
        for (const QString& line : out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    // The defender's card of a chain: its head, words and columns in German, numbers as German
    // writes them, every line within 80 columns.
    void cardTextIsGerman()
    {
        const Finished run = Run({"-a", "3", "-d", "2", "-A", "20", "-D", "5,3,2", "--ties", "defender", "--advice"},
                                 InLocale(kGerman));
        QCOMPARE(run.code, 0);
        const QString out = QString::fromUtf8(run.out);
        QVERIFY2(out.startsWith(QStringLiteral("Die Verteidigerkarte für eine Kette von 3 Gebieten:\nAngreiferarmeen 20 "
                                               "gegen Verteidigerarmeen 5, 3, 2.\n")),
                 qPrintable(out));
        QVERIFY2(out.contains(QRegularExpression(
                     QStringLiteral("\\n\\s*Gebiet\\s+Verteidiger\\s+Angreifer\\s+Gilt für\\s+Ein Würfel gegen\\n"))),
                 qPrintable(out));
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral("\\d+ bis \\d+  6-6 \\(\\d,\\d\\d\\)"))), qPrintable(out));
        for (const QString& line : out.split(QLatin1Char('\n')))
            QVERIFY2(line.size() <= 80, qPrintable(line));
    }

    void machineFormatsAreTheSameInEveryLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        const QStringList sweep{"-a", "1-3", "-d", "2", "-n", "5000", "-s", "42", "--advantage"};
        QTest::newRow("json") << (QStringList(sweep) << "-f" << "json");
        QTest::newRow("csv") << (QStringList(sweep) << "-f" << "csv");
        // One throw: figures that do not exist, null or empty in either language.
        QTest::newRow("json, one throw") << QStringList{"-a", "2", "-d", "2", "-n", "1", "-s", "3", "-f", "json"};
        const QStringList card{"-a", "3", "-d", "2", "-A", "12", "-D", "6,3", "--advice"};
        QTest::newRow("json, a card") << (QStringList(card) << "-f" << "json");
        QTest::newRow("csv, a card") << (QStringList(card) << "-f" << "csv");
    }

    void machineFormatsAreTheSameInEveryLanguage()
    {
        QFETCH(QStringList, arguments);
        const Finished english = Run(arguments, InLocale(kEnglish));
        const Finished german = Run(arguments, InLocale(kGerman));
        QCOMPARE(english.code, 0);
        QCOMPARE(german.code, 0);
        QVERIFY(!english.out.isEmpty());
        QCOMPARE(german.out, english.out);
    }
};

QTEST_GUILESS_MAIN(TranslatedTextsTest)
#include "translated_texts_test.moc"
