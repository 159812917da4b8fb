// The whole-battle window's house rules: folded away at first, opened by a prefill that gives
// any, and fed into the exact figures, the copied text and the picture.

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QTemporaryDir>

#include "battle_odds.h"
#include "elided_label.h"
#include "picture_view.h"
#include "whole_battle_window.h"
#include "whole_battle_test_support.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

}  // namespace

// Drives the whole-battle window's house-rules group through keys, clicks and prefills, and checks
// what the window asks and shows against mMain::ExactWholeBattle worked out here with the same
// dice. Each test opens a window with OpenWholeBattle, waits with Settled until no answer is still
// being worked out, then reads ShownAnswer's question and battle. init gives each test a settings
// file of its own, so a group left ticked in one test cannot open it in the next. After each
// change a test waits up to kAnswerWait, because the answer comes some time after the input.
class WholeBattleRulesWindowTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;

private slots:
    // Each test starts from the window's defaults: what an earlier one kept stays out.
    void init() { settings_.Next(); }

    void cleanup()
    {
        // Closes and deletes every whole-battle window, so a later test never finds one left from
        // an earlier test.
        CloseWholeBattleWindows();
    }

    void theRulesAreFoldedAwayAtFirst()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        auto* group = Find<QGroupBox>(window, "grpRules");
        QVERIFY(!group->isChecked());
        QVERIFY(!Find<QLineEdit>(window, "txtAttackerFaces")->isVisible());
        QVERIFY(!Find<QComboBox>(window, "cboDefenderBonus")->isVisible());
        // Its access key unfolds it.
        QTest::keyClick(window->focusWidget(), Qt::Key_U, Qt::AltModifier);
        // The Alt+U press may take effect only through later events, so the check waits for the
        // group to be ticked.
        QTRY_VERIFY(group->isChecked());
        QVERIFY(Find<QLineEdit>(window, "txtAttackerFaces")->isVisible());
        QVERIFY(!Find<QComboBox>(window, "cboDefenderBonus")->toolTip().isEmpty());
    }

    void theRulesGiveTheCoresFigures()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        TypeInto(Find<QLineEdit>(window, "txtAttackerArmies"), "5");
        TypeInto(Find<QLineEdit>(window, "txtDefenderArmies"), "5");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const double plain = window->ShownAnswer()->battle->odds.attackerWins;

        // The click at (12, 8) lands on the group's title, which toggles a checkable group box.
        QTest::mouseClick(Find<QGroupBox>(window, "grpRules"), Qt::LeftButton, {}, QPoint(12, 8));
        QTRY_VERIFY(Find<QComboBox>(window, "cboDefenderBonus")->isVisible());
        auto* bonus = Find<QComboBox>(window, "cboDefenderBonus");
        bonus->setFocus();
        QTest::keyClick(bonus, Qt::Key_Down);  // highest die +1
        // Settled alone is not enough: the answer from before the key is already settled, so the
        // wait also asks for the High bonus in the question.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.dice.defenderBonus ==
                                                         mMain::DieBonus::High,
                                 kAnswerWait);

        // These are the same dice the window asks with: 3 against 2, ties to the defender, and 5
        // armies on each side.
        mMain::RunSettings dice{3, 2, mMain::TieRule::Defender};
        dice.defenderBonus = mMain::DieBonus::High;
        const auto exact = mMain::ExactWholeBattle({dice, 5, 5, 0});
        QVERIFY(exact);
        const mMain::ExactBattle& shown = *window->ShownAnswer()->battle;
        QCOMPARE(shown.odds.attackerWins, exact->odds.attackerWins);
        QCOMPARE(shown.odds.throws, exact->odds.throws);
        // A +1 on the defender's highest die must lower the attacker's chance below the plain
        // figure, so this also shows that the bonus was used.
        QVERIFY(exact->odds.attackerWins < plain);

        // dice still carries the High bonus, so the eight-faced figure is for both rules together.
        TypeInto(Find<QLineEdit>(window, "txtAttackerFaces"), "8");
        dice.attackerFaces = 8;
        const auto eight = mMain::ExactWholeBattle({dice, 5, 5, 0});
        // The earlier answer has a different chance, so reaching the eight-faced figure shows the
        // new answer has come.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->battle->odds.attackerWins ==
                                                         eight->odds.attackerWins,
                                 kAnswerWait);

        // The copied text and the picture's subtitle say which dice were thrown.
        QGuiApplication::clipboard()->clear();
        Find<QWidget>(window, "cmdSimulate")->setFocus();  // an input's Ctrl+C copies its own text
        QTest::keyClick(window->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        // The text names both sides' faces, including the defender's unchanged d6, and names the
        // bonus.
        QVERIFY2(copied.contains("Rules: attacker d8; defender d6, +1 on the highest."), qPrintable(copied));
        // The picture is an optional variant, and the whole-battle kind must carry the same dice
        // as the figures.
        const auto& picture = window->findChild<PictureView*>()->Picture();
        QVERIFY(picture.has_value());
        const auto* battle = std::get_if<plots::WholeBattle>(&*picture);
        QVERIFY(battle);
        QCOMPARE(battle->dice.attackerFaces, 8);
        QCOMPARE(battle->dice.defenderBonus, mMain::DieBonus::High);
    }

    void aRuleNotAcceptedIsMarked()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        Find<QGroupBox>(window, "grpRules")->setChecked(true);
        // A value of 101 is one above the accepted 100. The problem line names the field and the
        // limit, and the field gets the "marked" property.
        TypeInto(Find<QLineEdit>(window, "txtDefenderFaces"), "101");
        QCOMPARE(Find<ElidedLabel>(window, "lblProblem")->Line(), QString("Faces of the defender's dice: 101 is above 100."));
        QVERIFY(Find<QLineEdit>(window, "txtDefenderFaces")->property("marked").toBool());
    }

    void untickedRulesAreThePlainDice()
    {
        WholeBattlePrefill prefill;
        prefill.attackerArmies = 5;
        prefill.defenderArmies = std::vector<std::int32_t>{5};
        prefill.attackerFaces = 8;
        prefill.defenderBonus = mMain::DieBonus::High;
        WholeBattleWindow* window = OpenWholeBattle(prefill);
        QVERIFY(window);
        auto* group = Find<QGroupBox>(window, "grpRules");
        // A prefill that gives any rule opens the group without a click.
        QVERIFY(group->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        mMain::RunSettings dice{3, 2, mMain::TieRule::Defender};
        dice.attackerFaces = 8;
        dice.defenderBonus = mMain::DieBonus::High;
        // The whole RunSettings is compared, so no field other than these two may differ from the
        // defaults.
        QCOMPARE(window->ShownAnswer()->question.chain.dice, dice);

        // Unticked: six-sided dice without a bonus, in the figures and the copied text.
        QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(12, 8));
        QVERIFY(!group->isChecked());
        // PlainDice on the question shows that unticking drops the rules from what is asked, while
        // the fields keep them (see below).
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.dice.PlainDice(), kAnswerWait);
        const auto plain = mMain::ExactWholeBattle({{3, 2, mMain::TieRule::Defender}, 5, 5, 0});
        QCOMPARE(window->ShownAnswer()->battle->odds.attackerWins, plain->odds.attackerWins);
        QGuiApplication::clipboard()->clear();
        Click(window, "cmdCopy");
        QVERIFY(!QGuiApplication::clipboard()->text().contains("Rules:"));
        // Folded, the group is its title alone: no empty bar under it.
        QVERIFY(!Find<QWidget>(window, "rulesContents")->isVisible());
        // A folded group's height is at most two lines of its font, for example at most 32 px with
        // a 16 px line.
        QVERIFY2(group->height() <= 2 * group->fontMetrics().height(), qPrintable(QString::number(group->height())));

        // Ticked again, the rules come back as they were set.
        QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(12, 8));
        // The question must again equal dice, with 8 faces and the High bonus, and not the plain
        // dice.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->question.chain.dice == dice, kAnswerWait);
        QCOMPARE(Text(window, "txtAttackerFaces"), QString("8"));
    }

    void aPrefillWithRulesOpensTheGroup()
    {
        WholeBattlePrefill prefill;
        prefill.attackerFaces = 10;
        prefill.defenderBonus = mMain::DieBonus::All;
        WholeBattleWindow* window = OpenWholeBattle(prefill);
        QVERIFY(window);
        QVERIFY(Find<QGroupBox>(window, "grpRules")->isChecked());
        QCOMPARE(Text(window, "txtAttackerFaces"), QString("10"));
        // A prefill sets only what it gives: the defender keeps 6 faces and the attacker keeps no
        // bonus.
        QCOMPARE(Text(window, "txtDefenderFaces"), QString("6"));
        QCOMPARE(Find<QComboBox>(window, "cboDefenderBonus")->currentData().toInt(), int(mMain::DieBonus::All));
        QCOMPARE(Find<QComboBox>(window, "cboAttackerBonus")->currentData().toInt(), int(mMain::DieBonus::None));
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const mMain::RunSettings& dice = window->ShownAnswer()->question.chain.dice;
        QCOMPARE(dice.attackerFaces, 10);
        QCOMPARE(dice.defenderBonus, mMain::DieBonus::All);
    }
};

QTEST_MAIN(WholeBattleRulesWindowTest)
#include "whole_battle_rules_window_test.moc"
