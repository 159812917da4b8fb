// The whole-battle window, driven with keys and clicks offscreen: its figures against the
// core's own, chains and goals, bad input, stale answers, simulated battles, the picture's
// file, the clipboard, and the entries of the two original windows that open it.

#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QProgressBar>
#include <QTemporaryDir>

#include "battle_odds.h"
#include "chain_odds.h"
#include "simulated_battles.h"
#include "goal_armies.h"
#include "window_extras.h"
#include "picture_view.h"
#include "whole_battle_window.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

using mMain::TieRule;

constexpr int kAnswerWait = 60000;  // ms; a sanitiser build works slowly

// Settles the window: every answer asked for has come.
bool Settled(WholeBattleWindow* window) { return !window->Working() && window->ShownAnswer(); }

QString Percent(QWidget* window, double share)
{
    QLocale locale = window->locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(100 * share, 'f', 2) + QStringLiteral(" %");
}

WholeBattlePrefill Armies(std::int32_t attacker, std::vector<std::int32_t> defenders)
{
    WholeBattlePrefill prefill;
    prefill.attackerArmies = attacker;
    prefill.defenderArmies = defenders;
    return prefill;
}

mMain::ChainSettings Chain(std::int32_t attacker, std::vector<std::int32_t> defenders, bool advantage = true)
{
    mMain::ChainSettings settings;
    settings.dice.lngAttackerDice = 3;
    settings.dice.lngDefenderDice = 2;
    settings.dice.SetDefAdvantage(advantage);
    settings.attackerArmies = attacker;
    settings.defenderArmies = std::move(defenders);
    return settings;
}

}  // namespace

class WholeBattleWindowTest : public QObject {
    Q_OBJECT

    WholeBattleWindow* Open(const WholeBattlePrefill& prefill = {})
    {
        auto* window = new WholeBattleWindow(prefill);
        window->show();
        return QTest::qWaitForWindowActive(window) ? window : nullptr;
    }
    QLineEdit* Edit(QWidget* window, const char* name) { return Find<QLineEdit>(window, name); }

private slots:
    void initTestCase()
    {
        // The front end would load the whole-battle module; here the window is linked in.
        WindowExtras extras;
        extras.openWholeBattle = [](const WholeBattlePrefill& prefill, QWidget*) {
            (new WholeBattleWindow(prefill))->show();
        };
        extras.saveOutcomes = &WholeBattleWindow::SaveOutcomes;
        SetWindowExtras(extras);
    }

