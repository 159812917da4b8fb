// The windows in the system's language, as the program starts them: German on a German system,
// English, the language they are written in, otherwise. ctest runs this test under a German and
// under an English locale; each row gives the English and the German text.

#include <memory>

#include <QClipboard>
#include <QPushButton>
#include <QComboBox>
#include <QMenu>
#include <QRegularExpression>

#include <QTabBar>
#include <QTemporaryDir>

#include "exact_expectation.h"
#include "run_settings.h"
#include "translations.h"
#include "whole_battle_window.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

// What a control shows: a window's caption (no name), a frame's caption (its accessible
// name), or a label's, button's or text box's text.
QString Shown(QWidget* window, const char* name)
{
    // An empty name stands for the window itself, so its title is returned.
    if (!*name)
        return window->windowTitle();
    // Find serves as a test here: a null result moves on to the next kind of control, and a check
    // box, being a QAbstractButton, is caught by this branch.
    if (auto* button = Find<QAbstractButton>(window, name))
        return button->text();
    // Labels and text boxes are read through Text; anything else, such as a frame, falls back to
    // its accessible name.
    if (Find<QLabel>(window, name) || Find<QLineEdit>(window, name))
        return Text(window, name);
    return AccessibleName(window, name);
}

// The access keys of the texts: each must be unique within its window.
QList<QKeySequence> AccessKeys(const QStringList& texts)
{
    // A text with no & mark gives an empty mnemonic and is left out, so a result shorter than the
    // input shows that some text has no access key; callers compare the sizes.
    QList<QKeySequence> keys;
    for (const QString& text : texts)
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            keys << key;
    return keys;
}

}  // namespace

// Qt Test runs the private slots in order, with init and cleanup around each one. german_ is set
// once in initTestCase and, through InLanguage, picks the column of each data row that is
// expected.
class LanguageTest : public QObject {
    Q_OBJECT

private:
    bool german_ = false;
    // It must live as long as the test object, because the settings path handed to SetSettingsFile
    // lies inside this directory.
    QTemporaryDir settings_;  // the whole-battle window keeps its inputs here, not in the user's
    // Created in init and deleted in cleanup, so each test function gets its own scheduler and its
    // own record of message boxes.
    Scheduler* scheduler_ = nullptr;
    DoneBoxes* boxes_ = nullptr;

    QString InLanguage(const QString& english, const QString& german) const { return german_ ? german : english; }

    // A 3-against-2 run with the advantage, paused at once.
    frmCompute* PausedResults()
    {
        // The hook is registered before StartBattle, which returns only after the run has paused,
        // so the window comes back with its first figures shown.
        scheduler_->WhenRunning(PauseAtOnce);
        return StartBattle(*scheduler_, "3", "2", true, nullptr);
    }

    void AddTextColumns()
    {
        // These names and types must match the QFETCH calls in every test that uses these columns.
        QTest::addColumn<QByteArray>("control");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
    }

private slots:
    void initTestCase()
    {
        const QLocale::Language language = QLocale::system().language();
        // Each data row carries only these two languages, so any other locale would leave no
        // expected text.
        QVERIFY2(language == QLocale::German || language == QLocale::English,
                 "run under a German or an English locale (LC_ALL, LANG)");
        // Any locale other than German expects the English column.
        german_ = language == QLocale::German;
        // As main() does it.
        QCOMPARE(InstallTranslations(*QCoreApplication::instance()), german_);
        QVERIFY(settings_.isValid());
        // Set before any WholeBattleWindow exists, so that no test reads or writes the user's
        // saved inputs.
        WholeBattleWindow::SetSettingsFile(settings_.filePath(QStringLiteral("window.ini")));
    }
    void init()
    {
        scheduler_ = new Scheduler;
        boxes_ = new DoneBoxes;
    }
    void cleanup()
    {
        delete scheduler_;
        delete boxes_;
        // Whatever windows a test left open are closed, so the next test starts without them.
        CloseAllWindows();
    }

