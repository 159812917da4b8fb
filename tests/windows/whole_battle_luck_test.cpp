// How lucky an end was, in the whole-battle window: a click on an end's row or bar tells how
// many battles go as badly or worse and as well or better, from chances worked out here.

#include <QLabel>
#include <QTabWidget>
#include <QTableView>

#include "picture_view.h"
#include "whole_battle_test_support.h"
#include "whole_battle_window.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

class WholeBattleLuckTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;

    // Settled on ties to the defender, for the armies given.
    static WholeBattleWindow* OpenOn(std::int32_t attacker, std::vector<std::int32_t> defender, std::int32_t dice)
    {
        WholeBattlePrefill prefill;
        prefill.attackerArmies = attacker;
        prefill.defenderArmies = std::move(defender);
        prefill.attackerDice = dice == 1 ? 1 : 3;
        prefill.defenderDice = dice == 1 ? 1 : 2;
        prefill.ties = mMain::TieRule::Defender;
        prefill.defenderChoice = mMain::DefenderChoice::Most;
        WholeBattleWindow* window = OpenWholeBattle(prefill);
        return window && QTest::qWaitFor([&] { return Settled(window); }, kAnswerWait) ? window : nullptr;
    }

    static void ClickRow(WholeBattleWindow* window, int row)
    {
        Find<QTabWidget>(window, "tabResults")->setCurrentIndex(1);
        auto* table = Find<QTableView>(window, "tblEnds");
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

private slots:
    void init() { settings_.Next(); }
    void cleanup() { CloseWholeBattleWindows(); }

    // 6 armies against 1, ties to the defender: all 6 lose, one a throw, with a chance of
    // (441/1296)^4 (91/216) (21/36) = 0.3296 %; the attacker's first throw wins with 855/1296.
    void aRowTellsHowLuckyItsEndWas()
    {
        WholeBattleWindow* window = OpenOn(6, {1}, 3);
        QVERIFY(window);
        auto* luck = Find<QLabel>(window, "lblLuck");
        QVERIFY(!luck->isVisible());
        ClickRow(window, 0);
        QTRY_VERIFY(luck->isVisible());
        QCOMPARE(luck->text(), QStringLiteral("Armies left: attacker 0, defender 1. 0.33 % of battles go this badly or "
                                              "worse. 100.00 % of battles go this well or better."));
        // On a window too small for all of it, the line scrolls into view.
        window->resize(window->minimumSizeHint().width(), 360);
        ClickRow(window, 1);
        QTRY_VERIFY(!luck->visibleRegion().isEmpty());
        ClickRow(window, Find<QTableView>(window, "tblEnds")->model()->rowCount() - 1);
        QCOMPARE(luck->text(), QStringLiteral("Armies left: attacker 6, defender 0. 100.00 % of battles go this badly "
                                              "or worse. 65.97 % of battles go this well or better."));
    }

    // The first bar is the same end as the first row; a new answer takes the line away.
    void aBarTellsHowLuckyItsEndWas()
    {
        WholeBattleWindow* window = OpenOn(6, {1}, 3);
        QVERIFY(window);
        auto* picture = Find<PictureView>(window, "picture");
        Find<QTabWidget>(window, "tabResults")->setCurrentIndex(0);
        QTRY_VERIFY(picture->Spots().size() > 1);
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->Spots()[1].area.center().toPoint());
        auto* luck = Find<QLabel>(window, "lblLuck");
        QVERIFY(luck->isVisible());
        QVERIFY2(luck->text().startsWith(QStringLiteral("Armies left: attacker 0, defender 1. 0.33 % of battles go "
                                                        "this badly or worse.")),
                 qPrintable(luck->text()));
        TypeInto(Find<QLineEdit>(window, "txtAttackerArmies"), QStringLiteral("7"));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.attackerArmies == 7,
                                 kAnswerWait);
        QVERIFY(!luck->isVisible());
    }

    // Past 120 counts a side the picture gathers ends into groups: a bar of several ends sends
    // the player to the table, whose rows are one end each.
    void aBarOfSeveralEndsSaysSo()
    {
        WholeBattleWindow* window = OpenOn(300, {300}, 3);
        QVERIFY(window);
        auto* picture = Find<PictureView>(window, "picture");
        Find<QTabWidget>(window, "tabResults")->setCurrentIndex(0);
        QTRY_VERIFY(picture->Spots().size() > 1);
        QVERIFY(picture->Spots().size() < window->ShownAnswer()->battle->ends.size());
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->Spots()[1].area.center().toPoint());
        QCOMPARE(Find<QLabel>(window, "lblLuck")->text(),
                 QStringLiteral("This bar gathers several ends: click one of them in the table of the ends."));
    }

    // 2 armies against a chain of 1 and 1, a die a side, ties to the defender, 1 left behind:
    // both taken only by winning both throws, (15/36)^2 = 17.36 %, the best end there is.
    void aChainsEndCountsItsTerritories()
    {
        WholeBattleWindow* window = OpenOn(2, {1, 1}, 1);
        QVERIFY(window);
        QVERIFY(window->ShownAnswer()->chain);
        auto* table = Find<QTableView>(window, "tblEnds");
        int row = 0;
        while (row < table->model()->rowCount() &&
               table->model()->index(row, 1).data().toString() != QStringLiteral("1"))
            ++row;
        QVERIFY(row < table->model()->rowCount());
        ClickRow(window, row);
        QCOMPARE(Find<QLabel>(window, "lblLuck")->text(),
                 QStringLiteral("Territories taken: 2 of 2; armies left: attacker 1, defender 0. 100.00 % of attacks "
                                "go this badly or worse. 17.36 % of attacks go this well or better."));
    }
};

QTEST_MAIN(WholeBattleLuckTest)
#include "whole_battle_luck_test.moc"