    void cleanup()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<WholeBattleWindow*>(widget))
                widget->close();
        CloseAllWindows();
    }

    void typedInputsGiveTheExactFigures()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        TypeInto(Edit(window, "txtAttackerArmies"), "12");
        TypeInto(Edit(window, "txtDefenderArmies"), "9");
        TypeInto(Edit(window, "txtStopAt"), "2");
        QTest::mouseClick(Find<QCheckBox>(window, "chkAdvantage"), Qt::LeftButton);  // off
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);

        const auto exact = mMain::ExactWholeBattle({{3, 2, TieRule::Nobody}, 12, 9, 2});
        QVERIFY(exact);
        const mMain::ExactBattle& shown = *window->ShownAnswer()->battle;
        QCOMPARE(shown.odds.attackerWins, exact->odds.attackerWins);
        QCOMPARE(shown.odds.throws, exact->odds.throws);
        QVERIFY2(Text(window, "lblWin").contains(Percent(window, exact->odds.attackerWins)), qPrintable(Text(window, "lblWin")));
        QCOMPARE(Text(window, "lblThrows"), window->locale().toString(exact->odds.throws, 'f', 2));
        QCOMPARE(AccessibleName(window, "lblWin"), tr("Chance to win"));
        QVERIFY(window->findChild<PictureView*>()->Picture().has_value());
    }

    void aChainAndAGoal()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        TypeInto(Edit(window, "txtAttackerArmies"), "15");
        TypeInto(Edit(window, "txtDefenderArmies"), "5, 3, 2");
        TypeInto(Edit(window, "txtLeave"), "2");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->chain, kAnswerWait);
        mMain::ChainSettings settings = Chain(15, {5, 3, 2});
        settings.leave = 2;
        const auto chain = mMain::ExactChainOdds(settings);
        QVERIFY(chain);
        QCOMPARE(window->ShownAnswer()->chain->conquered, chain->conquered);
        const QStringList territories = Text(window, "lblTerritories").split('\n');
        QCOMPARE(territories.size(), 3);
        for (int k = 0; k < 3; ++k)
            QVERIFY2(territories[k].endsWith(Percent(window, chain->conquered[std::size_t(k)])), qPrintable(territories[k]));

        // The goal: the attacker's armies become its answer, shown and not typed.
        QTest::mouseClick(Find<QCheckBox>(window, "chkGoal"), Qt::LeftButton);
        TypeInto(Edit(window, "txtGoal"), "75");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->goal, kAnswerWait);
        const auto goal = mMain::ArmiesForGoal(settings, 0.75);
        QVERIFY(goal && goal->armies);
        QCOMPARE(Edit(window, "txtAttackerArmies")->text(), QString::number(*goal->armies));
        QVERIFY(Edit(window, "txtAttackerArmies")->isReadOnly());
        QVERIFY(goal->chance >= 0.75 && (!goal->withOneFewer || *goal->withOneFewer < 0.75));
        QVERIFY(Text(window, "lblGoal").contains(Percent(window, goal->chance)));
        QVERIFY(Text(window, "lblGoal").contains(Percent(window, *goal->withOneFewer)));
    }

    void badInputIsMarkedAndTheLastAnswerKept_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("armies above the range") << "txtAttackerArmies" << "1000001";
        QTest::newRow("armies of 0") << "txtAttackerArmies" << "0";
        QTest::newRow("an empty entry") << "txtDefenderArmies" << "5,,3";
        QTest::newRow("not a number") << "txtDefenderArmies" << "x";
        QTest::newRow("a territory of 0") << "txtDefenderArmies" << "0";
        QTest::newRow("nothing") << "txtDefenderArmies" << "";
        QTest::newRow("stop at the armies") << "txtStopAt" << "10";
        QTest::newRow("stop above the armies") << "txtStopAt" << "11";
        QTest::newRow("dice of 0") << "txtAttackerDice" << "0";
        QTest::newRow("a goal of 100 %") << "txtGoal" << "100";
    }
    void badInputIsMarkedAndTheLastAnswerKept()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        if (field == "txtGoal")
            QTest::mouseClick(Find<QCheckBox>(window, "chkGoal"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const ExactAnswer* before = window->ShownAnswer();
        const QString win = Text(window, "lblWin");

        Edit(window, field.toLatin1())->setText(text);  // pasted: no good text on the way
        auto* problem = Find<QLabel>(window, "lblProblem");
        QVERIFY(problem->isVisible());
        QVERIFY(!problem->text().isEmpty() && !problem->text().contains('\n'));
        QCOMPARE(problem->text(), Edit(window, field.toLatin1())->toolTip());  // says what it accepts
        QVERIFY(Edit(window, field.toLatin1())->property("marked").toBool());
        QTest::qWait(50);
        QCOMPARE(window->ShownAnswer(), before);
        QCOMPARE(Text(window, "lblWin"), win);
        QVERIFY(!Find<QLabel>(window, "lblWin")->isEnabled());  // greyed
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aStaleAnswerNeverOverwritesANewerOne()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        // A slow battle, well under way, then a quick one.
        Edit(window, "txtAttackerArmies")->setText("1000000");
        Edit(window, "txtDefenderArmies")->setText("1000000");
        QTest::qWait(200);
        QVERIFY(window->Working());  // the slow one is still being worked out
        Edit(window, "txtAttackerArmies")->setText("7");
        Edit(window, "txtDefenderArmies")->setText("5");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const auto exact = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 7, 5, 0});
        QVERIFY(exact);
        const auto quickShown = [&] {
            QCOMPARE(window->ShownAnswer()->question.chain.attackerArmies, 7);
            QCOMPARE(window->ShownAnswer()->question.chain.defenderArmies, std::vector<std::int32_t>{5});
            QCOMPARE(window->ShownAnswer()->battle->odds.attackerWins, exact->odds.attackerWins);
            QVERIFY(Text(window, "lblWin").contains(Percent(window, exact->odds.attackerWins)));
            QVERIFY(Find<QLabel>(window, "lblWin")->isEnabled());
        };
        quickShown();
        if (QTest::currentTestFailed())
            return;
        const ExactAnswer* quick = window->ShownAnswer();
        QTest::qWait(500);  // whatever of the slow battle was still on its way has come by now
        QCOMPARE(window->ShownAnswer(), quick);
        QVERIFY(!window->Working());
        quickShown();
    }

    void simulateRunsPausesAndStopsOnClose()
    {
        // Battles big enough that the run takes its whole budget of dice: seconds, not moments.
        WholeBattleWindow* window = Open(Armies(1000, {1000}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* progress = Find<QProgressBar>(window, "prgSimulation");
        Click(window, "cmdSimulate");
        QCOMPARE(progress->maximum(), int(DefaultSimulatedBattles(Chain(1000, {1000}))));
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, kAnswerWait);
        Click(window, "cmdPause");
        QVERIFY2(progress->value() < progress->maximum(), "the run ended before it could be paused");
        QCOMPARE(Text(window, "cmdPause"), tr("&Resume"));
        QTest::qWait(400);  // the battle under way ends and its tallies come
        const int paused = progress->value();
        QTest::qWait(400);
        QCOMPARE(progress->value(), paused);
        QCOMPARE(Text(window, "cmdPause"), tr("&Resume"));
        QVERIFY2(Text(window, "lblWin").contains("simulated"), qPrintable(Text(window, "lblWin")));
        Click(window, "cmdPause");
        QCOMPARE(Text(window, "cmdPause"), tr("&Pause"));
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > paused, kAnswerWait);
        QVERIFY(progress->value() < progress->maximum());

        QPointer<WholeBattleWindow> open = window;
        window->close();  // mid-run: the run ends with the window
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!open);
    }

    void savePictureWritesAFileThatReadsBack()
    {
        WholeBattleWindow* window = Open(Armies(10, {6, 4}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QTemporaryDir folder;
        const QString file = folder.filePath("chain.png");
        QTimer::singleShot(0, this, [&] {
            auto* dialog = window->findChild<QFileDialog*>("savePictureDialog");
            QVERIFY(dialog);
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Click(window, "cmdSavePicture");
        QTRY_VERIFY(QFile::exists(file));
        const QImage image(file);
        QCOMPARE(image.size(), QSize(1600, 1200));
        QVERIFY(!window->SavePictureTo(folder.filePath("chain.svg")));
        QVERIFY(QFile(folder.filePath("chain.svg")).size() > 0);
    }

    void resultsWindowSavesItsOutcomeBars()
    {
        Scheduler scheduler;
        frmCompute* results = StartBattle(scheduler, "3", "2", false, PauseAtOnce);
        QVERIFY(results);
        QTemporaryDir folder;
        const QString file = folder.filePath("outcomes.png");
        bool answered = false;
        scheduler.When([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                       [&] {
                           auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                           dialog->selectFile(file);
                           QMetaObject::invokeMethod(dialog, "accept");
                           answered = true;
                       });
        QAction* save = results->findChild<QAction*>("actSavePicture");
        QVERIFY(save && results->actions().contains(save));
        save->trigger();  // returns once the dialog has been answered and the file written
        QVERIFY(answered);
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(1600, 1200));
        QVERIFY(!QApplication::activeModalWidget());  // no complaint
    }

    void copyPutsSettingsAndFiguresOnTheClipboard()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QGuiApplication::clipboard()->clear();
        Find<QWidget>(window, "cmdSimulate")->setFocus();
        QTest::keyClick(window->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains("Attacker armies 10 against defender armies 8; stop at 0."), qPrintable(copied));
        const auto exact = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 10, 8, 0});
        QVERIFY(copied.contains(tr("Chance to win: %1").arg(Percent(window, exact->odds.attackerWins))));
    }

    void originalWindowsOpenItPrefilled()
    {
        // The setup window: Ctrl+B, with the defaults.
        auto* setup = new frmIntro;
        setup->show();
        QVERIFY(QTest::qWaitForWindowActive(setup));
        QTest::keyClick(setup->focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(VisibleWindow<WholeBattleWindow>());
        QCOMPARE(Text(VisibleWindow<WholeBattleWindow>(), "txtAttackerDice"), QString("3"));
        VisibleWindow<WholeBattleWindow>()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The results window: its context menu's entry, with that battle's dice and ties.
        Scheduler scheduler;
        scheduler.WhenRunning(PauseAtOnce);
        frmCompute* results = StartBattle(scheduler, "5", "4", false, nullptr);
        QVERIFY(results);
        QAction* entry = results->findChild<QAction*>("actWholeBattle");
        QVERIFY(entry && results->actions().contains(entry));
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
        QVERIFY(results->findChild<QAction*>("actSavePicture"));
        entry->trigger();
        QTRY_VERIFY(VisibleWindow<WholeBattleWindow>());
        auto* window = VisibleWindow<WholeBattleWindow>();
        QCOMPARE(Text(window, "txtAttackerDice"), QString("5"));
        QCOMPARE(Text(window, "txtDefenderDice"), QString("4"));
        QVERIFY(!Find<QCheckBox>(window, "chkAdvantage")->isChecked());
    }

    void everyInputHasAnAccessKeyAToolTipAndANameForScreenReaders()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            QVERIFY2(!edit->toolTip().isEmpty(), qPrintable(edit->objectName()));
            QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
            QLabel* label = nullptr;
            for (QLabel* candidate : window->findChildren<QLabel*>())
                if (candidate->buddy() == edit)
                    label = candidate;
            QVERIFY2(label && !QKeySequence::mnemonic(label->text()).isEmpty(), qPrintable(edit->objectName()));
        }
        // An access key takes the focus to its input.
        QTest::keyClick(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Edit(window, "txtDefenderArmies"));
    }
};

QTEST_MAIN(WholeBattleWindowTest)
#include "whole_battle_window_test.moc"
