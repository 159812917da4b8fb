// What players expect of the whole-battle window beyond its figures: it keeps its inputs, rules,
// size and place for the next time (what it is opened with wins); its table of the ends copies
// into a spreadsheet with its heads; a bar tells its figures; the note on missing exact figures
// stays after a save; a failure of the work is told in the window.

#include <cmath>

#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QFile>
#include <QRegularExpression>
#include <QTabWidget>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

#include "elided_label.h"
#include "exact_answers.h"
#include "picture_view.h"
#include "whole_battle_window.h"
#include "whole_battle_test_support.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

}  // namespace

// Each test slot runs between init, which calls settings_.Next() first, and cleanup, which closes
// every whole-battle window, so a window never outlives the test that opened it.
class WholeBattleMemoryTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;

    // Gives the shown window, or nullptr when it is not exposed in time, so every caller checks it
    // with QVERIFY before touching it; the window is made with new and no parent, and cleanup
    // closes it.
    WholeBattleWindow* Open(const WholeBattlePrefill& prefill = {})
    {
        auto* window = new WholeBattleWindow(prefill);
        window->show();
        // Waiting for exposure matters here: size and place are read back later and are only
        // meaningful once the window is really on the screen.
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }

private slots:
    // Checked once for the whole run: every test relies on settings_ being usable.
    void initTestCase() { QVERIFY(settings_.isValid()); }

    void init() { settings_.Next(); }

    void cleanup()
    {
        CloseWholeBattleWindows();
    }

    void keepsItsInputsRulesSizeAndPlace()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        Find<QLineEdit>(window, "txtAttackerArmies")->setText("17");
        Find<QLineEdit>(window, "txtDefenderArmies")->setText("6, 4");
        Choose(window, "cboTies", int(mMain::TieRule::Attacker));
        Choose(window, "cboDefenderChoice", int(mMain::DefenderChoice::Best));
        Find<QGroupBox>(window, "grpRules")->setChecked(true);
        Find<QComboBox>(window, "cboDefenderBonus")->setCurrentIndex(2);
        window->resize(640, 500);
        window->move(30, 40);
        // The geometry is read back after resize and move rather than taken as 640×500 at 30,40,
        // because the window system may adjust it; the reopened window is compared with what was
        // really given.
        const QRect kept = window->geometry();
        window->close();
        // Posted deferred deletions are run at once, so a closed window that asked to be deleted
        // is gone before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        window = Open();
        QVERIFY(window);
        QCOMPARE(Text(window, "txtAttackerArmies"), QString("17"));
        QCOMPARE(Text(window, "txtDefenderArmies"), QString("6, 4"));
        QCOMPARE(Chosen(window, "cboTies"), int(mMain::TieRule::Attacker));
        QCOMPARE(Chosen(window, "cboDefenderChoice"), int(mMain::DefenderChoice::Best));
        QVERIFY(Find<QGroupBox>(window, "grpRules")->isChecked());
        QCOMPARE(Find<QComboBox>(window, "cboDefenderBonus")->currentIndex(), 2);
        // Size is compared at once, but the place is retried with QTRY, since the window system
        // may move a new window after it is shown.
        QCOMPARE(window->size(), kept.size());
        QTRY_COMPARE(window->geometry().topLeft(), kept.topLeft());
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        // Index 2 of cboDefenderBonus must come back as DieBonus::All in the question actually
        // worked out, so the kept choice reaches the figures and not only the box.
        QCOMPARE(window->ShownAnswer()->question.chain.dice.defenderBonus, mMain::DieBonus::All);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // What it is opened with wins over what it kept.
        WholeBattlePrefill prefill;
        // Only the attacker's armies and the ties are given; the defender's armies and choice are
        // left to what the last window kept.
        prefill.attackerArmies = 9;
        prefill.ties = mMain::TieRule::Defender;
        window = Open(prefill);
        QVERIFY(window);
        // Given fields take the prefill's values (9, Defender); the others keep what was typed
        // before ("6, 4", Best).
        QCOMPARE(Text(window, "txtAttackerArmies"), QString("9"));
        QCOMPARE(Text(window, "txtDefenderArmies"), QString("6, 4"));
        QCOMPARE(Chosen(window, "cboTies"), int(mMain::TieRule::Defender));
        QCOMPARE(Chosen(window, "cboDefenderChoice"), int(mMain::DefenderChoice::Best));
    }

    void theEndsCopyIntoASpreadsheetWithTheirHeads()
    {
        WholeBattlePrefill prefill;
        prefill.attackerArmies = 3;
        prefill.defenderArmies = std::vector<std::int32_t>{2};
        WholeBattleWindow* window = Open(prefill);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        // Clearing first means text left by an earlier copy cannot pass the checks.
        QGuiApplication::clipboard()->clear();
        Click(window, "cmdCopyEnds");
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QString("End\tAttacker's armies left\tDefender's armies left\tChance (%)\t"
                                         "At least so many left (%)"));
        // Every end of the battle, a row each, its chances adding up to 100 %.
        const mMain::ExactBattle& battle = *window->ShownAnswer()->battle;
        // One head line plus one line per end of the battle in the shown answer.
        QCOMPARE(lines.size(), int(battle.ends.size()) + 1);
        double sum = 0;
        for (const QString& line : lines.mid(1)) {
            const QStringList cells = line.split('\t');
            QCOMPARE(cells.size(), 5);
            // Column 3 is "Chance (%)"; summed over every end it should come to 100.
            sum += cells[3].toDouble();
        }
        // The tolerance of 1e-3 leaves room for the rounding of the printed percentages.
        QVERIFY(qAbs(sum - 100) < 1e-3);
        // Only the first three cells are compared: the last row is the attacker winning with all 3
        // armies left and the defender at 0.
        QCOMPARE(lines.last().section('\t', 0, 2), QString("The attacker wins\t3\t0"));

        // Ctrl+C in the table copies the rows chosen, with the heads.
        auto* table = Find<QTableView>(window, "tblEnds");
        // Tab 1 holds the table; it is brought forward so that the table can take the focus.
        Find<QTabWidget>(window, "tabResults")->setCurrentIndex(1);
        table->setFocus();
        table->selectRow(0);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // With only row 0 chosen, the clipboard holds exactly the head and the first row, the same
        // text as the first two lines copied by cmdCopyEnds.
        QCOMPARE(QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts), QStringList({lines[0], lines[1]}));
    }

    // A chain's table lists every end, the attacks that stop on the way too: 10 against 5, 3, 2.
    // On the screen each chance has four decimals, so that the points line up.
    void aChainsTableListsEveryEnd()
    {
        WholeBattlePrefill prefill;
        prefill.attackerArmies = 10;
        prefill.defenderArmies = std::vector<std::int32_t>{5, 3, 2};
        WholeBattleWindow* window = Open(prefill);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const mMain::ExactChain& chain = *window->ShownAnswer()->chain;
        const QAbstractItemModel* model = Find<QTableView>(window, "tblEnds")->model();
        QCOMPARE(model->rowCount(), int(chain.ends.size()));
        double sum = 0;
        int stopped = 0;
        // A shown chance is either digits with exactly four decimals or "<0.0001" for a chance too
        // small to write that way.
        const QRegularExpression fourDecimals(QStringLiteral("^([0-9]+\\.[0-9]{4}|<0\\.0001)$"));
        for (int row = 0; row < model->rowCount(); ++row) {
            const mMain::ChainEnd& end = chain.ends[std::size_t(row)];
            const QString shown = model->index(row, 3).data().toString();
            QVERIFY2(fourDecimals.match(shown).hasMatch(), qPrintable(shown));
            QCOMPARE(model->index(row, 1).data().toString(), QString::number(end.attackerLeft));
            QCOMPARE(model->index(row, 2).data().toString(), QString::number(end.defenderLeft));
            // An end with fewer than 3 territories taken stopped on the way; it is named by the
            // territory it stopped at, so territories 0 reads "Stopped at territory 1".
            if (end.territories < 3) {
                ++stopped;
                QCOMPARE(model->index(row, 0).data().toString(), QString("Stopped at territory %1").arg(end.territories + 1));
            }
            sum += end.probability;
        }
        QVERIFY(stopped > 0);
        // Exact probabilities must add up to 1 within 1e-9, much tighter than the copied
        // percentages checked below.
        QVERIFY(std::abs(sum - 1) < 1e-9);
        // Copied in full, every end's chance adding up to 100 %.
        QGuiApplication::clipboard()->clear();
        auto* table = Find<QTableView>(window, "tblEnds");
        Find<QTabWidget>(window, "tabResults")->setCurrentIndex(1);
        table->setFocus();
        // With no rows chosen, Ctrl+C copies the whole table: one head line and every row.
        table->clearSelection();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), model->rowCount() + 1);
        double copied = 0;
        for (const QString& line : lines.mid(1))
            copied += line.section('\t', 3, 3).toDouble();
        QVERIFY2(std::abs(copied - 100) < 1e-3, qPrintable(QString::number(copied)));
    }

    // A chain that next to never takes everything: its second chart says so in words, with no
    // legend for bars that are not there.
    void aChainThatNothingCrossesSaysSo()
    {
        WholeBattlePrefill prefill;
        prefill.attackerArmies = 3;
        prefill.defenderArmies = std::vector<std::int32_t>{100, 100};
        WholeBattleWindow* window = Open(prefill);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QTemporaryDir folder;
        const QString file = folder.filePath("chain.svg");
        // std::nullopt is compared for, that is, the save reports no problem.
        QCOMPARE(window->SavePictureTo(file), std::nullopt);
        QFile svg(file);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(svg.readAll());
        // The note is looked for in the SVG's text, and the legend words must be missing from it.
        QVERIFY(text.contains("No attack takes every territory: nothing reaches the end"));
        QVERIFY(!text.contains("Simulated"));
        QVERIFY(!text.contains("At least so many"));
    }

    // The scroll bar's room is kept while it is hidden: when it comes, nothing moves sideways.
    void noJumpWhenTheScrollBarComes()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* scroll = Find<QScrollArea>(window, "scrollContent");
        // A window 2000 high leaves the content short enough that no vertical scroll bar is
        // needed.
        window->resize(760, 2000);
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
        auto* field = Find<QLineEdit>(window, "txtAttackerDice");
        // Waits until the content fills the viewport's width before the field's place is taken.
        QTRY_COMPARE(scroll->widget()->width(), scroll->viewport()->width());
        // The field's rectangle is taken in the window's coordinates, so any sideways shift of the
        // content shows up here.
        const QRect before(field->mapTo(window, QPoint(0, 0)), field->size());
        const int widthBefore = scroll->widget()->width();
        // Shrinking to 360 high forces the vertical scroll bar to appear.
        window->resize(760, 360);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        // Neither the content's width nor the field's place may change when the bar shows.
        QCOMPARE(scroll->widget()->width(), widthBefore);
        QCOMPARE(QRect(field->mapTo(window, QPoint(0, 0)), field->size()), before);
    }

    void aBarTellsItsFigures()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* picture = Find<PictureView>(window, "picture");
        // Retried: the bar spots are filled only once the picture has been laid out.
        QTRY_VERIFY(!picture->Spots().empty());
        // The last bar: the attacker winning with all its 10 armies left.
        const plots::BarSpot& last = picture->Spots().back();
        QVERIFY(last.text.contains("Attacker's armies left: it wins: 10"));
        const auto& ends = window->ShownAnswer()->battle->ends;
        // The exact chance is written as a percentage with two decimals in the default locale; on
        // failure the bar's text is printed.
        QVERIFY2(last.text.contains(QString("Exact: %1 %").arg(QLocale().toString(100 * ends.back().probability, 'f', 2))),
                 qPrintable(last.text));
        // A ToolTip help event at the bar's centre, with the same point in local and global
        // coordinates, is what the picture would get from a hover.
        QHelpEvent help(QEvent::ToolTip, last.area.center().toPoint(), picture->mapToGlobal(last.area.center().toPoint()));
        QCoreApplication::sendEvent(picture, &help);
        // Retried: the tooltip can appear only after the event has been handled.
        QTRY_COMPARE(QToolTip::text(), last.text);
    }

    void theNoteOnMissingFiguresStaysAfterASave()
    {
        // More than ten pairs of dice a throw: no exact figures, and no empty chart either.
        WholeBattlePrefill prefill;
        // 11 dice on each side makes more than 10 pairs in a throw, which is past the limit for
        // exact figures.
        prefill.attackerDice = 11;
        prefill.defenderDice = 11;
        prefill.attackerArmies = 12;
        prefill.defenderArmies = std::vector<std::int32_t>{12};
        WholeBattleWindow* window = Open(prefill);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        auto* note = Find<QLabel>(window, "lblNote");
        QVERIFY(note->isVisible());
        QVERIFY(note->text().startsWith("No exact figures: a throw has more than 10 pairs of dice."));
        auto* picture = Find<PictureView>(window, "picture");
        // Without exact figures there is no picture, and saving one is disabled.
        QVERIFY(!picture->Picture());
        QVERIFY(!Find<QWidget>(window, "cmdSavePicture")->isEnabled());

        Click(window, "cmdSimulate");
        QTRY_VERIFY_WITH_TIMEOUT(!window->Simulating(), kAnswerWait);
        // A simulation, once finished, gives the picture that the save can write.
        QVERIFY(picture->Picture());
        QTemporaryDir folder;
        const QString file = folder.filePath("battle.png");
        // Click blocks while the save dialog runs; a zero-delay timer fires inside the dialog's
        // own event loop, finds it by name, picks the file and accepts it.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = window->findChild<QFileDialog*>("savePictureDialog");
            QVERIFY(dialog);
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        Click(window, "cmdSavePicture");
        QTRY_VERIFY(QFile::exists(file));
        // The note on missing figures must survive the save, and the status line tells where the
        // picture went.
        QVERIFY(note->isVisible());
        QVERIFY(note->text().startsWith("No exact figures"));
        QVERIFY(Find<ElidedLabel>(window, "lblStatus")->Line().startsWith("Saved the picture as"));
    }

    void aFailedWorkIsToldInTheWindow()
    {
        WholeBattleWindow* window = Open();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        // A new attacker count makes a new question, so the failure emitted below concerns the
        // newest one.
        Find<QLineEdit>(window, "txtAttackerArmies")->setText("11");
        // The worker's answer to the newest question fails (out of memory): the window says so
        // and stays usable.
        auto* worker = window->findChild<ExactAnswers*>();
        emit worker->Failed(2, QStringLiteral("std::bad_alloc"));
        QTRY_VERIFY(Find<ElidedLabel>(window, "lblStatus")->Line().contains("std::bad_alloc"));
        // The failure shows in lblStatus and the window is still open.
        QVERIFY(window->isVisible());
        Find<QLineEdit>(window, "txtAttackerArmies")->setText("12");
        // A later question is still answered: the window settles on an answer whose attacker count
        // is 12.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.attackerArmies == 12,
                                 kAnswerWait);
    }
};

// QTEST_MAIN makes main, with the application object, and runs every private slot as a test.
QTEST_MAIN(WholeBattleMemoryTest)
#include "whole_battle_memory_test.moc"
