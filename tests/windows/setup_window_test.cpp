// The setup window, driven with real keys and clicks: its design, the validation of the dice
// counts, Enter, Tab and the access keys.

#include <QCheckBox>
#include <QFontInfo>
#include <QScreen>

#include "run_settings.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

// Drives frmIntro, the setup window, with real key and mouse events. Each test function opens its
// own window, and cleanup fails the test if any frmIntro or frmCompute window is left.
class SetupWindowTest : public QObject {
    Q_OBJECT

private:
    // Creates the window on the heap, shows it, and returns null if it never becomes active, so
    // every caller follows it with QVERIFY. Nothing here deletes the window; cleanup closes it
    // through CloseAllWindows.
    frmIntro* OpenSetup()
    {
        auto* setup = new frmIntro;
        setup->show();
        // Key presses and focus checks go to the active window, so the later focus comparisons
        // need this wait to have succeeded.
        if (!QTest::qWaitForWindowActive(setup))
            return nullptr;
        return setup;
    }

    // A fresh Scheduler for each test function: init creates it and cleanup deletes it, so a
    // WhenRunning callback from one test never fires in another.
    Scheduler* scheduler_ = nullptr;

private slots:
    void init() { scheduler_ = new Scheduler; }
    void cleanup()
    {
        delete scheduler_;
        CloseAllWindows();
        // validation sets a German default locale for some rows, so it is put back here before the
        // next test parses any number.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Counting frmCompute too makes a results window that outlives its test a failure, not
        // just a setup window.
        QCOMPARE(WindowCount<frmIntro>() + WindowCount<frmCompute>(), 0);
    }
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void designValues()
    {
        frmIntro* setup = OpenSetup();
        QVERIFY(setup);
        QCOMPARE(setup->windowTitle(), QStringLiteral("Viza Zezededi"));
        QCOMPARE(setup->size(), QSize(145, 177));  // 2172 x 2652 twips
        // Equal minimum and maximum sizes make the window fixed in size.
        QCOMPARE(setup->minimumSize(), setup->maximumSize());
        const Qt::WindowFlags flags = setup->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!setup->windowIcon().isNull());
        QCOMPARE(QFontInfo(setup->font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(setup->font().pointSize(), 8);
        const QRect screen = setup->screen()->availableGeometry();
        // Allowing a Manhattan distance of 2 covers rounding by one pixel on each axis when the
        // frame is centred.
        QVERIFY2((setup->frameGeometry().center() - screen.center()).manhattanLength() <= 2, "centred on the screen");

        QCOMPARE(Text(setup, "txtAttacker"), QStringLiteral("0"));
        QCOMPARE(Text(setup, "txtDefender"), QStringLiteral("0"));
        QVERIFY(!Find<QCheckBox>(setup, "chkAdvantage")->isChecked());
        QCOMPARE(Find<QCheckBox>(setup, "chkAdvantage")->text(), QStringLiteral("&Defender's Advantage"));
        QCOMPARE(Text(setup, "Label1"), QStringLiteral("&Number of dice:"));
        QCOMPARE(Text(setup, "Label2"), QStringLiteral("N&umber of dice:"));
        auto* start = Find<QPushButton>(setup, "cmdStart");
        auto* close = Find<QPushButton>(setup, "cmdClose");
        QCOMPARE(start->text(), QStringLiteral("&Start"));
        QCOMPARE(close->text(), QStringLiteral("&Close"));
        QVERIFY(start->isDefault());
        QVERIFY(!start->isEnabled());
        QVERIFY(close->isEnabled());
        // Both tooltips must name 32767, the largest count the "most dice" row accepts.
        for (const char* box : {"txtAttacker", "txtDefender"})
            QVERIFY(Find<QLineEdit>(setup, box)->toolTip().contains(QLatin1String("32767")));

        // The focus starts in the attacker's count; Tab walks the controls in their order,
        // passing over the disabled Start.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(setup, "txtAttacker"));
        QStringList visited;
        // Four Tabs from txtAttacker come back to txtAttacker, so the tab cycle holds exactly
        // these four controls while Start is disabled.
        for (int i = 0; i < 4; ++i) {
            PressKey(setup, Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"txtDefender", "chkAdvantage", "cmdClose", "txtAttacker"}));
        // With 3 and 2 entered, Start becomes enabled and joins the order. Two Tabs from
        // txtDefender then pass chkAdvantage and land on cmdStart.
        TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "3");
        TypeInto(Find<QLineEdit>(setup, "txtDefender"), "2");
        PressKey(setup, Qt::Key_Tab);
        PressKey(setup, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), start);
    }

    void nothingClipped()
    {
        frmIntro* setup = OpenSetup();
        QVERIFY(setup);
        VerifyNothingClipped(setup);
    }

    void accessibleNames()
    {
        // Frames are named by their captions, text boxes by their labels (without the "&").
        frmIntro* setup = OpenSetup();
        QVERIFY(setup);
        QStringList names;
        // Label1 and Label2 show different access keys but the same text, so both boxes are
        // expected to be named "Number of dice:".
        for (const char* control : {"Frame1", "txtAttacker", "Frame2", "txtDefender", "chkAdvantage", "cmdStart"})
            names << AccessibleName(setup, control);
        QCOMPARE(names, QStringList({"Attacker", "Number of dice:", "Defender", "Number of dice:", "Defender's Advantage", "Start"}));
    }

    // attackerDice is the count the run should receive, or 0 when Start must stay disabled. Whole
    // numbers written with a decimal part pass, for example "3.0" in English or "3,0" in German
    // gives 3, while "2,5" fails. Counts above 32767 fail, and surrounding spaces are ignored.
    // Each defender row keeps txtAttacker at "3", so the defender text alone decides.
    void validation_data()
    {
        QTest::addColumn<QString>("attacker");
        QTest::addColumn<QString>("defender");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("attackerDice");  // 0: Start stays disabled
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        QTest::newRow("3 and 2") << "3" << "2" << english << 3;
        QTest::newRow("zero") << "0" << "2" << english << 0;
        QTest::newRow("minus one") << "-1" << "2" << english << 0;
        QTest::newRow("empty") << "" << "2" << english << 0;
        QTest::newRow("letters") << "abc" << "2" << english << 0;
        QTest::newRow("number then letters") << "3x" << "2" << english << 0;
        QTest::newRow("two and a half") << "2.5" << "2" << english << 0;
        QTest::newRow("3.0, full stop as decimal separator") << "3.0" << "2" << english << 3;
        QTest::newRow("3,0, comma as decimal separator") << "3,0" << "2" << german << 3;
        QTest::newRow("2,5, comma as decimal separator") << "2,5" << "2" << german << 0;
        QTest::newRow("most dice") << "32767" << "32767" << english << 32767;
        QTest::newRow("one die too many") << "32768" << "2" << english << 0;
        QTest::newRow("largest 32-bit value") << "2147483647" << "2" << english << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << "2" << english << 0;
        QTest::newRow("spaces around") << " 3 " << "2" << english << 3;
        QTest::newRow("spaces only") << "   " << "2" << english << 0;
        QTest::newRow("space inside") << "3 2" << "2" << english << 0;
        QTest::newRow("defender zero") << "3" << "0" << english << 0;
        QTest::newRow("defender two and a half") << "3" << "2.5" << english << 0;
        QTest::newRow("defender empty") << "3" << "" << english << 0;
        QTest::newRow("defender one die too many") << "3" << "32768" << english << 0;
    }

    void validation()
    {
        QFETCH(QString, attacker);
        QFETCH(QString, defender);
        QFETCH(QLocale, locale);
        QFETCH(int, attackerDice);
        // The default locale is set before the window opens, so the window parses with it from the
        // first keystroke.
        QLocale::setDefault(locale);
        frmIntro* setup = OpenSetup();
        QVERIFY(setup);
        auto* start = Find<QPushButton>(setup, "cmdStart");

        TypeInto(Find<QLineEdit>(setup, "txtAttacker"), attacker);
        // Only txtAttacker has been typed into, and the defender box still holds 0, so Start must
        // stay disabled even for valid rows.
        QVERIFY2(!start->isEnabled(), "the defender's count is still the design 0");
        TypeInto(Find<QLineEdit>(setup, "txtDefender"), defender);
        QCOMPARE(start->isEnabled(), attackerDice > 0);

        // Enter presses Start when it is enabled and does nothing otherwise.
        std::optional<QString> settingsLine;
        // The callback is registered before Enter is pressed. It records the results label and
        // pauses the run at once, so the values can be checked without the run going on. An empty
        // settingsLine afterwards means no run started.
        scheduler_->WhenRunning([&](frmCompute* results) {
            settingsLine = Text(results, "lblAttackerDice");
            PauseAtOnce(results);
        });
        // The settings are cleared so that values left from an earlier row cannot satisfy the
        // comparisons below.
        mMain::runSettings = {};
        PressKey(setup, Qt::Key_Return);
        // For a rejected row, Enter must leave the setup window showing and open no results
        // window.
        if (attackerDice == 0) {
            QVERIFY(!settingsLine);
            QCOMPARE(VisibleWindow<frmIntro>(), setup);
            QCOMPARE(WindowCount<frmCompute>(), 0);
            return;
        }
        QVERIFY(settingsLine);
        QCOMPARE(*settingsLine, QStringLiteral("Attacker dice: %1").arg(attackerDice));
        QCOMPARE(mMain::runSettings.lngAttackerDice, attackerDice);
        // The expected defender count comes from DiceCountFromText with the row's locale. This
        // branch is reached only when both counts are valid, so -1 never matches. For example, the
        // "most dice" row expects 32767.
        QCOMPARE(mMain::runSettings.lngDefenderDice, DiceCountFromText(defender, locale).value_or(-1));
    }

    void revalidatesOnEveryEdit()
    {
        frmIntro* setup = OpenSetup();
        QVERIFY(setup);
        auto* start = Find<QPushButton>(setup, "cmdStart");
        auto* defender = Find<QLineEdit>(setup, "txtDefender");
        TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "12");
        TypeInto(defender, "2");
        QVERIFY(start->isEnabled());
        // Traced: "2" is valid, "2." is still whole, "2.5" is not. Two Backspaces return to "2",
        // and a third leaves the box empty, which disables Start.
        QTest::keyClicks(defender, ".");  // "2." is still a whole number
        QVERIFY(start->isEnabled());
        QTest::keyClicks(defender, "5");
        QVERIFY(!start->isEnabled());
        QTest::keyClick(defender, Qt::Key_Backspace);
        QTest::keyClick(defender, Qt::Key_Backspace);
        QVERIFY(start->isEnabled());
        QTest::keyClick(defender, Qt::Key_Backspace);
        QVERIFY(!start->isEnabled());
    }

    void accessKeys()
    {
        frmIntro* setup = OpenSetup();
        QVERIFY(setup);
        auto* attacker = Find<QLineEdit>(setup, "txtAttacker");
        auto* defender = Find<QLineEdit>(setup, "txtDefender");
        auto* advantage = Find<QCheckBox>(setup, "chkAdvantage");

        // Focus starts on Close, so that moving it with Alt+U is visible to the comparison.
        Find<QWidget>(setup, "cmdClose")->setFocus();
        PressKey(setup, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), defender);
        PressKey(setup, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), attacker);
        QTest::keyClicks(attacker, "4");  // Alt+N leaves the caret in the box, ready to type
        // Alt+U must likewise select the design "0" in txtDefender, so typing "1" gives a defender
        // count of 1.
        PressKey(setup, Qt::Key_U, Qt::AltModifier);
        QTest::keyClicks(defender, "1");

        // The check box changes before the next key is handled, and takes the focus.
        PressKey(setup, Qt::Key_D, Qt::AltModifier);
        // Each Alt+D toggles the box: ticked, cleared, then ticked again, which is the state the
        // run must receive.
        QVERIFY(advantage->isChecked());
        QCOMPARE(QApplication::focusWidget(), advantage);
        PressKey(setup, Qt::Key_D, Qt::AltModifier);
        QVERIFY(!advantage->isChecked());
        PressKey(setup, Qt::Key_D, Qt::AltModifier);
        QVERIFY(advantage->isChecked());

        // Alt+S starts: the settings reach the run.
        QString advantageLine;
        scheduler_->WhenRunning([&](frmCompute* results) {
            advantageLine = Text(results, "lblDefAdv");
            PauseAtOnce(results);
        });
        PressKey(setup, Qt::Key_S, Qt::AltModifier);
        // QTRY_VERIFY polls until the results window appears, allowing it to show only after
        // further events are handled.
        QTRY_VERIFY(VisibleWindow<frmCompute>());
        QCOMPARE(advantageLine, QStringLiteral("Def's advantage"));
        QCOMPARE(mMain::runSettings.lngAttackerDice, 4);  // the access key selects the design "0"
        QCOMPARE(mMain::runSettings.lngDefenderDice, 1);
        QVERIFY(mMain::runSettings.blnDefAdvantage());
    }

    void keyRightAfterAnAccessKey_data()
    {
        QTest::addColumn<bool>("tickedBefore");
        // advantage is always the opposite of tickedBefore, because exactly one Alt+D toggles the
        // box between them.
        QTest::addColumn<Qt::Key>("startKey");  // pressed with Alt when it is a letter
        QTest::addColumn<bool>("advantage");
        QTest::newRow("Alt+D then Enter ticks") << false << Qt::Key_Return << true;
        QTest::newRow("Alt+D then Enter clears") << true << Qt::Key_Return << false;
        QTest::newRow("Alt+D then Alt+S ticks") << false << Qt::Key_S << true;
        QTest::newRow("Alt+D then Alt+S clears") << true << Qt::Key_S << false;
    }

    void keyRightAfterAnAccessKey()
    {
        // Alt+D and the key that starts typed back to back, with no event handled in between:
        // the run gets the advantage as the check box shows it after Alt+D.
        QFETCH(bool, tickedBefore);
        QFETCH(Qt::Key, startKey);
        QFETCH(bool, advantage);
        frmIntro* setup = OpenSetup();
        QVERIFY(setup);
        TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "3");
        TypeInto(Find<QLineEdit>(setup, "txtDefender"), "2");
        // A mouse click pre-ticks the box, so the Alt+D under test is the only access key pressed
        // on it.
        if (tickedBefore)
            QTest::mouseClick(Find<QCheckBox>(setup, "chkAdvantage"), Qt::LeftButton);
        QCOMPARE(Find<QCheckBox>(setup, "chkAdvantage")->isChecked(), tickedBefore);

        QString advantageLine;
        scheduler_->WhenRunning([&](frmCompute* results) {
            advantageLine = Text(results, "lblDefAdv");
            PauseAtOnce(results);
        });
        // Cleared, so a value left from an earlier row cannot pass as the advantage this run
        // received.
        mMain::runSettings = {};
        PressKey(setup, Qt::Key_D, Qt::AltModifier);
        // Return is sent without a modifier, and the letter S with Alt.
        PressKey(setup, startKey, startKey == Qt::Key_Return ? Qt::NoModifier : Qt::AltModifier);
        // Plain QVERIFY without polling requires the run to have started while the key press
        // itself was handled.
        QVERIFY(VisibleWindow<frmCompute>());
        QCOMPARE(mMain::runSettings.blnDefAdvantage(), advantage);
        QCOMPARE(advantageLine, advantage ? QStringLiteral("Def's advantage") : QStringLiteral("No def's advantage"));
    }
};

QTEST_MAIN(SetupWindowTest)
#include "setup_window_test.moc"
