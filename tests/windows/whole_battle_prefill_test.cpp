// The whole-battle window opened from the command line (--window): with a question it answers
// what the same words answer on the command line, whatever the window kept; bare, it opens
// what it kept.

#include <QComboBox>
#include <QGroupBox>

#include "parsed_command_line.h"
#include "whole_battle_test_support.h"
#include "whole_battle_window.h"
#include "window_prefill.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

WholeBattlePrefill PrefillOf(const QStringList& arguments)
{
    const cli::ParsedCommandLine parsed = cli::ParseCommandLine(QStringList{"velmoran"} + arguments);
    if (parsed.action != cli::ParsedCommandLine::Action::Window)
        qWarning("not read as --window: %s", qPrintable(parsed.text));
    return PrefillFrom(parsed.request);
}

}  // namespace

class WholeBattlePrefillTest : public QObject {
    Q_OBJECT

    WindowSettingsFiles settings_;

    // Leaves the window's kept settings with rules that differ from the command line's defaults.
    void KeepOtherRules()
    {
        WholeBattleWindow* window = OpenWholeBattle();
        QVERIFY(window);
        Choose(window, "cboTies", int(mMain::TieRule::Defender));
        Find<QLineEdit>(window, "txtStopAt")->setText("2");
        Find<QGroupBox>(window, "grpRules")->setChecked(true);
        Find<QLineEdit>(window, "txtAttackerFaces")->setText("8");
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        CloseWholeBattleWindows();
    }

private slots:
    void initTestCase() { QVERIFY(settings_.isValid()); }
    void init() { settings_.Next(); }
    void cleanup() { CloseWholeBattleWindows(); }

    // 10 against 8, 3 dice against 2, ties to nobody, the defender's best play: the chance of a
    // recursion of the battle's states apart from the program (as in the play test).
    void aQuestionTakesTheCommandLinesDefaults()
    {
        KeepOtherRules();
        WholeBattleWindow* window =
            OpenWholeBattle(PrefillOf({"-a", "3", "-d", "2", "-A", "10", "-D", "8", "--defender-choice", "best", "--window"}));
        QVERIFY(window);
        QCOMPARE(Chosen(window, "cboTies"), int(mMain::TieRule::Nobody));
        QCOMPARE(Text(window, "txtStopAt"), QString("0"));
        QVERIFY(!Find<QGroupBox>(window, "grpRules")->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        const mMain::ChainSettings& asked = window->ShownAnswer()->question.chain;
        QCOMPARE(asked.dice.ties, mMain::TieRule::Nobody);
        QCOMPARE(asked.dice.attackerFaces, 6);
        QCOMPARE(asked.stopAt, 0);
        QVERIFY(std::abs(window->ShownAnswer()->battle->odds.attackerWins - 0.899105208743546) < 1e-12);
        QVERIFY2(Text(window, "lblWin").contains("89.91 %"), qPrintable(Text(window, "lblWin")));
    }

    void aRuleAloneIsAQuestionToo()
    {
        KeepOtherRules();
        WholeBattleWindow* window = OpenWholeBattle(PrefillOf({"--defender-choice", "best", "--window"}));
        QVERIFY(window);
        QCOMPARE(Chosen(window, "cboTies"), int(mMain::TieRule::Nobody));
        QCOMPARE(Chosen(window, "cboDefenderChoice"), int(mMain::DefenderChoice::Best));
        QCOMPARE(Text(window, "txtStopAt"), QString("0"));
    }

    void aBareWindowOpensWhatWasKept()
    {
        KeepOtherRules();
        WholeBattleWindow* window = OpenWholeBattle(PrefillOf({"--window"}));
        QVERIFY(window);
        QCOMPARE(Chosen(window, "cboTies"), int(mMain::TieRule::Defender));
        QCOMPARE(Text(window, "txtStopAt"), QString("2"));
        QVERIFY(Find<QGroupBox>(window, "grpRules")->isChecked());
        QCOMPARE(Text(window, "txtAttackerFaces"), QString("8"));
    }
};

QTEST_MAIN(WholeBattlePrefillTest)
#include "whole_battle_prefill_test.moc"
