// The whole-battle window accepts exactly the texts the command line accepts for the same
// options: each text of the table is typed into the window and given to the built program.

#include <QGroupBox>
#include <QProcess>
#include <QTemporaryDir>

#include <variant>

#include "battle_question.h"
#include "elided_label.h"
#include "whole_battle_window.h"
#include "whole_battle_test_support.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

// Whether the program takes the arguments: it answers (exit 0) or refuses them in a line (2).
int ProgramExit(const QStringList& arguments)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORAN_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return -1;
    return program.exitCode();
}

}  // namespace

class WholeBattleInputsTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.isValid()); }

    // Each row starts from the window's defaults.
    void init() { settings_.Next(); }

    void theCommandLinesTextsAndNoOthers_data()
    {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const auto row = [](const char* field, const char* text, bool accepted) {
            QTest::addRow("%s \"%s\"", field, text) << QByteArray(field) << QString::fromUtf8(text) << accepted;
        };
        // Counts: plain digits only, in range; a range of one count, as the command line takes it.
        for (const char* field : {"txtAttackerArmies", "txtAttackerDice"}) {
            row(field, "3", true);
            row(field, "03", true);
            row(field, "3-3", true);
            row(field, "1e1", false);
            row(field, "3.0", false);
            row(field, "1,5", false);
            row(field, " 3", false);
            row(field, "+3", false);
            row(field, "0", false);
            row(field, "", false);
            row(field, "\u0663", false);  // an Arabic-Indic 3
        }
        row("txtAttackerArmies", "1000000", true);
        row("txtAttackerArmies", "1000001", false);
        row("txtAttackerDice", "32768", false);
        // The defender: one count, or a chain with commas (blanks allowed around its entries).
        row("txtDefenderArmies", "8", true);
        row("txtDefenderArmies", "1,500", true);
        row("txtDefenderArmies", "5, 3, 2", true);
        row("txtDefenderArmies", "8 ", false);
        row("txtDefenderArmies", "5,,3", false);
        row("txtDefenderArmies", "5,0", false);
        row("txtDefenderArmies", "1.500", false);
        // The stop, below the attacker's 10 armies; the leave, with a chain.
        row("txtStopAt", "9", true);
        row("txtStopAt", "10", false);
        row("txtStopAt", "-1", false);
        row("txtStopAt", "0.0", false);
        row("txtLeave", "2", true);
        row("txtLeave", "0", false);
        row("txtLeave", "2.0", false);
        // The goal: a share or a percent, above 0 and below 1.
        row("txtGoal", "0.8", true);
        row("txtGoal", "80%", true);
        row("txtGoal", ".5", true);
        row("txtGoal", "80", false);
        row("txtGoal", "80 %", true);  // as --help writes it
        row("txtGoal", "0,8", false);
        row("txtGoal", "1e-1", false);
        row("txtGoal", "100%", false);
        row("txtGoal", "0", false);
        // The faces of the dice.
        row("txtAttackerFaces", "8", true);
        row("txtAttackerFaces", "1", false);
        row("txtAttackerFaces", "101", false);
        row("txtAttackerFaces", "8.0", false);
    }

    void theCommandLinesTextsAndNoOthers()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, text);
        QFETCH(bool, accepted);

        // The command line, with the option of that field.
        QStringList arguments{"-a", "3", "-d", "2", "-n", "0", "-q"};
        QString defenders = QStringLiteral("8");
        if (field == "txtAttackerArmies")
            arguments << "-A" << text;
        else if (field == "txtGoal")
            arguments << "--goal" << text;
        else
            arguments << "-A" << "10";
        if (field == "txtDefenderArmies")
            defenders = text;
        if (field == "txtLeave") {
            defenders = QStringLiteral("5,3");
            arguments << "--leave" << text;
        }
        arguments << "-D" << defenders;
        if (field == "txtAttackerDice")
            arguments[1] = text;
        if (field == "txtStopAt")
            arguments << "--stop-at" << text;
        if (field == "txtAttackerFaces")
            arguments << "--attacker-faces" << text;
        QCOMPARE(ProgramExit(arguments), accepted ? 0 : 2);

        // The window, with the same text in that field.
        auto* window = new WholeBattleWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        if (field == "txtGoal")
            Find<QCheckBox>(window, "chkGoal")->setChecked(true);
        if (field == "txtLeave")
            Find<QLineEdit>(window, "txtDefenderArmies")->setText(defenders);
        if (field == "txtAttackerFaces")
            Find<QGroupBox>(window, "grpRules")->setChecked(true);
        auto* edit = Find<QLineEdit>(window, field.constData());
        QVERIFY(edit);
        edit->setText(text);
        QCOMPARE(edit->property("marked").toBool(), !accepted);
        if (!accepted)
            QVERIFY(window->Stale());
        for (QLineEdit* other : window->findChildren<QLineEdit*>())
            if (other != edit)
                QVERIFY2(!other->property("marked").toBool(), qPrintable(other->objectName()));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A goal as the window's language writes a share; the command line's form as well.
    void aGoalAsTheWindowsLanguageWritesIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("share");  // 0: not accepted
        QTest::newRow("German decimal comma") << "de_DE" << "0,8" << 0.8;
        QTest::newRow("German percent") << "de_DE" << "83,29 %" << 0.8329;
        QTest::newRow("German percent, no-break space") << "de_DE" << "80\u00a0%" << 0.8;
        QTest::newRow("German, the command line's point") << "de_DE" << "0.8" << 0.8;
        QTest::newRow("German, two commas") << "de_DE" << "0,8,1" << 0.0;
        QTest::newRow("English percent") << "en_US" << "80 %" << 0.8;
        QTest::newRow("English, a comma groups") << "en_US" << "0,8" << 0.0;
    }

    void aGoalAsTheWindowsLanguageWritesIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(double, share);
        BattleInputText text;
        text.attackerArmies = text.defenderArmies = QStringLiteral("8");
        text.attackerDice = QStringLiteral("3");
        text.defenderDice = QStringLiteral("2");
        text.stopAt = QStringLiteral("0");
        text.leave = QStringLiteral("1");
        text.goalWanted = true;
        text.goal = typed;
        text.locale = QLocale(language);
        const auto read = BattleInputs::Read(text);
        const auto* question = std::get_if<BattleQuestion>(&read);
        QCOMPARE(question != nullptr, share > 0);
        if (question)
            QCOMPARE(*question->goal, share);
        else
            QVERIFY(std::get<InputProblems>(read).front().message.startsWith(QStringLiteral("Goal: ")));
    }

    // Once the input is good again, a chain's note is a note again, not a problem's red.
    void aValidChainsNoteIsNotLeftRed()
    {
        auto* window = new WholeBattleWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto* line = Find<ElidedLabel>(window, "lblProblem");
        Find<QLineEdit>(window, "txtDefenderArmies")->setText("x");
        const QColor red = line->palette().color(QPalette::WindowText);
        Find<QLineEdit>(window, "txtDefenderArmies")->setText("5, 3");
        QCOMPARE(line->Line(), QString("2 territories: 5 and 3"));
        QVERIFY(line->palette().color(QPalette::WindowText) != red);
        QCOMPARE(line->palette().color(QPalette::WindowText), window->palette().color(QPalette::Disabled, QPalette::WindowText));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(WholeBattleInputsTest)
#include "whole_battle_inputs_test.moc"