    void setupWindowTexts_data()
    {
        AddTextColumns();
        // Each row gives the control's object name (empty for the window caption), then its
        // English and German text; a proper name reads the same in both.
        QTest::newRow("caption, a proper name") << QByteArray() << "Viza Zezededi" << "Viza Zezededi";
        QTest::newRow("attacker's frame") << QByteArray("Frame1") << "Attacker" << "Angreifer";
        // The two counts mark different letters, N and U in English, A and n in German, so their
        // access keys stay unique within the window.
        QTest::newRow("attacker's count") << QByteArray("Label1") << "&Number of dice:" << "&Anzahl Würfel:";
        QTest::newRow("defender's frame") << QByteArray("Frame2") << "Defender" << "Verteidiger";
        QTest::newRow("defender's count") << QByteArray("Label2") << "N&umber of dice:" << "A&nzahl Würfel:";
        QTest::newRow("advantage") << QByteArray("chkAdvantage") << "&Defender's Advantage" << "&Verteidigervorteil";
        QTest::newRow("Start") << QByteArray("cmdStart") << "&Start" << "&Start";
        QTest::newRow("Close") << QByteArray("cmdClose") << "&Close" << "&Beenden";
    }

    void setupWindowTexts()
    {
        QFETCH(QByteArray, control);
        QFETCH(QString, english);
        QFETCH(QString, german);
        auto* setup = new frmIntro;
        setup->show();
        QVERIFY(QTest::qWaitForWindowExposed(setup));
        // Shown picks the kind of control by its name: frames give their accessible name, labels
        // and buttons their text.
        QCOMPARE(Shown(setup, control.constData()), InLanguage(english, german));
    }

    void wholeBattleWindowTexts_data()
    {
        AddTextColumns();
        QTest::newRow("caption") << QByteArray() << "Whole Battle" << "Ganze Schlacht";
        QTest::newRow("attacker's armies") << QByteArray("txtAttackerArmies") << "&Attacker's armies that fight:" << "&Angreiferarmeen, die kämpfen:";
        QTest::newRow("defender's armies") << QByteArray("txtDefenderArmies") << "&Defender's armies:" << "&Verteidigerarmeen:";
        QTest::newRow("stop") << QByteArray("txtStopAt") << "S&top at:" << "&Halt bei:";
        QTest::newRow("leave") << QByteArray("txtLeave") << "Armies &left in each territory taken:" << "In jedem eroberten Gebiet &bleiben:";
        QTest::newRow("goal's chance") << QByteArray("txtGoal") << "Goal's &chance to take everything:" << "Ziel&chance, alles zu erobern:";
        QTest::newRow("ties") << QByteArray("cboTies") << "T&ies go to:" << "Gleichstand geh&t an:";
        QTest::newRow("defender's choice") << QByteArray("cboDefenderChoice") << "Th&e defender throws:"
                                           << "Der Verteidiger wirft &jeweils:";
        QTest::newRow("Simulate") << QByteArray("cmdSimulate") << "&Simulate" << "&Simulieren";
        // German puts a space before the ellipsis, English does not.
        QTest::newRow("Save Picture") << QByteArray("cmdSavePicture") << "Sa&ve Picture\u2026" << "B&ild speichern \u2026";
        QTest::newRow("Copy") << QByteArray("cmdCopy") << "C&opy" << "&Kopieren";
    }

