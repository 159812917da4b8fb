// The whole-battle window, driven with keys and clicks offscreen: its figures against the
// core's own, chains and goals, bad input, stale answers, simulated battles, the picture's
// file, the clipboard, and the entries of the two original windows that open it.

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "battle_odds.h"
#include "chain_odds.h"
#include "elided_label.h"
#include "exact_answers.h"
#include "goal_armies.h"
#include "picture_view.h"
#include "simulated_battles.h"
#include "whole_battle_window.h"
#include "window_extras.h"
#include "whole_battle_test_support.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

using mMain::TieRule;

// A chance as the window writes it (never 0.00 % or 100.00 % for one that is not).
QString Percent(QWidget* window, double share)
{
    // The window's own locale is used so that the decimal mark matches what the labels show; the C
    // locale and English both give "51.23 %" for a share of 0.51234, formatted to two places.
    QLocale locale = window->locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(100 * share, 'f', 2) + QStringLiteral(" %");
}

// Only the armies are set; every other field of the prefill keeps its default, so the window opens
// with its usual dice and ties.
WholeBattlePrefill Armies(std::int32_t attacker, std::vector<std::int32_t> defenders)
{
    WholeBattlePrefill prefill;
    prefill.attackerArmies = attacker;
    prefill.defenderArmies = defenders;
    return prefill;
}

// Builds the settings the core functions take, so that a test can recompute on its own the figures
// the window should show. It uses three attacking dice against two defending ones, and gives the
// defender the advantage unless told otherwise.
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

// Each slot opens a WholeBattleWindow, drives it the way a user would, and checks what it shows
// against the core's mMain functions. Answers come from a worker, so the checks wait with QTRY and
// Settled rather than reading at once.
class WholeBattleWindowTest : public QObject {
    Q_OBJECT

    QLineEdit* Edit(QWidget* window, const char* name) { return Find<QLineEdit>(window, name); }

    // Checked once in initTestCase; init advances it with Next before every slot.
    WindowSettingsFiles settings_;

private slots:
    // Runs once, before the first slot, so that every slot below finds the hooks in place.
    void initTestCase()
    {
        QVERIFY(settings_.isValid());
        // The front end would load the whole-battle module; here the window is linked in.
        WindowExtras extras;
        // The parent widget the hook is given goes unused; Open receives only the prefill.
        extras.openWholeBattle = [](const WholeBattlePrefill& prefill, QWidget*) { WholeBattleWindow::Open(prefill); };
        extras.saveOutcomes = &WholeBattleWindow::SaveOutcomes;
        SetWindowExtras(extras);
    }

    // Each test starts from the window's defaults: what an earlier one kept stays out.
    void init() { settings_.Next(); }

