// The results window, driven with real keys and clicks through whole runs: what it shows at
// load, at a pause and at the finish, Pause/Resume/Back by click, Enter, Esc and access keys,
// and closing it while it runs.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QWindow>

#include "../exact/throw_enumeration.h"
#include "exact_expectation.h"
#include "form_layout.h"
#include "random_source.h"
#include "run_statistics.h"
#include "run_settings.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

enum class Way { Click, Enter, AccessKey, Escape };

struct Results {
    qlonglong attacker, defender, total;
};

Results ReadResults(QWidget* results)
{
    return {Number(results, "lblAttacker"), Number(results, "lblDefender"), Number(results, "lblTotal")};
}

QString ToolTip(QWidget* results, const char* label) { return Find<QLabel>(results, label)->toolTip(); }

// A figure as the tool tips write it, in the tests' English locale.
QString Fixed(double value, int decimals) { return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', decimals); }

// The text Copy should give for what the window shows: the battle, then each result with what
// its tool tip adds once there has been a pause.
QString ShownAsText(QWidget* results, bool paused)
{
    QStringList lines{Text(results, "lblAttackerDice"), Text(results, "lblDefenderDice"), Text(results, "lblDefAdv")};
    const std::pair<const char*, const char*> rows[] = {
        {"Label1", "lblAttacker"}, {"Label2", "lblDefender"}, {"Label3", "lblTotal"}, {"Label5", "lblAD"}, {"Label4", "lblDA"}};
    for (const auto& [caption, figure] : rows) {
        const QString line = Text(results, caption) + ' ' + Text(results, figure);
        lines << (paused ? line + "; " + ToolTip(results, figure) : line);
    }
    return lines.join('\n') + '\n';
}

// Ctrl+C as the user presses it, and what it put on the clipboard.
QString CopyWithKeys(QWidget* results)
{
    QGuiApplication::clipboard()->clear();
    PressKey(results, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// Copy chosen from the context menu of a figure, and what it put on the clipboard.
QString CopyWithContextMenu(QWidget* results)
{
    QGuiApplication::clipboard()->clear();
    QStringList entries;
    QTimer::singleShot(50, results, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            entries << action->text();
            if (action->text() == QLatin1String("&Copy"))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        if (menu->isVisible())
            menu->close();
    });
    QLabel* figure = Find<QLabel>(results, "lblTotal");
    const QPoint at = figure->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, figure->mapToGlobal(at));
    QApplication::sendEvent(figure, &event);  // returns once the menu has closed
    if (entries != QStringList{"&Copy"})
        return QStringLiteral("<menu: %1>").arg(entries.join(", "));
    return QGuiApplication::clipboard()->text();
}

// What the window's run computes, run again without a window.
class NoView : public mMain::RunView {
public:
    void YieldToEvents() override {}
    void ShowDone() override {}
    void ShowState() override {}
};

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

private:
    Scheduler* scheduler_ = nullptr;
    DoneBoxes* boxes_ = nullptr;

    // The toggle button pressed the chosen way.
    static void Toggle(frmCompute* results, Way way)
    {
        switch (way) {
        case Way::Click: Click(results, "cmdPauseResume"); break;
        case Way::Enter: PressKey(results, Qt::Key_Return); break;
        case Way::AccessKey:
            PressKey(results, Text(results, "cmdPauseResume") == QLatin1String("&Pause") ? Qt::Key_P : Qt::Key_R,
                     Qt::AltModifier);
            break;
        case Way::Escape: QFAIL("Esc is not the toggle button"); break;
        }
    }

    // A ratio label read back in the window's locale.
    static double Ratio(frmCompute* results, const char* label)
    {
        bool ok = false;
        const double value = results->locale().toDouble(Text(results, label), &ok);
        return ok ? value : -1;
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init()
    {
        scheduler_ = new Scheduler;
        boxes_ = new DoneBoxes;
    }
    void cleanup()
    {
        delete scheduler_;
        delete boxes_;
        CloseAllWindows();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(WindowCount<frmIntro>() + WindowCount<frmCompute>(), 0);
    }

    void whileTheFirstRunIsUnderWay_data()
    {
        QTest::addColumn<QString>("attacker");
        QTest::addColumn<QString>("defender");
        QTest::addColumn<bool>("advantage");
        QTest::addColumn<QString>("advantageLine");
        QTest::newRow("3 against 2, defender's advantage") << "3" << "2" << true << "Def's advantage";
        QTest::newRow("1 against 4, no advantage") << "1" << "4" << false << "No def's advantage";
    }

    void whileTheFirstRunIsUnderWay()
    {
        QFETCH(QString, attacker);
        QFETCH(QString, defender);
        QFETCH(bool, advantage);
        QFETCH(QString, advantageLine);
        QPointer<frmIntro> setup;
        bool checked = false;
        scheduler_->WhenRunning([&](frmCompute* results) {
            checked = true;
            QCOMPARE(results->windowTitle(), QStringLiteral("Computing..."));
            QCOMPARE(results->size(), QSize(145, 209));  // 2172 x 3132 twips
            QCOMPARE(results->minimumSize(), results->maximumSize());
            QVERIFY(!results->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!results->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            QVERIFY(results->windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!results->windowIcon().isNull());
            QCOMPARE(results->font().family(), QStringLiteral("Liberation Sans"));
            const QRect screen = results->screen()->availableGeometry();
            QVERIFY((results->frameGeometry().center() - screen.center()).manhattanLength() <= 2);
            QCOMPARE(Text(results, "lblAttackerDice"), QStringLiteral("Attacker dice: ") + attacker);
            QCOMPARE(Text(results, "lblDefenderDice"), QStringLiteral("Defender dice: ") + defender);
            QCOMPARE(Text(results, "lblDefAdv"), advantageLine);
            for (const char* label : {"lblAttacker", "lblDefender", "lblTotal", "lblAD", "lblDA"})
                QCOMPARE(Text(results, label), QStringLiteral("0"));  // written only at a pause
            QCOMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Pause"));
            QVERIFY(Find<QPushButton>(results, "cmdPauseResume")->isDefault());
            QVERIFY(!Find<QPushButton>(results, "cmdClose")->isEnabled());
            QCOMPARE(results->focusWidget(), Find<QWidget>(results, "cmdPauseResume"));

            // The setup window underneath is out of reach: no second Start, no Close.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* intro = qobject_cast<frmIntro*>(w))
                    setup = intro;
            QVERIFY(setup);
            QVERIFY(!setup->isVisible());
            QVERIFY(!setup->isEnabled());
            Find<QPushButton>(setup, "cmdStart")->click();
            Find<QPushButton>(setup, "cmdClose")->click();
            QTest::keyClick(setup, Qt::Key_Return);
            QTest::keyClick(setup, Qt::Key_Escape);
            QTest::keyClick(setup, Qt::Key_S, Qt::AltModifier);
            QTest::keyClick(setup, Qt::Key_C, Qt::AltModifier);
            QVERIFY(setup);
            QCOMPARE(WindowCount<frmCompute>(), 1);

            // While running, Esc does nothing (Back is disabled) and Enter pauses.
            PressKey(results, Qt::Key_Escape);
            QVERIFY(results->isVisible());
            QCOMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Pause"));
            PressKey(results, Qt::Key_Return);
        });
        frmCompute* results = StartBattle(*scheduler_, attacker, defender, advantage, nullptr);
        QVERIFY(checked);
        QVERIFY(results);
        QVERIFY(Number(results, "lblTotal") >= 1);
        QCOMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Resume"));
        QVERIFY(Find<QPushButton>(results, "cmdClose")->isEnabled());
        QVERIFY(boxes_->seen.isEmpty());
        // Once the first run has paused, Start goes on and unloads the setup window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!setup);
        QCOMPARE(WindowCount<frmIntro>(), 0);
    }

    void figuresHaveAccessibleNames()
    {
        // A screen reader reads what a result is together with its figure, at load and after
        // each pause.
        const std::pair<const char*, QString> figures[] = {
            {"lblAttacker", "Attacker losses "}, {"lblDefender", "Defender losses "}, {"lblTotal", "Total iterations "},
            {"lblAD", "A per D "}, {"lblDA", "D per A "}};
        QStringList atLoad;
        scheduler_->WhenRunning([&](frmCompute* running) {
            for (const auto& [label, what] : figures)
                atLoad << AccessibleName(running, label);
            PauseAtOnce(running);
        });
        frmCompute* results = StartBattle(*scheduler_, "3", "2", true, nullptr);
        QVERIFY(results);
        QVERIFY(Number(results, "lblTotal") >= 1);
        QStringList paused, expectedAtLoad, expectedPaused;
        for (const auto& [label, what] : figures) {
            paused << AccessibleName(results, label);
            expectedAtLoad << what + "0";
            expectedPaused << what + Text(results, label);
            QCOMPARE(QAccessible::queryAccessibleInterface(Find<QLabel>(results, label))->role(), QAccessible::StaticText);
        }
        QCOMPARE(atLoad, expectedAtLoad);
        QCOMPARE(paused, expectedPaused);
    }

    void separatorLinesArePainted()
    {
        frmCompute results;
        results.show();
        QVERIFY(QTest::qWaitForWindowExposed(&results));
        const QImage image = results.grab().toImage();
        const QColor windowText = results.palette().color(QPalette::WindowText);
        const QColor grey(128, 128, 128), white(255, 255, 255);
        struct {
            int y;
            QColor colour;
        } const lines[] = {{32, windowText}, {88, grey}, {89, white}, {144, grey}, {145, white}};
        for (const auto& line : lines)
            for (int x : {0, 70, 143})
                QCOMPARE(image.pixelColor(x, line.y), line.colour);
        QVERIFY(image.pixelColor(70, 90) != white);  // a groove, not a white band
    }

    void finishAndResumeAfterFinish_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("decimalPattern");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "^\\d+\\.\\d+$";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "^\\d+,\\d+$";
    }

    void finishAndResumeAfterFinish()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, decimalPattern);
        QLocale::setDefault(locale);
        frmCompute* results = StartBattle(*scheduler_, "3", "2", true, nullptr);
        QVERIFY(results);
        QCOMPARE(boxes_->seen.size(), 1);
        const DoneBoxes::Seen box = boxes_->seen.front();
        QCOMPARE(box.title, QStringLiteral("VELMORAN"));
        QCOMPARE(box.text, QStringLiteral("Done!"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

        QCOMPARE(Text(results, "lblTotal"), QStringLiteral("300000"));  // no digit grouping
        QCOMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Resume"));
        QVERIFY(Find<QPushButton>(results, "cmdClose")->isEnabled());
        // Two pairs a throw, and with the advantage every pair costs one side a loss.
        const Results done = ReadResults(results);
        QCOMPARE(done.attacker + done.defender, 2 * done.total);
        const QRegularExpression decimal(decimalPattern);
        QVERIFY2(decimal.match(Text(results, "lblAD")).hasMatch(), qPrintable(Text(results, "lblAD")));
        QVERIFY2(decimal.match(Text(results, "lblDA")).hasMatch(), qPrintable(Text(results, "lblDA")));
        QVERIFY(qAbs(Ratio(results, "lblAD") - double(done.attacker) / double(done.defender)) < 1e-5);
        QVERIFY(qAbs(Ratio(results, "lblDA") - double(done.defender) / double(done.attacker)) < 1e-5);

        // Resume after the finish: exactly one more throw, then "Done!" again.
        Click(results, "cmdPauseResume");
        QCOMPARE(boxes_->seen.size(), 2);
        const Results again = ReadResults(results);
        QCOMPARE(again.total, 300001);
        QCOMPARE(again.attacker + again.defender, done.attacker + done.defender + 2);
        QCOMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Resume"));
        QVERIFY(Find<QPushButton>(results, "cmdClose")->isEnabled());
    }

    void pauseResumePause_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("clicks") << Way::Click;
        QTest::newRow("Enter") << Way::Enter;
        QTest::newRow("Alt+P and Alt+R") << Way::AccessKey;
    }

    void pauseResumePause()
    {
        QFETCH(Way, way);
        scheduler_->WhenRunning([way](frmCompute* results) { Toggle(results, way); });
        // Enough dice that a run lasts seconds and is surely still under way when the key comes.
        frmCompute* results = StartBattle(*scheduler_, "300", "200", true, nullptr);
        QVERIFY(results);
        QTRY_COMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Resume"));
        const Results first = ReadResults(results);
        QVERIFY(first.total >= 1);
        QVERIFY(first.total < 300000);
        QCOMPARE(first.attacker + first.defender, 200 * first.total);
        QVERIFY(Find<QPushButton>(results, "cmdClose")->isEnabled());

        scheduler_->WhenRunning([way](frmCompute* running) {
            QVERIFY(!Find<QPushButton>(running, "cmdClose")->isEnabled());
            Toggle(running, way);
        });
        results->activateWindow();  // keys go to the active window; the test platform can lose it
        QVERIFY(QTest::qWaitForWindowActive(results));
        Toggle(results, way);
        QTRY_VERIFY(Number(results, "lblTotal") != first.total);
        QTRY_COMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Resume"));
        const Results second = ReadResults(results);
        QVERIFY(second.total > first.total);  // continued, not started afresh
        QVERIFY(second.attacker >= first.attacker);
        QVERIFY(second.defender >= first.defender);
        QCOMPARE(second.attacker + second.defender, 200 * second.total);
        QVERIFY(Find<QPushButton>(results, "cmdClose")->isEnabled());
        QVERIFY(boxes_->seen.isEmpty());
    }

    void backThenNewStart_data()
    {
        QTest::addColumn<Way>("way");
        QTest::newRow("click") << Way::Click;
        QTest::newRow("Esc") << Way::Escape;
        QTest::newRow("Alt+B") << Way::AccessKey;
    }

    void backThenNewStart()
    {
        QFETCH(Way, way);
        scheduler_->WhenRunning(PauseAtOnce);
        QPointer<frmCompute> first = StartBattle(*scheduler_, "3", "2", true, nullptr);
        QVERIFY(first);
        QVERIFY(Number(first, "lblTotal") >= 1);

        switch (way) {
        case Way::Click: Click(first, "cmdClose"); break;
        case Way::Escape: PressKey(first, Qt::Key_Escape); break;
        default: PressKey(first, Qt::Key_B, Qt::AltModifier); break;
        }
        QTRY_VERIFY(VisibleWindow<frmIntro>());
        QTRY_VERIFY(!first);  // unloaded
        frmIntro* setup = VisibleWindow<frmIntro>();
        QVERIFY(QTest::qWaitForWindowActive(setup));
        QCOMPARE(Text(setup, "txtAttacker"), QStringLiteral("0"));
        QCOMPARE(Text(setup, "txtDefender"), QStringLiteral("0"));
        QVERIFY(!Find<QAbstractButton>(setup, "chkAdvantage")->isChecked());
        QVERIFY(!Find<QPushButton>(setup, "cmdStart")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(setup, "txtAttacker"));

        // A new Start with other settings counts from zero.
        TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "1");
        TypeInto(Find<QLineEdit>(setup, "txtDefender"), "1");
        QStringList atLoad;
        scheduler_->WhenRunning([&](frmCompute* results) {
            for (const char* label : {"lblAttackerDice", "lblDefenderDice", "lblDefAdv", "lblTotal", "lblAD"})
                atLoad << Text(results, label);
            PauseAtOnce(results);
        });
        PressKey(setup, Qt::Key_Return);
        frmCompute* second = VisibleWindow<frmCompute>();
        QVERIFY(second);
        QCOMPARE(atLoad, QStringList({"Attacker dice: 1", "Defender dice: 1", "No def's advantage", "0", "0"}));
        // One pair a throw and no advantage: at most one loss a throw, which the tallies of
        // the first run (two a throw) would break.
        const Results counts = ReadResults(second);
        QVERIFY(counts.total >= 1);
        QVERIFY(counts.attacker + counts.defender <= counts.total);
    }

    void figuresOfAFinishedRun()
    {
        // A seeded 3-against-2 run with the advantage: the tool tips carry the core's figures
        // for it, and the exact expectations, which are also worked out here from every throw.
        constexpr std::uint64_t kSeed = 20261213;
        mMain::runSettings = {3, 2, mMain::TieRule::Defender};
        mMain::RandomSource random(kSeed);
        auto* results = new frmCompute(random);
        results->Load();
        QCOMPARE(boxes_->seen.size(), 1);

        mMain::RandomSource sameDraws(kSeed);
        NoView view;
        mMain::RunModel model(mMain::runSettings, view, sameDraws);
        for (int i = 0; i < 300000; ++i)
            model.Iterate();
        QCOMPARE(Number(results, "lblAttacker"), model.Tallies().lngAttackerLosses);  // the same run
        const mMain::RunStatistics statistics = mMain::Summarise(mMain::runSettings, model.Tallies());
        const enumeration::LossSums exact = enumeration::Enumerate(mMain::runSettings);

        const auto loss = [](const mMain::MeanEstimate& perThrow, double expected) {
            return QStringLiteral("%1 per throw (95 %: %2 to %3); exact %4")
                .arg(Fixed(perThrow.mean, 4), Fixed(perThrow.ci95->low, 4), Fixed(perThrow.ci95->high, 4), Fixed(expected, 6));
        };
        const auto ratio = [](const mMain::Interval& ci95, double limit) {
            return QStringLiteral("95 %: %1 to %2; exact limit %3").arg(Fixed(ci95.low, 4), Fixed(ci95.high, 4), Fixed(limit, 6));
        };
        QCOMPARE(ToolTip(results, "lblAttacker"), loss(statistics.attackerPerThrow, exact.AttackerMean()));
        QCOMPARE(ToolTip(results, "lblDefender"), loss(statistics.defenderPerThrow, exact.DefenderMean()));
        QCOMPARE(ToolTip(results, "lblTotal"), QStringLiteral("300000 of 300000 throws done"));
        QCOMPARE(ToolTip(results, "lblAD"), ratio(*statistics.attackerPerDefender95, exact.AttackerPerDefender()));
        QCOMPARE(ToolTip(results, "lblDA"), ratio(*statistics.defenderPerAttacker95, exact.DefenderPerAttacker()));
        // A screen reader reads the tool tip as the figure's description.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QLabel>(results, "lblAD"))->text(QAccessible::Description),
                 ToolTip(results, "lblAD"));

        results->activateWindow();  // keys go to the active window; the test platform can lose it
        QVERIFY(QTest::qWaitForWindowActive(results));
        // Copied with Ctrl+C or from the context menu: the battle and every figure, e.g.
        // "Attacker losses: 276229; 0.9208 per throw (95 %: 0.9186 to 0.9230); exact 0.920910".
        const QString copied = CopyWithKeys(results);
        QCOMPARE(copied, ShownAsText(results, true));
        QVERIFY(copied.startsWith("Attacker dice: 3\nDefender dice: 2\nDef's advantage\nAttacker losses: "));
        QVERIFY(copied.contains("; exact limit " + Fixed(exact.AttackerPerDefender(), 6) + '\n'));
        QCOMPARE(CopyWithContextMenu(results), copied);
        QCOMPARE(results->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void beforeTheFirstPause()
    {
        // The figures come only at a pause; until then the tool tips say so, and Copy gives the
        // battle and the zeros.
        QStringList toolTips;
        QString copied, expected;
        scheduler_->WhenRunning([&](frmCompute* running) {
            for (const char* label : {"lblAttacker", "lblDefender", "lblTotal", "lblAD", "lblDA"})
                toolTips << ToolTip(running, label);
            copied = CopyWithKeys(running);
            expected = ShownAsText(running, false);
            PauseAtOnce(running);
        });
        frmCompute* results = StartBattle(*scheduler_, "3", "2", false, nullptr);
        QVERIFY(results);
        QCOMPARE(toolTips, QStringList(5, "The figures come at the first pause."));
        QCOMPARE(copied, expected);
        QVERIFY(copied.contains("No def's advantage\nAttacker losses: 0\nDefender losses: 0\nTotal iterations: 0\n"));
        QVERIFY(ToolTip(results, "lblTotal").endsWith(" of 300000 throws done"));
    }

    void copyWhileRunningGivesTheLastShownFigures()
    {
        scheduler_->WhenRunning(PauseAtOnce);
        frmCompute* results = StartBattle(*scheduler_, "300", "200", true, nullptr);
        QVERIFY(results);
        const QString atPause = ShownAsText(results, true);
        const qlonglong first = Number(results, "lblTotal");
        QVERIFY(atPause.contains("; 95 %: "));

        // Copied a good many throws after the run was resumed.
        QString copied;
        int ticks = 0;
        scheduler_->When([&] { return Text(results, "cmdPauseResume") == PauseCaption() && ++ticks == 20; },
                         [&] {
                             copied = CopyWithKeys(results);
                             PauseAtOnce(results);
                         });
        Click(results, "cmdPauseResume");
        QCOMPARE(copied, atPause);
        QVERIFY(Number(results, "lblTotal") > first);
        QVERIFY(ShownAsText(results, true) != atPause);
    }

    void copyAfterASecondPauseAndAfterTheFinish()
    {
        // Copy gives the figures shown at that moment, not those of an earlier pause.
        scheduler_->WhenRunning(PauseAtOnce);
        frmCompute* results = StartBattle(*scheduler_, "30", "20", true, nullptr);
        QVERIFY(results);
        const QString firstPause = ShownAsText(results, true);

        // Resumed, and paused again a good many throws later.
        int ticks = 0;
        scheduler_->When([&] { return Text(results, "cmdPauseResume") == PauseCaption() && ++ticks == 20; },
                         [&] { PauseAtOnce(results); });
        Click(results, "cmdPauseResume");
        QCOMPARE(Text(results, "cmdPauseResume"), QStringLiteral("&Resume"));
        QVERIFY(Number(results, "lblTotal") < 300000);
        const QString secondPause = ShownAsText(results, true);
        QVERIFY(secondPause != firstPause);
        results->activateWindow();  // keys go to the active window; the test platform can lose it
        QVERIFY(QTest::qWaitForWindowActive(results));
        QCOMPARE(CopyWithKeys(results), secondPause);

        // Resumed to the end, and "Done!" answered.
        Click(results, "cmdPauseResume");
        QCOMPARE(boxes_->seen.size(), 1);
        QCOMPARE(Text(results, "lblTotal"), QStringLiteral("300000"));
        const QString finished = ShownAsText(results, true);
        QVERIFY(finished != secondPause);
        results->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(results));
        QCOMPARE(CopyWithKeys(results), finished);
    }

    void noIntervalAndNoExactLimit()
    {
        // One die against the most: the defender all but never loses, so closely that the
        // exact expectation of its losses is 0 in double precision; no ratio to it, simulated or
        // exact.
        scheduler_->WhenRunning(PauseAtOnce);
        frmCompute* results = StartBattle(*scheduler_, "1", "32767", true, nullptr);
        QVERIFY(results);
        QCOMPARE(Text(results, "lblAD"), QStringLiteral("n/a"));
        // Still, the attacker's losses per defender loss are large beyond doubt: an interval with
        // a low end and no high one.
        if (Number(results, "lblTotal") >= 2)
            QVERIFY2(QRegularExpression(QStringLiteral("^95 %: \\d+\\.\\d{4} to \u221E; no exact limit$"))
                         .match(ToolTip(results, "lblAD"))
                         .hasMatch(),
                     qPrintable(ToolTip(results, "lblAD")));
        else
            QCOMPARE(ToolTip(results, "lblAD"), QStringLiteral("no 95 % interval; no exact limit"));
        QVERIFY(ToolTip(results, "lblDA").startsWith(Number(results, "lblTotal") >= 2 ? "95 %: " : "no 95 % interval; "));
        QVERIFY(ToolTip(results, "lblDA").endsWith("; exact limit 0.000000"));
    }

    void ratioWithZeroDivisor_data()
    {
        QTest::addColumn<float>("attackerDraw");
        QTest::addColumn<float>("defenderDraw");
        QTest::addColumn<bool>("advantage");
        QTest::addColumn<QString>("attackerLosses");
        QTest::addColumn<QString>("defenderLosses");
        QTest::addColumn<QString>("aPerD");
        QTest::addColumn<QString>("dPerA");
        // One die a side, thrown as scripted: always a 6 against a 1, always a 1 against a 6,
        // always a tie that costs nobody anything.
        QTest::newRow("defender always loses") << 0.99f << 0.0f << true << "0" << "300000" << "0" << "n/a";
        QTest::newRow("attacker always loses") << 0.0f << 0.99f << true << "300000" << "0" << "n/a" << "0";
        QTest::newRow("ties, no advantage") << 0.5f << 0.5f << false << "0" << "0" << "n/a" << "n/a";
    }

    void ratioWithZeroDivisor()
    {
        QFETCH(float, attackerDraw);
        QFETCH(float, defenderDraw);
        QFETCH(bool, advantage);
        QFETCH(QString, attackerLosses);
        QFETCH(QString, defenderLosses);
        QFETCH(QString, aPerD);
        QFETCH(QString, dPerA);
        mMain::RandomSource random(1);
        std::vector<float> draws;
        for (int i = 0; i < 300000; ++i)
            draws.insert(draws.end(), {attackerDraw, defenderDraw});
        random.Script(std::move(draws));
        mMain::runSettings = {1, 1};
        mMain::runSettings.SetDefAdvantage(advantage);

        auto* results = new frmCompute(random);
        results->Load();
        QCOMPARE(boxes_->seen.size(), 1);
        QCOMPARE(Text(results, "lblAttacker"), attackerLosses);
        QCOMPARE(Text(results, "lblDefender"), defenderLosses);
        QCOMPARE(Text(results, "lblAD"), aPerD);
        QCOMPARE(Text(results, "lblDA"), dPerA);
    }

    void closingWhileRunning_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("first run, setup window underneath") << true;
        QTest::newRow("resumed run") << false;
    }

    void closingWhileRunning()
    {
        QFETCH(bool, firstRun);
        struct AtClose {
            bool disabled = false;
            QString caption, total;
        } atClose;
        QPointer<frmCompute> closed;
        const auto closeIt = [&](frmCompute* results) {
            closed = results;
            results->windowHandle()->close();  // what the title-bar button does
            atClose = {!results->isEnabled(), Text(results, "cmdPauseResume"), Text(results, "lblTotal")};
        };
        if (firstRun) {
            scheduler_->WhenRunning(closeIt);
            StartBattle(*scheduler_, "3", "2", true, nullptr);
        } else {
            scheduler_->WhenRunning(PauseAtOnce);
            frmCompute* results = StartBattle(*scheduler_, "3", "2", true, nullptr);
            QVERIFY(results);
            scheduler_->WhenRunning(closeIt);
            Click(results, "cmdPauseResume");
        }
        // The run stopped at once, between two iterations, and showed its counts as a pause does.
        QVERIFY(atClose.disabled);
        QCOMPARE(atClose.caption, QStringLiteral("&Resume"));
        QVERIFY(atClose.total.toLongLong() >= 1);
        QVERIFY(atClose.total.toLongLong() < 300000);
        QVERIFY(boxes_->seen.isEmpty());
        // Unloaded only after the run has returned; nothing is left, so the program would end.
        QVERIFY(closed);
        QVERIFY(!closed->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!closed);
        QCOMPARE(WindowCount<frmIntro>() + WindowCount<frmCompute>(), 0);
    }

    void pauseAndBackInOneBatchOfEvents()
    {
        // Pause and Back handled by the same yield of a resumed run: the loop is still on the
        // stack when Back comes, so the window goes only once the loop has returned.
        scheduler_->WhenRunning(PauseAtOnce);
        QPointer<frmCompute> results = StartBattle(*scheduler_, "3", "2", false, nullptr);
        QVERIFY(results);
        bool stillThere = false;
        scheduler_->WhenRunning([&](frmCompute* running) {
            Click(running, "cmdPauseResume");
            Click(running, "cmdClose");
            stillThere = results && !running->isEnabled();
        });
        Click(results, "cmdPauseResume");
        QVERIFY(stillThere);
        QVERIFY(!results->isVisible());
        QVERIFY(VisibleWindow<frmIntro>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!results);
    }

    void longestCountsStayInsideTheWindow()
    {
        // 32767 pairs a throw, all lost by one side, over a full run: ten digits. Such a count
        // is drawn smaller rather than cut off; a short one gets the window's font back.
        scheduler_->WhenRunning(PauseAtOnce);
        frmCompute* results = StartBattle(*scheduler_, "3", "2", true, nullptr);
        QVERIFY(results);
        auto* attacker = Find<QLabel>(results, "lblAttacker");
        SetAutoSizeText(attacker, QStringLiteral("9830100000"));
        QCOMPARE(attacker->text(), QStringLiteral("9830100000"));
        QVERIFY2(attacker->geometry().right() < results->width(), qPrintable(QString::number(attacker->geometry().right())));
        QVERIFY(attacker->font().pointSizeF() < results->font().pointSizeF());
        SetAutoSizeText(attacker, QStringLiteral("276439"));
        QCOMPARE(attacker->font(), results->font());
    }

    void mostDiceStillAnswerPauseAtOnce()
    {
        // The slowest iterations there are: a pending click is still handled within about a
        // millisecond's worth of them.
        scheduler_->WhenRunning(PauseAtOnce);
        frmCompute* results = StartBattle(*scheduler_, "32767", "32767", false, nullptr);
        QVERIFY(results);
        const qlonglong first = Number(results, "lblTotal");
        // A hundred such iterations take many times the pump's millisecond; more would mean the
        // click had waited for far more than the next iteration.
        QVERIFY2(first >= 1 && first <= 100, qPrintable(QString::number(first)));
        scheduler_->WhenRunning(PauseAtOnce);
        Click(results, "cmdPauseResume");
        const qlonglong second = Number(results, "lblTotal");
        QVERIFY2(second > first && second <= first + 100, qPrintable(QString::number(second)));
    }
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