    void wholeBattleWindowTexts()
    {
        QFETCH(QByteArray, control);
        QFETCH(QString, english);
        QFETCH(QString, german);
        auto* window = new WholeBattleWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The caption is the default, for the row whose control name is empty.
        QString shown = window->windowTitle();
        if (!control.isEmpty()) {
            auto* widget = Find<QWidget>(window, control.constData());
            // The name must exist before the text is read; otherwise Shown would fall back to an
            // empty accessible name.
            QVERIFY(widget);
            shown = Shown(window, control.constData());
            // An input shows its label's text.
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->buddy() == widget)
                    shown = label->text();
        }
        QCOMPARE(shown, InLanguage(english, german));
        // What each input accepts is said in the same language.
        const QString accepts = Find<QLineEdit>(window, "txtAttackerArmies")->toolTip();
        QCOMPARE(accepts, InLanguage("The attacker's armies that fight, not counting the one that stays at home: "
                                     "a whole number from 1 to 1000000",
                                     "Die kämpfenden Armeen des Angreifers, ohne die eine, die daheim bleibt: eine "
                                     "ganze Zahl von 1 bis 1000000"));
        // The result labels are read below, so this waits up to 60 s for the window to show an
        // answer.
        QTRY_VERIFY_WITH_TIMEOUT(window->ShownAnswer(), 60000);
        QCOMPARE(Text(window, "lblWinName"), InLanguage("Chance to win", "Chance zu siegen"));
        // The chance itself changes from run to run, so only its percent suffix is checked.
        QVERIFY(Text(window, "lblWin").endsWith(" %"));
        window->close();
    }

    // The copied line of a chain reads as one list of territories, then the armies left in each.
    void wholeBattleChainCopy()
    {
        WholeBattlePrefill prefill;
        prefill.attackerArmies = 10;
        // Three territories held by 5, 3 and 2 armies, which the copied line lists in the same
        // order.
        prefill.defenderArmies = std::vector<std::int32_t>{5, 3, 2};
        prefill.leave = 1;
        prefill.stopAt = 0;
        auto* window = new WholeBattleWindow(prefill);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // It waits for work to stop as well as for an answer, so Copy takes the finished text.
        QTRY_VERIFY_WITH_TIMEOUT(window->ShownAnswer() && !window->Working(), 60000);
        // Cleared first, so stale clipboard text cannot pass the check.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>(window, "cmdCopy"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        const QString line = InLanguage("Attacker armies 10 against a chain of territories 5, 3, 2, leaving 1 in each "
                                        "taken; stop at 0.",
                                        "Angreiferarmeen 10 gegen eine Kette von Gebieten 5, 3, 2; in jedem eroberten "
                                        "bleiben 1; Halt bei 0.");
        // The copied text holds more than this line, so only containment is required; the whole
        // copy is printed on failure.
        QVERIFY2(copied.contains(line), qPrintable(copied));
        window->close();
    }

    void wholeBattleAccessKeysAreUnique()
    {
        auto* window = new WholeBattleWindow;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList texts;
        // Labels are gathered in two passes, line edits' labels first, then combo boxes' labels;
        // labels with no such buddy are skipped.
        for (QLabel* label : window->findChildren<QLabel*>())
            if (qobject_cast<QLineEdit*>(label->buddy()))  // the inputs' labels, not the figures'
                texts << label->text();
        for (QLabel* label : window->findChildren<QLabel*>())
            if (qobject_cast<QComboBox*>(label->buddy()))
                texts << label->text();
        // Not Qt's own, inside the text boxes and the tab bar; Close goes by Esc.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (!button->objectName().isEmpty() && !qobject_cast<QTabBar*>(button->parentWidget()) &&
                button->objectName() != QLatin1String("cmdClose"))
                texts << button->text();
        const QList<QKeySequence> keys = AccessKeys(texts);
        // Equal sizes mean every gathered text has an access key.
        QCOMPARE(keys.size(), texts.size());
        // A set as large as the list means no key repeats.
        QCOMPARE(QSet<QKeySequence>(keys.begin(), keys.end()).size(), keys.size());
        window->close();
    }

    void resultsWindowTexts_data()
    {
        AddTextColumns();
        QTest::newRow("caption") << QByteArray() << "Computing..." << "Berechnung...";
        QTest::newRow("attacker losses") << QByteArray("Label1") << "Attacker losses:" << "Verl. Angreifer:";
        QTest::newRow("defender losses") << QByteArray("Label2") << "Defender losses:" << "Verl. Verteidiger:";
        QTest::newRow("total") << QByteArray("Label3") << "Total iterations:" << "Würfe gesamt:";
        QTest::newRow("A per D") << QByteArray("Label5") << "A per D:" << "A je V:";
        QTest::newRow("D per A") << QByteArray("Label4") << "D per A:" << "V je A:";
        // The dice counts 3 and 2 come from the settings PausedResults starts with.
        QTest::newRow("attacker dice") << QByteArray("lblAttackerDice") << "Attacker dice: 3" << "Angreiferwürfel: 3";
        QTest::newRow("defender dice") << QByteArray("lblDefenderDice") << "Defender dice: 2" << "Verteidigerwürfel: 2";
        QTest::newRow("advantage") << QByteArray("lblDefAdv") << "Def's advantage" << "Verteidigervorteil";
        // Paused by PausedResults, the toggle button offers Resume.
        QTest::newRow("Resume") << QByteArray("cmdPauseResume") << "&Resume" << "&Fortsetzen";
        QTest::newRow("Back") << QByteArray("cmdClose") << "&Back" << "&Zurück";
    }

    void resultsWindowTexts()
    {
        QFETCH(QByteArray, control);
        QFETCH(QString, english);
        QFETCH(QString, german);
        frmCompute* results = PausedResults();
        QVERIFY(results);
        QCOMPARE(Shown(results, control.constData()), InLanguage(english, german));
    }

    void spokenFigures()
    {
        frmCompute* results = PausedResults();
        QVERIFY(results);
        QCOMPARE(AccessibleName(results, "lblAttacker"),
                 InLanguage("Attacker losses ", "Verluste des Angreifers ") + Text(results, "lblAttacker"));
        QCOMPARE(AccessibleName(results, "lblDA"), InLanguage("D per A ", "V je A ") + Text(results, "lblDA"));
    }

    void figureDetailsAndCopy()
    {
        // Before the first pause, after it, and the Copy entry of the context menu.
        QString early;
        // The tool tip is read inside the hook, which is the only moment before the first pause;
        // only then does the run pause.
        scheduler_->WhenRunning([&](frmCompute* running) {
            early = Find<QLabel>(running, "lblAD")->toolTip();
            PauseAtOnce(running);
        });
        frmCompute* results = StartBattle(*scheduler_, "3", "2", true, nullptr);
        QVERIFY(results);
        QCOMPARE(early, InLanguage("The figures come at the first pause.", "Die Zahlen kommen mit der ersten Pause."));
        QCOMPARE(Find<QLabel>(results, "lblTotal")->toolTip(),
                 InLanguage("%1 of 300000 throws done", "%1 von 300000 Würfen erledigt").arg(Text(results, "lblTotal")));
        // The exact losses per throw are formatted in the current locale with six decimals, so the
        // tool tip must end with exactly this text.
        const QString exact = QLocale().toString(mMain::ExactLossesPerThrow(mMain::runSettings).attackerLosses, 'f', 6);
        // Four decimals after the locale's separator: a comma in German, a point in English.
        const QString decimal = german_ ? "\\d+,\\d{4}" : "\\d+\\.\\d{4}";
        const QRegularExpression details(
            InLanguage("^%1 per throw \\(95 %: %1 to %1\\); exact ", "^%1 je Wurf \\(95 %: %1 bis %1\\); exakt ").arg(decimal) + exact + '$');
        const QString shown = Find<QLabel>(results, "lblAttacker")->toolTip();
        QVERIFY2(details.match(shown).hasMatch(), qPrintable(shown));
        // The window carries exactly one action, Copy, which serves as its context menu.
        QCOMPARE(results->actions().size(), 1);
        QCOMPARE(results->actions().front()->text(), InLanguage("&Copy", "&Kopieren"));
    }

    void doneNoticeAndQtsOwnTexts()
    {
        // No hook is set, so the run goes to its end and the done box is recorded.
        frmCompute* results = StartBattle(*scheduler_, "3", "2", true, nullptr);
        QVERIFY(results);
        QCOMPARE(boxes_->seen.size(), 1);
        // The box title is the same in both languages.
        QCOMPARE(boxes_->seen.front().title, QStringLiteral("VELMORAN"));
        QCOMPARE(boxes_->seen.front().text, InLanguage("Done!", "Fertig!"));

        // Qt's own texts speak the same language: a text box's context menu.
        auto* setup = new frmIntro;
        // The caller owns the menu createStandardContextMenu returns, so unique_ptr deletes it.
        const std::unique_ptr<QMenu> menu(Find<QLineEdit>(setup, "txtAttacker")->createStandardContextMenu());
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(entries.contains(InLanguage("&Undo", "&Rückgängig")), qPrintable(entries.join(", ")));
        QVERIFY2(entries.contains(InLanguage("&Copy", "&Kopieren")), qPrintable(entries.join(", ")));
    }

    void accessKeysAreUniqueAndWork()
    {
        struct Keys {
            Qt::Key attacker, defender, advantage, start, pause, resume, back;
        };
        // The letters come from the & marks in the rows above: for example "&Anzahl Würfel:" gives
        // A, and "N&umber of dice:" gives U.
        const Keys keys = german_ ? Keys{Qt::Key_A, Qt::Key_N, Qt::Key_V, Qt::Key_S, Qt::Key_P, Qt::Key_F, Qt::Key_Z}
                                  : Keys{Qt::Key_N, Qt::Key_U, Qt::Key_D, Qt::Key_S, Qt::Key_P, Qt::Key_R, Qt::Key_B};

        auto* setup = new frmIntro;
        setup->show();
        // Alt keys go to the active window, so the test waits for activation, not mere exposure.
        QVERIFY(QTest::qWaitForWindowActive(setup));
        const QList<QKeySequence> setupKeys = AccessKeys(
            {Text(setup, "Label1"), Text(setup, "Label2"), Shown(setup, "chkAdvantage"), Text(setup, "cmdStart"), Text(setup, "cmdClose")});
        QCOMPARE(setupKeys.size(), 5);
        QCOMPARE(QSet<QKeySequence>(setupKeys.begin(), setupKeys.end()).size(), 5);

        // Focus starts elsewhere, so landing on txtAttacker proves the access key moved it.
        Find<QWidget>(setup, "cmdClose")->setFocus();
        PressKey(setup, keys.attacker, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(setup, "txtAttacker"));
        QTest::keyClicks(QApplication::focusWidget(), "3");
        PressKey(setup, keys.defender, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(setup, "txtDefender"));
        QTest::keyClicks(QApplication::focusWidget(), "2");
        PressKey(setup, keys.advantage, Qt::AltModifier);
        QVERIFY(Find<QCheckBox>(setup, "chkAdvantage")->isChecked());

        // The hook presses the pause key as soon as the run starts.
        scheduler_->WhenRunning([&](frmCompute* running) { PressKey(running, keys.pause, Qt::AltModifier); });
        // Cleared so that the values checked below can only come from this Start.
        mMain::runSettings = {};
        PressKey(setup, keys.start, Qt::AltModifier);
        frmCompute* results = VisibleWindow<frmCompute>();
        QVERIFY(results);
        QCOMPARE(mMain::runSettings.lngAttackerDice, 3);
        QCOMPARE(mMain::runSettings.lngDefenderDice, 2);
        QVERIFY(mMain::runSettings.blnDefAdvantage());
        const qlonglong firstPause = Number(results, "lblTotal");
        QVERIFY(firstPause >= 1);
        // An empty box list shows the run stopped by the key rather than by reaching the end.
        QVERIFY(boxes_->seen.isEmpty());  // paused by the key, not finished

        const QString resume = Text(results, "cmdPauseResume");
        // While paused, the button shows Resume, so the Pause caption comes from PauseCaption for
        // the uniqueness check.
        const QList<QKeySequence> resultsKeys = AccessKeys({PauseCaption(), resume, Text(results, "cmdClose")});
        QCOMPARE(resultsKeys.size(), 3);
        QCOMPARE(QSet<QKeySequence>(resultsKeys.begin(), resultsKeys.end()).size(), 3);

        // Registered before resuming, so the resumed run pauses again and the total must then have
        // grown.
        scheduler_->WhenRunning([&](frmCompute* running) { PressKey(running, keys.pause, Qt::AltModifier); });
        QVERIFY(QTest::qWaitForWindowActive(results));
        PressKey(results, keys.resume, Qt::AltModifier);
        QVERIFY(Number(results, "lblTotal") > firstPause);
        PressKey(results, keys.back, Qt::AltModifier);
        // Back may bring the setup window up after the key returns, so this retries.
        QTRY_VERIFY(VisibleWindow<frmIntro>());
    }

    void everyTextFits_data()
    {
        QTest::addColumn<bool>("resultsWindow");
        QTest::addColumn<bool>("advantage");
        QTest::newRow("setup window") << false << false;
        // Both results rows use the most dice and differ only in the advantage line shown.
        QTest::newRow("results window, most dice, advantage") << true << true;
        QTest::newRow("results window, most dice, no advantage") << true << false;
    }

    void everyTextFits()
    {
        QFETCH(bool, resultsWindow);
        QFETCH(bool, advantage);
        if (!resultsWindow) {
            auto* setup = new frmIntro;
            setup->show();
            QVERIFY(QTest::qWaitForWindowExposed(setup));
            VerifyNothingClipped(setup);
            return;
        }
        // The longest settings lines, and a pause's counts.
        scheduler_->WhenRunning(PauseAtOnce);
        // 32767 dice a side give the longest dice lines, which must still fit in the window.
        frmCompute* results = StartBattle(*scheduler_, "32767", "32767", advantage, nullptr);
        QVERIFY(results);
        // Proves the longest count really was shown before checking for clipping.
        QVERIFY(Text(results, "lblDefenderDice").endsWith(QLatin1String("32767")));
        VerifyNothingClipped(results);
    }
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
