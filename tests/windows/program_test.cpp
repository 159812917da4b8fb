// The program's lifetime, inside the application's own event loop: Close ends it at once,
// and it ends when its last window is gone, however that window went.

#include <QWindow>

#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

// Returned by the watchdog, so a program that fails to end makes the exec comparison fail instead
// of hanging.
constexpr int kStillRunning = 99;

// Each value is one way of ending the program that endsWhenItShould plays out.
enum class Script {
    CloseButton,
    CloseAccessKey,
    Escape,
    SetupTitleBar,
    ResultsTitleBarDuringFirstRun,
    ResultsTitleBarWhilePaused,
    BackThenSetupTitleBar,
};

}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void endsWhenItShould_data()
    {
        QTest::addColumn<Script>("script");
        QTest::newRow("Close clicked") << Script::CloseButton;
        QTest::newRow("Alt+C") << Script::CloseAccessKey;
        QTest::newRow("Esc in the setup window") << Script::Escape;
        QTest::newRow("setup window's title-bar close") << Script::SetupTitleBar;
        QTest::newRow("results window closed during the first run") << Script::ResultsTitleBarDuringFirstRun;
        QTest::newRow("results window closed while paused") << Script::ResultsTitleBarWhilePaused;
        QTest::newRow("Back, then the setup window closed") << Script::BackThenSetupTitleBar;
    }

    void endsWhenItShould()
    {
        QFETCH(Script, script);
        Scheduler scheduler;
        DoneBoxes boxes;
        // Set only in the paused scripts: true when the results window was visible and the setup
        // window no longer was.
        bool pausedAndStillGoing = false;

        auto* setup = new frmIntro;
        setup->show();
        // A zero-delay timer runs the script once exec has started the loop, since the program
        // must end inside that loop.
        QTimer::singleShot(0, setup, [&] {
            QVERIFY(QTest::qWaitForWindowActive(setup));
            switch (script) {
            case Script::CloseButton: Click(setup, "cmdClose"); break;
            case Script::CloseAccessKey: PressKey(setup, Qt::Key_C, Qt::AltModifier); break;
            case Script::Escape: PressKey(setup, Qt::Key_Escape); break;
            // Closing the native window is what the title bar's close button does.
            case Script::SetupTitleBar: setup->windowHandle()->close(); break;
            case Script::ResultsTitleBarDuringFirstRun:
                scheduler.WhenRunning([](frmCompute* results) { results->windowHandle()->close(); });
                TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "3");
                TypeInto(Find<QLineEdit>(setup, "txtDefender"), "2");
                Click(setup, "cmdStart");
                break;
            case Script::ResultsTitleBarWhilePaused:
            // Both scripts share the start and the pause; they differ only in what comes after.
            case Script::BackThenSetupTitleBar:
                scheduler.WhenRunning(PauseAtOnce);
                TypeInto(Find<QLineEdit>(setup, "txtAttacker"), "3");
                TypeInto(Find<QLineEdit>(setup, "txtDefender"), "2");
                Click(setup, "cmdStart");
                // The first run has paused: the program goes on with the results window alone.
                QTimer::singleShot(20, &scheduler, [&] {
                    frmCompute* results = VisibleWindow<frmCompute>();
                    pausedAndStillGoing = results && !VisibleWindow<frmIntro>();
                    if (!results)
                        return;
                    if (script == Script::ResultsTitleBarWhilePaused) {
                        results->windowHandle()->close();
                        return;
                    }
                    Click(results, "cmdClose");
                    // Back brings the setup window up again; a second timer closes it, which must
                    // end the program.
                    QTimer::singleShot(20, &scheduler, [] {
                        if (frmIntro* again = VisibleWindow<frmIntro>())
                            again->windowHandle()->close();
                    });
                });
                break;
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // If the program has not ended within 60 s, the loop is left with kStillRunning.
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
        watchdog.start(60000);

        // Zero means the program ended by itself, through the scripted path.
        QCOMPARE(QApplication::exec(), 0);
        // Windows scheduled for deletion are deleted now, so the count below sees them gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(WindowCount<frmIntro>() + WindowCount<frmCompute>(), 0);
        // No done box means no run reached its end.
        QVERIFY(boxes.seen.isEmpty());
        if (script == Script::ResultsTitleBarWhilePaused || script == Script::BackThenSetupTitleBar)
            QVERIFY(pausedAndStillGoing);
    }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