    // The whole-battle windows are closed before CloseAllWindows, whose sendPostedEvents flushes
    // deferred deletions. That way those windows are deleted in the same pass as the setup and
    // results windows.
    void cleanup()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<WholeBattleWindow*>(widget))
                widget->close();
        CloseAllWindows();
    }

    // Typed key by key through TypeInto, so that every intermediate text goes through the window's
    // checks on the way to the final one.
    void typedInputsGiveTheExactFigures()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        TypeInto(Edit(window, "txtAttackerArmies"), "12");
        TypeInto(Edit(window, "txtDefenderArmies"), "9");
        TypeInto(Edit(window, "txtStopAt"), "2");
        Choose(window, "cboTies", int(TieRule::Nobody));
        // The figures come from a worker thread, so the test waits, up to kAnswerWait, for the
        // window to show an answer to the settings as they now stand.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);

        // The same question the window was given: 3 dice against 2 with ties going to nobody, 12
        // attacking armies against 9, stopping at 2. The doubles are compared exactly because both
        // sides come from the same core call.
        const auto exact = mMain::ExactWholeBattle({{3, 2, TieRule::Nobody}, 12, 9, 2});
        QVERIFY(exact);
        const mMain::ExactBattle& shown = *window->ShownAnswer()->battle;
        QCOMPARE(shown.odds.attackerWins, exact->odds.attackerWins);
        QCOMPARE(shown.odds.throws, exact->odds.throws);
        QVERIFY2(Text(window, "lblWin").contains(Percent(window, exact->odds.attackerWins)), qPrintable(Text(window, "lblWin")));
        // The expected throws are the locale's number with two decimals and no percent sign,
        // unlike the chance to win.
        QCOMPARE(Text(window, "lblThrows"), window->locale().toString(exact->odds.throws, 'f', 2));
        QCOMPARE(AccessibleName(window, "lblWin"), tr("Chance to win"));
        // A settled answer also brings the picture with it.
        QVERIFY(window->findChild<PictureView*>()->Picture().has_value());
    }

    void aChainAndAGoal()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        TypeInto(Edit(window, "txtAttackerArmies"), "15");
        // Three comma-separated counts make a chain of three territories, held with 5, 3 and 2
        // armies.
        TypeInto(Edit(window, "txtDefenderArmies"), "5, 3, 2");
        TypeInto(Edit(window, "txtLeave"), "2");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->chain, kAnswerWait);
        // leave is set to match the 2 typed in txtLeave; without it the core would answer a
        // different question.
        mMain::ChainSettings settings = Chain(15, {5, 3, 2});
        settings.leave = 2;
        const auto chain = mMain::ExactChainOdds(settings);
        QVERIFY(chain);
        QCOMPARE(window->ShownAnswer()->chain->conquered, chain->conquered);
        // lblTerritory1 to lblTerritory3 each hold the chance to take the chain up to that
        // territory, with k counting from 0.
        for (int k = 0; k < 3; ++k) {
            const QByteArray territory = "lblTerritory" + QByteArray::number(k + 1);
            QCOMPARE(Text(window, territory), Percent(window, chain->conquered[std::size_t(k)]));
        }
        // The third territory's name row gives its own count of defenders, 2, taken from the list
        // typed above.
        QCOMPARE(Text(window, "lblTerritory3Name"), QString("Chance to take territory 3 (2 armies)"));
        // The list as the window's locale joins it ("5, 3, and 2" in English, "5, 3, 2" in C).
        QCOMPARE(Find<ElidedLabel>(window, "lblProblem")->Line(),
                 QString("3 territories: ") + window->locale().createSeparatedList({"5", "3", "2"}));

        // The goal: the attacker's armies become its answer, shown and not typed.
        QTest::mouseClick(Find<QCheckBox>(window, "chkGoal"), Qt::LeftButton);
        // The percent sign makes this 0.75. Without it, 75 would be read as a share and rejected,
        // as the "a goal without its sign" row below shows.
        TypeInto(Edit(window, "txtGoal"), "75%");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->goal, kAnswerWait);
        // settings still says 15 attacking armies. ArmiesForGoal searches for the count itself, so
        // the 15 does not limit its answer.
        const auto goal = mMain::ArmiesForGoal(settings, 0.75);
        QVERIFY(goal && goal->armies);
        QCOMPARE(Edit(window, "txtAttackerArmies")->text(), QString::number(*goal->armies));
        QVERIFY(Edit(window, "txtAttackerArmies")->isReadOnly());
        // The answer is the smallest count that reaches the goal: it reaches at least 75 %, and
        // one army fewer either falls short or is not reported.
        QVERIFY(goal->chance >= 0.75 && (!goal->withOneFewer || *goal->withOneFewer < 0.75));
        QCOMPARE(Text(window, "lblGoalArmies"), QString::number(*goal->armies));
        QCOMPARE(Text(window, "lblGoalChance"), Percent(window, goal->chance));
        QCOMPARE(Text(window, "lblGoalOneFewer"), Percent(window, *goal->withOneFewer));
        // Each row reads on its own, with its armies named.
        QCOMPARE(Text(window, "lblGoalOneFewerName"),
                 QString("Chance to take everything with %1 armies").arg(*goal->armies - 1));
    }

    // Each row names the field to change, the text pasted into it, and the exact line lblProblem
    // must then show. The bounds come from the window's defaults of 10 attacking armies and 8
    // defending ones. A goal without its sign earns the percent hint only when the number as a
    // percent would be below 100, so 80 gets it and 40000000 does not.
    void badInputIsMarkedAndTheLastAnswerKept_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("armies above the range") << "txtAttackerArmies" << "1000001" << "Attacker's armies: 1000001 is above 1000000.";
        QTest::newRow("armies of 0") << "txtAttackerArmies" << "0" << "Attacker's armies: 0 is below 1.";
        QTest::newRow("an exponent") << "txtAttackerArmies" << "1e1" << "Attacker's armies: \"1e1\" is not a whole number in plain digits.";
        QTest::newRow("an empty entry") << "txtDefenderArmies" << "5,,3" << "Defender's armies: entry 2 is empty.";
        QTest::newRow("not a number") << "txtDefenderArmies" << "x" << "Defender's armies: \"x\" is not a whole number in plain digits.";
        QTest::newRow("a territory of 0") << "txtDefenderArmies" << "0" << "Defender's armies: 0 is below 1.";
        QTest::newRow("nothing") << "txtDefenderArmies" << "" << "Defender's armies: empty; give a whole number from 1 to 1000000.";
        QTest::newRow("a range") << "txtDefenderArmies" << "3-5" << "Defender's armies: one count, not the range \"3-5\".";
        QTest::newRow("stop at the armies") << "txtStopAt" << "10" << "Stop at: 10 is not below the attacker's armies (10).";
        QTest::newRow("stop above the armies") << "txtStopAt" << "11" << "Stop at: 11 is not below the attacker's armies (10).";
        QTest::newRow("dice of 0") << "txtAttackerDice" << "0" << "Attacker's dice: 0 is below 1.";
        QTest::newRow("a goal of 100 %") << "txtGoal" << "100%" << "Goal: 100% is not below 100%.";
        QTest::newRow("a goal without its sign") << "txtGoal" << "80" << "Goal: 80 is not below 1; for a percent write 80%.";
        QTest::newRow("a goal no percent makes") << "txtGoal" << "40000000" << "Goal: 40000000 is not below 1.";
        QTest::newRow("negative armies") << "txtAttackerArmies" << "-1" << "Attacker's armies: -1 is below 1.";
    }
    void badInputIsMarkedAndTheLastAnswerKept()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        // The goal field is only in play once its check box is ticked, so it is ticked before the
        // bad text goes in.
        if (field == "txtGoal")
            QTest::mouseClick(Find<QCheckBox>(window, "chkGoal"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        // Everything the bad text must leave alone is recorded first: the answer object, the shown
        // chance, the problem line's height, and where the figures sit.
        const ExactAnswer* before = window->ShownAnswer();
        const QString win = Text(window, "lblWin");
        auto* line = Find<ElidedLabel>(window, "lblProblem");
        const int height = line->height();
        const QPoint figures = Find<QWidget>(window, "figures")->pos();

        Edit(window, field.toLatin1())->setText(text);  // pasted: no good text on the way
        // Says what is wrong, in its line, which was there already: nothing below it moves.
        QCOMPARE(line->Line(), problem);
        QVERIFY(line->isVisible());
        QCOMPARE(line->height(), height);
        QCOMPARE(Find<QWidget>(window, "figures")->pos(), figures);
        QVERIFY(Edit(window, field.toLatin1())->property("marked").toBool());
        QVERIFY(Edit(window, field.toLatin1())->toolTip().startsWith(problem));
        // The comparison is by pointer: the window must keep the very answer object it showed, not
        // a recomputed copy of it.
        QCOMPARE(window->ShownAnswer(), before);
        QCOMPARE(Text(window, "lblWin"), win);
        QVERIFY(!Find<QLabel>(window, "lblWin")->isEnabled());  // greyed
        QVERIFY(!Find<QWidget>(window, "cmdSavePicture")->isEnabled());  // a picture of other settings waits
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Three fields go bad at once. Every one of them, and no other field, must carry the mark, and
    // the problem line must name all three.
    void everyBadFieldIsMarked()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        Edit(window, "txtAttackerDice")->setText("0");
        // "1.500" is rejected because only plain digits are accepted; "1500" below is the same
        // count written correctly.
        Edit(window, "txtDefenderArmies")->setText("1.500");
        Edit(window, "txtStopAt")->setText("-1");
        const QStringList bad{"txtAttackerDice", "txtDefenderArmies", "txtStopAt"};
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            QVERIFY2(edit->property("marked").toBool() == bad.contains(edit->objectName()), qPrintable(edit->objectName()));
        const QString line = Find<ElidedLabel>(window, "lblProblem")->Line();
        for (const char* part : {"Attacker's dice: 0 is below 1.", "Defender's armies: \"1.500\" is not",
                                    "Stop at: -1 is below 0."})
            QVERIFY2(line.contains(part), qPrintable(line));
        // Mended one by one, each loses its mark; the last brings the figures back.
        Edit(window, "txtAttackerDice")->setText("3");
        QVERIFY(!Edit(window, "txtAttackerDice")->property("marked").toBool());
        QVERIFY(Edit(window, "txtStopAt")->property("marked").toBool());
        // Once every field is valid again, the problem line empties and a fresh question is asked
        // for 1500 defending armies.
        Edit(window, "txtDefenderArmies")->setText("1500");
        Edit(window, "txtStopAt")->setText("0");
        QVERIFY(Find<ElidedLabel>(window, "lblProblem")->Line().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.defenderArmies ==
                                                         std::vector<std::int32_t>{1500},
                                 kAnswerWait);
    }

    // The late answer is emitted straight from the worker's signal, so the test does not depend on
    // real timing to make one arrive late.
    void anOldAnswerArrivingLateIsDropped()
    {
        // The worker numbers its answers; one that comes after a newer question was asked (a
        // slow answer overtaken, or a queue that delivers late) must never be shown.
        WholeBattleWindow* window = OpenWholeBattle(Armies(7, {5}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* worker = window->findChild<ExactAnswers*>();
        QVERIFY(worker);
        QSignalSpy arrived(window, &WholeBattleWindow::AnswerArrived);
        // A copy of the first answer, taken while it is still the one on show, serves as the late
        // arrival.
        const auto old = std::make_shared<const ExactAnswer>(*window->ShownAnswer());
        constexpr std::uint64_t oldNumber = 1;  // the question the window asked as it opened

        // The new question is asked and its answer settles before the old answer is replayed, so
        // the replayed one is truly older.
        Edit(window, "txtAttackerArmies")->setText("12");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.attackerArmies == 12,
                                 kAnswerWait);
        const ExactAnswer* newest = window->ShownAnswer();
        arrived.clear();
        emit worker->Answered(oldNumber, old);  // the old answer, late
        QTRY_COMPARE(arrived.size(), 1);
        QCOMPARE(arrived.front().at(0).value<std::uint64_t>(), oldNumber);
        // AnswerArrived reports the answer's number and whether it was taken; false means it was
        // dropped.
        QCOMPARE(arrived.front().at(1).toBool(), false);  // dropped
        QCOMPARE(window->ShownAnswer(), newest);
        QCOMPARE(window->ShownAnswer()->question.chain.attackerArmies, 12);
        // The window's defaults, with ties going to the defender and stopping at 0, applied to 12
        // attacking armies against the 5 defending ones of the prefill.
        const auto exact = mMain::ExactWholeBattle({{3, 2, mMain::TieRule::Defender}, 12, 5, 0});
        QCOMPARE(Text(window, "lblWin"), Percent(window, exact->odds.attackerWins));
        QVERIFY(Find<QLabel>(window, "lblWin")->isEnabled());
    }

    // Two million armies take long enough that the quick question is asked while the first is
    // still being worked on.
    void aSlowAnswerIsOvertakenByAQuickOne()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        // A slow battle, asked at once, then a quick one.
        Edit(window, "txtAttackerArmies")->setText("1000000");
        Edit(window, "txtDefenderArmies")->setText("1000000");
        // Right after the change the window is both busy and showing figures that do not match its
        // inputs.
        QVERIFY(window->Working());
        QVERIFY(window->Stale());
        Edit(window, "txtAttackerArmies")->setText("7");
        Edit(window, "txtDefenderArmies")->setText("5");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const auto exact = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 7, 5, 0});
        QVERIFY(exact);
        QCOMPARE(window->ShownAnswer()->question.chain.attackerArmies, 7);
        QCOMPARE(window->ShownAnswer()->question.chain.defenderArmies, std::vector<std::int32_t>{5});
        QCOMPARE(window->ShownAnswer()->battle->odds.attackerWins, exact->odds.attackerWins);
        QCOMPARE(Text(window, "lblWin"), Percent(window, exact->odds.attackerWins));
        QVERIFY(Find<QLabel>(window, "lblWin")->isEnabled());
    }

    // A run of 1000 armies against 1000 takes its full budget of battles, which leaves time to
    // pause and resume it partway.
    void simulateRunsPausesAndStopsOnClose()
    {
        // Battles big enough that the run takes its whole budget of dice: seconds, not moments.
        WholeBattleWindow* window = OpenWholeBattle(Armies(1000, {1000}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* progress = Find<QProgressBar>(window, "prgSimulation");
        Click(window, "cmdSimulate");
        // The bar's maximum is the number of battles the run will simulate for these settings.
        QCOMPARE(progress->maximum(), int(DefaultSimulatedBattles(Chain(1000, {1000}))));
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, kAnswerWait);
        // The spy is created only after the run has started, so it records only tallies that
        // arrive from now on.
        QSignalSpy tallies(window->findChild<SimulatedBattles*>(), &SimulatedBattles::Progress);
        Click(window, "cmdPause");
        QVERIFY2(progress->value() < progress->maximum(), "the run ended before it could be paused");
        QCOMPARE(Text(window, "cmdPause"), tr("&Resume"));
        // The battle under way ends and the paused run's tallies come; then nothing moves. They
        // may come before any wait here begins, and a timed report may come just before them:
        // the run is paused once its tallies have been quiet for a while.
        qsizetype seen = -1;
        // The loop waits in steps of 400 ms until at least one tally has arrived and one step has
        // passed with no new ones, for at most kAnswerWait in all. Because seen starts at -1, the
        // first step always runs. For example, counts of 0, 2 and then 2 stop the loop on the
        // third step.
        for (int k = 0; k < kAnswerWait / 400 && (tallies.isEmpty() || tallies.count() != seen); ++k) {
            seen = tallies.count();
            QTest::qWait(400);
        }
        QVERIFY(!tallies.isEmpty());
        QCOMPARE(tallies.count(), seen);
        // The bar's position must match the done count of the last tally it received.
        QTRY_COMPARE(progress->value(), int(tallies.last().at(0).value<std::shared_ptr<const SimulatedTallies>>()->Done()));
        const int paused = progress->value();
        QTest::qWait(400);
        QCOMPARE(progress->value(), paused);
        QCOMPARE(tallies.count(), seen);
        QCOMPARE(Text(window, "cmdPause"), tr("&Resume"));
        // The simulated figures in a column of their own, beside the exact ones.
        QVERIFY(Find<QLabel>(window, "lblWinSimulated")->isVisible());
        QVERIFY(Text(window, "lblWinSimulated").endsWith(" %"));
        QVERIFY(Text(window, "lblWinInterval").contains(" to "));
        Click(window, "cmdPause");
        QCOMPARE(Text(window, "cmdPause"), tr("&Pause"));
        // After the resume, the bar must move past where the pause left it without yet reaching
        // the end.
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > paused, kAnswerWait);
        QVERIFY(progress->value() < progress->maximum());

        // The QPointer becomes null once the window is deleted, which the sendPostedEvents call
        // below lets happen.
        QPointer<WholeBattleWindow> open = window;
        window->close();  // mid-run: the run ends with the window
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!open);
    }

    // After Cancel the bar stays where the run stopped: tallies already on their way stay out.
    void cancelStopsTheProgressWhereItIs()
    {
        WholeBattleWindow* window = OpenWholeBattle(Armies(1000, {1000}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* progress = Find<QProgressBar>(window, "prgSimulation");
        Click(window, "cmdSimulate");
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, kAnswerWait);
        Click(window, "cmdCancel");
        QVERIFY(!window->Simulating());
        const int stopped = progress->value();
        const QString figure = Text(window, "lblWinSimulated");
        QVERIFY(stopped < progress->maximum());
        // Tallies that were already on their way when Cancel was pressed would arrive within this
        // wait, so the bar and the figure must stay as they were.
        QTest::qWait(600);  // several of the run's reports' intervals
        QCOMPARE(progress->value(), stopped);
        QCOMPARE(Text(window, "lblWinSimulated"), figure);
        QVERIFY(Find<QWidget>(window, "cmdSimulate")->isEnabled());
    }

    // The checks after the edit run without waiting, so the stop has to happen inside setText
    // itself.
    void aChangeStopsASimulationAtOnce()
    {
        WholeBattleWindow* window = OpenWholeBattle(Armies(1000, {1000}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* simulation = window->findChild<SimulatedBattles*>();
        QVERIFY(simulation);
        Click(window, "cmdSimulate");
        QVERIFY(window->Simulating());
        QVERIFY(simulation->isRunning());
        // At once, before its first tallies: the battles of the old settings stop.
        Edit(window, "txtAttackerArmies")->setText("999");
        QVERIFY(!window->Simulating());
        QVERIFY(!simulation->isRunning());
        QVERIFY(!Find<QWidget>(window, "cmdCancel")->isEnabled());
        // The progress bar is hidden once the run ends, and the simulated figures are cleared once
        // the new answer is in.
        QVERIFY(!Find<QWidget>(window, "prgSimulation")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.attackerArmies == 999,
                                 kAnswerWait);
        QVERIFY(Find<QWidget>(window, "cmdSimulate")->isEnabled());
        QVERIFY(Text(window, "lblWinSimulated").isEmpty());
    }

    void savePictureWritesAFileThatReadsBack()
    {
        WholeBattleWindow* window = OpenWholeBattle(Armies(10, {6, 4}));
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QTemporaryDir folder;
        const QString file = folder.filePath("chain.png");
        QString suggested;
        // The zero timer fires once the save dialog is up and handling events. It reads the
        // suggested name, points the dialog at the temporary file and accepts it.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = window->findChild<QFileDialog*>("savePictureDialog");
            QVERIFY(dialog);
            suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Click(window, "cmdSavePicture");
        QTRY_VERIFY(QFile::exists(file));
        // The suggested name is built from the battle: 10 attacking armies against the chain 6 and
        // 4 gives "chain-10v6-4.png".
        QCOMPARE(suggested, QString("chain-10v6-4.png"));
        QCOMPARE(Find<ElidedLabel>(window, "lblStatus")->Line(),
                 QString("Saved the picture as %1.").arg(QDir::toNativeSeparators(file)));
        const QImage image(file);
        QCOMPARE(image.size(), QSize(1600, 1200));
        // A false result goes with success here, and the SVG file must exist with content in it.
        QVERIFY(!window->SavePictureTo(folder.filePath("chain.svg")));
        QVERIFY(QFile(folder.filePath("chain.svg")).size() > 0);
    }

    void resultsWindowSavesItsOutcomeBars()
    {
        Scheduler scheduler;
        // PauseAtOnce stops the first run at once, so StartBattle returns with the results window
        // paused.
        frmCompute* results = StartBattle(scheduler, "3", "2", false, PauseAtOnce);
        QVERIFY(results);
        QTemporaryDir folder;
        const QString file = folder.filePath("outcomes.png");
        bool answered = false;
        QString suggested;
        // Checked every millisecond until a file dialog is the active modal widget. The action
        // then answers it from inside the save action's own wait.
        scheduler.When([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr; },
                       [&] {
                           auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                           suggested = dialog->selectedFiles().value(0);
                           dialog->selectFile(file);
                           QMetaObject::invokeMethod(dialog, "accept");
                           answered = true;
                       });
        QAction* save = results->findChild<QAction*>("actSavePicture");
        QVERIFY(save && results->actions().contains(save));
        save->trigger();  // returns once the dialog has been answered and the file written
        QVERIFY(answered);
        // The dialog suggests a name that says which throw.
        QCOMPARE(QFileInfo(suggested).fileName(), QString("throws-3v2.png"));
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QCOMPARE(image.size(), QSize(1600, 1200));
        QVERIFY(!QApplication::activeModalWidget());  // no complaint
    }

    void copyPutsSettingsAndFiguresOnTheClipboard()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QGuiApplication::clipboard()->clear();
        // The focus is put on a button so that Ctrl+C has no text selection to copy and falls to
        // the window's own copy.
        Find<QWidget>(window, "cmdSimulate")->setFocus();
        QTest::keyClick(window->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        // The summary is built from the defaults: 10 attacking armies against 8 defending ones,
        // stopping at 0.
        QVERIFY2(copied.contains("Attacker armies 10 against defender armies 8; stop at 0."), qPrintable(copied));
        const auto exact = mMain::ExactWholeBattle({{3, 2, TieRule::Defender}, 10, 8, 0});
        QVERIFY(copied.contains(tr("Chance to win: %1").arg(Percent(window, exact->odds.attackerWins))));

        // In a text field: its selection, or with nothing selected the figures.
        QLineEdit* armies = Edit(window, "txtDefenderArmies");
        armies->setFocus();
        armies->deselect();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(armies, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        armies->selectAll();
        QTest::keyClick(armies, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("8"));

        // Stale figures say so first.
        Edit(window, "txtAttackerArmies")->setText("0");
        Click(window, "cmdCopy");
        QVERIFY(QGuiApplication::clipboard()->text().startsWith("Not the inputs as they stand"));
        QVERIFY(QGuiApplication::clipboard()->text().contains("Attacker armies 10 against defender armies 8"));
    }

    void originalWindowsOpenItPrefilled()
    {
        // The setup window: Ctrl+B, with the defaults.
        auto* setup = new frmIntro;
        setup->show();
        QVERIFY(QTest::qWaitForWindowActive(setup));
        // Ctrl+B goes to whichever control of the setup window has the focus.
        QTest::keyClick(setup->focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(VisibleWindow<WholeBattleWindow>());
        QCOMPARE(Text(VisibleWindow<WholeBattleWindow>(), "txtAttackerDice"), QString("3"));
        // With the advantage box left unticked, ties go to nobody; ticking it, as below, gives
        // ties to the defender.
        QCOMPARE(Chosen(VisibleWindow<WholeBattleWindow>(), "cboTies"), int(TieRule::Nobody));
        VisibleWindow<WholeBattleWindow>()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // With the dice and the advantage typed there; a second Ctrl+B raises the same window.
        QVERIFY(QTest::qWaitForWindowActive(setup));
        TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "2");
        TypeInto(Find<QLineEdit>(setup, "txtDefender"), "1");
        QTest::mouseClick(Find<QAbstractButton>(setup, "chkAdvantage"), Qt::LeftButton);
        QTest::keyClick(setup->focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QTRY_VERIFY(VisibleWindow<WholeBattleWindow>());
        auto* first = VisibleWindow<WholeBattleWindow>();
        QCOMPARE(Text(first, "txtAttackerDice"), QString("2"));
        QCOMPARE(Text(first, "txtDefenderDice"), QString("1"));
        QCOMPARE(Chosen(first, "cboTies"), int(TieRule::Defender));
        setup->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(setup));
        QTest::keyClick(setup->focusWidget(), Qt::Key_B, Qt::ControlModifier);
        // The same dice and ties bring the existing window forward instead of opening a second
        // one.
        QTRY_COMPARE(QApplication::activeWindow(), first);
        QCOMPARE(WindowCount<WholeBattleWindow>(), 1);
        // Other dice: a second window, beside the first rather than hidden on top of it.
        setup->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(setup));
        TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "3");
        QTest::keyClick(setup->focusWidget(), Qt::Key_B, Qt::ControlModifier);
        QTRY_COMPARE(WindowCount<WholeBattleWindow>(), 2);
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* second = qobject_cast<WholeBattleWindow*>(widget); second && second != first)
                QVERIFY(second->pos() != first->pos());
        CloseWholeBattleWindows();

        // The results window: its context menu's entry, with that battle's dice and ties.
        Scheduler scheduler;
        // The pause is scheduled here, so StartBattle is given nullptr and does not schedule a
        // second one.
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
        // The results window's battle was started without the advantage, so ties go to nobody here
        // as well.
        QCOMPARE(Chosen(window, "cboTies"), int(TieRule::Nobody));
    }

    void everyInputHasAnAccessKeyAToolTipAndANameForScreenReaders()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            QVERIFY2(!edit->toolTip().isEmpty(), qPrintable(edit->objectName()));
            QVERIFY2(!edit->accessibleName().isEmpty(), qPrintable(edit->objectName()));
            QLabel* label = nullptr;
            // The label whose buddy is the field is the one whose access key reaches it; a field
            // with no such label fails.
            for (QLabel* candidate : window->findChildren<QLabel*>())
                if (candidate->buddy() == edit)
                    label = candidate;
            QVERIFY2(label && !QKeySequence::mnemonic(label->text()).isEmpty(), qPrintable(edit->objectName()));
        }
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            QVERIFY2(!box->toolTip().isEmpty(), qPrintable(box->objectName()));
            QVERIFY2(!box->accessibleName().isEmpty(), qPrintable(box->objectName()));
        }
        // Each access key once: none has to be pressed twice to reach its input.
        QVERIFY2(SharedAccessKeys(window).isEmpty(), qPrintable(SharedAccessKeys(window).join("; ")));
        // An access key takes the focus to its input.
        QTest::keyClick(window->focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Find<QComboBox>(window, "cboDefenderChoice"));
        QTest::keyClick(window->focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Edit(window, "txtDefenderArmies"));
    }
};

// QTEST_MAIN creates the QApplication the windows need and runs each private slot in turn. The
// .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WholeBattleWindowTest)
#include "whole_battle_window_test.moc"
