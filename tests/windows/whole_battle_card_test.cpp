// The defender's card of a large battle, 10000 armies against 10000 under best play: the window
// shows its figures as soon as they are worked out, the card after them, and its event loop
// never stalls for 100 ms on the way, nor while the card is shown, scrolled and asked about.
// Run in the optimised build alone (tests/windows/CMakeLists.txt).

#include <algorithm>
#include <ctime>

#include <QElapsedTimer>
#include <QHelpEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include "card_view.h"
#include "whole_battle_test_support.h"
#include "whole_battle_window.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

constexpr int kLongWait = 900000;  // ms: the figures and the card take a minute or two each

// The largest gaps between two turns of the event loop, from a timer meant to fire every 10 ms:
// in time, and in the time the main thread itself worked. Only the second is the window's doing:
// on a machine shared with other work the thread may also wait for a core.
class LoopWatch {
public:
    LoopWatch()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            const qint64 worked = ThreadMilliseconds();
            largest_ = std::max(largest_, now - last_);
            largestWorked_ = std::max(largestWorked_, worked - lastWorked_);
            last_ = now;
            lastWorked_ = worked;
        });
        clock_.start();
        lastWorked_ = ThreadMilliseconds();
        timer_.start();
    }
    qint64 Largest() const { return largest_; }
    qint64 LargestWorked() const { return largestWorked_; }

private:
    static qint64 ThreadMilliseconds()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 largest_ = 0;
    qint64 lastWorked_ = 0;
    qint64 largestWorked_ = 0;
};

}  // namespace

class WholeBattleCardTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;

private slots:
    void initTestCase() { QVERIFY(settings_.isValid()); }
    void init() { settings_.Next(); }
    void cleanup() { CloseWholeBattleWindows(); }

    void aLargeCardNeverStallsTheWindow()
    {
        WholeBattlePrefill prefill;
        prefill.attackerDice = 3;
        prefill.defenderDice = 2;
        prefill.ties = mMain::TieRule::Defender;
        prefill.defenderChoice = mMain::DefenderChoice::Best;
        prefill.attackerArmies = 10000;
        prefill.defenderArmies = std::vector<std::int32_t>{10000};
        WholeBattleWindow* window = OpenWholeBattle(prefill);
        QVERIFY(window);
        auto* tabs = Find<QTabWidget>(window, "tabResults");
        auto* view = Find<CardView>(window, "card");
        tabs->setCurrentWidget(view);
        auto* busy = window->findChild<QProgressBar*>("prgBusy");
        QVERIFY(busy);

        LoopWatch watch;
        // The busy mark only climbs while the figures are worked out.
        int shown = 0;
        bool fell = false;
        QTimer progress;
        progress.setInterval(20);
        connect(&progress, &QTimer::timeout, this, [&] {
            if (busy->isVisible()) {
                fell = fell || busy->value() < shown;
                shown = busy->value();
            }
        });
        progress.start();
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kLongWait);
        progress.stop();
        QVERIFY2(!fell, "the busy mark went back");
        // The figures are there before the card.
        QVERIFY(window->CardWorking());
        QVERIFY(!view->Card());
        QVERIFY2(Text(window, "lblWin").contains(QStringLiteral(" %")), qPrintable(Text(window, "lblWin")));

        QTRY_VERIFY_WITH_TIMEOUT(view->Card().has_value(), kLongWait);
        const mMain::DefenderCard& card = view->Card()->card;
        QCOMPARE(card.rows.size(), std::size_t(9999));
        // Shown: the rows the attack most likely meets, no more than can be read, in order.
        const std::vector<std::size_t>& rows = view->ShownRows();
        QCOMPARE(rows.size(), CardView::kShownRows);
        QVERIFY(std::is_sorted(rows.begin(), rows.end()));
        double leastShown = 1;
        for (const std::size_t row : rows)
            leastShown = std::min(leastShown, card.rows[row].reach);
        for (std::size_t row = 0; row < card.rows.size(); ++row)
            if (!std::binary_search(rows.begin(), rows.end(), row))
                QVERIFY2(card.rows[row].reach <= leastShown, qPrintable(QString::number(row)));

        // Painted, scrolled to its end and asked about a cell, all without a stall.
        QVERIFY(!view->grab().isNull());
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        QVERIFY(!view->grab().isNull());
        const QRect cell = view->CellRect(rows.size() - 1, 0);
        QVERIFY(view->viewport()->rect().contains(cell.center()));
        QHelpEvent tip(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(view->viewport(), &tip);
        QTest::qWait(200);
        qInfo("The largest gap between two turns of the event loop: %lld ms, of which the window worked %lld ms.",
              watch.Largest(), watch.LargestWorked());
        QVERIFY2(watch.LargestWorked() < 100,
                 qPrintable(QStringLiteral("a stall of %1 ms").arg(watch.LargestWorked())));
    }
};

QTEST_MAIN(WholeBattleCardTest)
#include "whole_battle_card_test.moc"
