// The whole-battle window's play of the dice: whom ties go to, how many dice the defender
// throws, and the defender's card that best play shows, saves and keeps within its limits.

#include <algorithm>
#include <cmath>

#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include "battle_odds.h"
#include "chain_odds.h"
#include "card_view.h"
#include "chart_style.h"
#include "defender_card.h"
#include "elided_label.h"
#include "simulated_battles.h"
#include "whole_battle_window.h"
#include "whole_battle_test_support.h"
#include "window_test_support.h"

using namespace velmoran;
using namespace velmoran::test;

namespace {

using mMain::DefenderChoice;
using mMain::TieRule;

// Settled on the dice's play chosen last.
bool SettledOn(WholeBattleWindow* window, TieRule ties, DefenderChoice choice)
{
    // Settled alone could hold for an earlier answer still on show; also comparing the question's
    // ties and defender's choice waits for the play the test chose.
    if (!Settled(window))
        return false;
    const mMain::RunSettings& dice = window->ShownAnswer()->question.chain.dice;
    return dice.ties == ties && dice.defenderChoice == choice;
}

// The card's tab exists either way; what the tests check is whether it is visible.
bool CardTabShown(WholeBattleWindow* window)
{
    auto* tabs = Find<QTabWidget>(window, "tabResults");
    return tabs->isTabVisible(tabs->indexOf(Find<QWidget>(window, "card")));
}

}  // namespace

class WholeBattlePlayTest : public QObject {
    Q_OBJECT

    // The window on a battle of the given armies, 3 dice against 2.
    WholeBattleWindow* OpenOn(std::int32_t attacker, std::int32_t defender, TieRule ties, DefenderChoice choice)
    {
        WholeBattlePrefill prefill;
        prefill.attackerArmies = attacker;
        prefill.defenderArmies = std::vector<std::int32_t>{defender};
        WholeBattleWindow* window = OpenWholeBattle(prefill);
        if (!window)
            return nullptr;
        // The two rules are chosen after the window opens, so the window works the battle out
        // again with them.
        Choose(window, "cboTies", int(ties));
        Choose(window, "cboDefenderChoice", int(choice));
        return window;
    }

    WindowSettingsFiles settings_;

private slots:
    void init() { settings_.Next(); }

    void cleanup()
    {
        CloseWholeBattleWindows();
    }

    // The attacker's chance, 10 against 8, 3 dice against 2, as worked out by a recursion of the
    // battle's states apart from the program.
    void eachPlayGivesItsChance_data()
    {
        // Ties and choice are stored as int and cast back to their enums in the test.
        QTest::addColumn<int>("ties");
        QTest::addColumn<int>("choice");
        QTest::addColumn<double>("chance");
        QTest::newRow("ties to the defender, most dice") << int(TieRule::Defender) << int(DefenderChoice::Most)
                                                         << 0.7239699784664874;
        QTest::newRow("ties to the defender, best play") << int(TieRule::Defender) << int(DefenderChoice::Best)
                                                         << 0.635376798548798;
        QTest::newRow("ties to the attacker, most dice") << int(TieRule::Attacker) << int(DefenderChoice::Most)
                                                         << 0.9850633074371303;
        QTest::newRow("ties to nobody, most dice") << int(TieRule::Nobody) << int(DefenderChoice::Most)
                                                   << 0.942587946525605;
        QTest::newRow("ties to nobody, best play") << int(TieRule::Nobody) << int(DefenderChoice::Best)
                                                   << 0.899105208743546;
    }

    void eachPlayGivesItsChance()
    {
        QFETCH(int, ties);
        QFETCH(int, choice);
        QFETCH(double, chance);
        WholeBattleWindow* window = OpenOn(10, 8, TieRule(ties), DefenderChoice(choice));
        QVERIFY(window);
        // Waits for the answer to the chosen play, not just any settled answer.
        QTRY_VERIFY_WITH_TIMEOUT(SettledOn(window, TieRule(ties), DefenderChoice(choice)), kAnswerWait);
        const double shown = window->ShownAnswer()->battle->odds.attackerWins;
        // Compared to 1e-12; on failure the shown chance is printed with 17 significant digits.
        QVERIFY2(std::abs(shown - chance) < 1e-12, qPrintable(QString::number(shown, 'g', 17)));
        QLocale locale = window->locale();
        // The label uses the window's locale and two decimals, so 0.7239699784664874 should appear
        // as 72.40 followed by " %".
        QVERIFY2(Text(window, "lblWin").contains(locale.toString(100 * chance, 'f', 2) + QStringLiteral(" %")),
                 qPrintable(Text(window, "lblWin")));

        // The copied text names the play; the card's tab is there only for best play.
        QGuiApplication::clipboard()->clear();
        Click(window, "cmdCopy");
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.contains("The defender throws its best number of dice"), choice == int(DefenderChoice::Best));
        QCOMPARE(CardTabShown(window), choice == int(DefenderChoice::Best));
        // Whom a tie costs: with ties to the defender the attacker loses on a tie, and with ties
        // to the attacker the defender loses.
        const QString tie = TieRule(ties) == TieRule::Nobody    ? "a tie costs nobody"
                            : TieRule(ties) == TieRule::Defender ? "a tie costs the attacker"
                                                                 : "a tie costs the defender";
        QVERIFY2(copied.contains(tie), qPrintable(copied));
    }

    void theCardIsTheCoresAndSavesOnAPage()
    {
        WholeBattleWindow* window = OpenOn(10, 8, TieRule::Defender, DefenderChoice::Best);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(SettledOn(window, TieRule::Defender, DefenderChoice::Best), kAnswerWait);
        QVERIFY(CardTabShown(window));
        auto* tabs = Find<QTabWidget>(window, "tabResults");
        auto* view = Find<CardView>(window, "card");
        tabs->setCurrentWidget(view);

        // The same battle as the window's (10 against 8, 3 dice against 2, ties to the defender)
        // is set up apart from it, and its card is worked out with CardOf for comparison.
        mMain::ChainSettings settings;
        settings.dice = {3, 2, TieRule::Defender};
        settings.attackerArmies = 10;
        settings.defenderArmies = {8};
        const mMain::DefenderCard card = mMain::CardOf(settings);
        // The card follows the figures, worked out after them.
        QTRY_VERIFY_WITH_TIMEOUT(view->Card().has_value(), kAnswerWait);
        QVERIFY(!window->CardWorking());
        const mMain::DefenderCard& shown = view->Card()->card;
        QCOMPARE(shown.rows.size(), card.rows.size());
        // One row per defender count from 8 down to 2: 8 − 2 + 1 = 7.
        QCOMPARE(shown.rows.size(), std::size_t(7));  // 8 defenders down to 2
        for (std::size_t row = 0; row < card.rows.size(); ++row) {
            QCOMPARE(shown.rows[row].defender, card.rows[row].defender);
            QCOMPARE(shown.rows[row].cells.size(), card.rows[row].cells.size());
            for (std::size_t cell = 0; cell < card.rows[row].cells.size(); ++cell)
                QCOMPARE(shown.rows[row].cells[cell].bestDice, card.rows[row].cells[cell].bestDice);
        }

        // Each coloured cell writes how much its best dice take off the attacker's chance: the
        // chance against the most dice less that against the best, in percentage points.
        QCOMPARE(view->ShownRows().size(), card.rows.size());
        int written = 0;
        for (std::size_t row = 0; row < card.rows.size(); ++row) {
            const mMain::CardRow& cardRow = card.rows[row];
            for (std::size_t c = 0; c < cardRow.cells.size(); ++c) {
                const mMain::CardCell& cell = cardRow.cells[c];
                const QString text = view->CellText(row, int(c));
                // Where the best number of dice is the most dice, best play gains nothing and the
                // cell stays blank.
                if (cell.bestDice >= cardRow.mostDice) {
                    QVERIFY(text.isEmpty());
                    continue;
                }
                // Chances are indexed by the number of dice less one: with mostDice 2 and bestDice
                // 1 it is chances[1] − chances[0], so 0.620 − 0.585 gives 3.5 points.
                const double points = 100 * (cell.chances[std::size_t(cardRow.mostDice - 1)] -
                                              cell.chances[std::size_t(cell.bestDice - 1)]);
                QVERIFY2(points > 0.05, qPrintable(QString::number(points)));
                // One decimal below 9.95 and none from there on, since 9.95 would otherwise round
                // to a three-figure "10.0"; 12.3 points is written "12".
                QCOMPARE(text, QLocale().toString(points, 'f', points >= 9.95 ? 0 : 1));
                ++written;
            }
        }
        QVERIFY(written >= 6);  // the published six patterns at 8 defenders alone
        // Written at the window's size of text: a row as tall as a line of it.
        QVERIFY(view->RowHeight() >= view->fontMetrics().height());

        // Painted: the cells where one die does better have their colour on the screen.
        const QImage painted = view->grab().toImage();
        int oneDie = 0;
        // Every second pixel in both directions is looked at, and only pixels of exactly
        // kCardOneDie are counted.
        for (int y = 0; y < painted.height(); y += 2)
            for (int x = 0; x < painted.width(); x += 2)
                oneDie += painted.pixelColor(x, y) == plots::kCardOneDie;
        QVERIFY2(oneDie > 20, qPrintable(QString::number(oneDie)));

        // Save Picture with the card on show writes the card, on an A4 page as PDF.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString png = folder.filePath("card.png");
        QCOMPARE(window->SavePictureTo(png), std::nullopt);
        const QImage read(png);
        // The PNG has the card's own canvas size, not the chart's.
        QCOMPARE(read.size(), plots::CardCanvas(*view->Card()).toSize());
        const QString pdf = folder.filePath("card.pdf");
        QCOMPARE(window->SavePictureTo(pdf), std::nullopt);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // The PDF's MediaBox gives the page's width and height in points.
        const QRegularExpressionMatch box =
            QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(QString::fromLatin1(bytes));
        QVERIFY(box.hasMatch());
        // 72 points to the inch over 25.4 mm to the inch gives points per millimetre, so 297 mm is
        // about 841.9 points; comparing long and short sides accepts either orientation.
        const double points = 72 / 25.4;  // A4, 297 × 210 mm, in either direction
        const double longSide = std::max(box.captured(1).toDouble(), box.captured(2).toDouble());
        const double shortSide = std::min(box.captured(1).toDouble(), box.captured(2).toDouble());
        QVERIFY2(std::abs(longSide - 297 * points) < 1 && std::abs(shortSide - 210 * points) < 1,
                 qPrintable(box.captured(0)));

        // The picture's tab saves the picture again.
        tabs->setCurrentIndex(0);
        const QString battle = folder.filePath("battle.png");
        QCOMPARE(window->SavePictureTo(battle), std::nullopt);
        // With tab 0 forward the save writes the battle chart at its fixed canvas size again.
        QCOMPARE(QImage(battle).size(), QSize(int(plots::kCanvasWidth), int(plots::kCanvasHeight)));
    }

    // Under best play the goal's search tries up to 10000 armies: an unreachable goal says so,
    // with the chance at that count.
    void anUnreachableGoalNamesBestPlaysLimit()
    {
        // 10 against 20 under best play, with no ties, is far from a 99 % goal.
        WholeBattleWindow* window = OpenOn(10, 20, TieRule::Nobody, DefenderChoice::Best);
        QVERIFY(window);
        TypeInto(Find<QLineEdit>(window, "txtStopAt"), "9990");
        Find<QCheckBox>(window, "chkGoal")->setChecked(true);
        TypeInto(Find<QLineEdit>(window, "txtGoal"), "99%");
        // Retried until the settled answer carries a goal result.
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window) && window->ShownAnswer()->goal, kAnswerWait);
        // Written as the window writes counts, without group separators.
        QCOMPARE(Text(window, "lblGoalArmies"), QString("more than 10000"));
        // The attacker's chance at the limit of 10000 armies is worked out directly, under the
        // same play, stop and defenders.
        mMain::ChainSettings most;
        most.dice = {3, 2, TieRule::Nobody};
        most.dice.defenderChoice = DefenderChoice::Best;
        most.attackerArmies = 10000;
        most.defenderArmies = {20};
        most.stopAt = 9990;
        const double chance = mMain::ExactChainOdds(most)->odds.attackerWins;
        // Even 10000 armies stay under 99 %, which is why the label reads "more than 10000" and
        // the chance shown is the one at that count.
        QVERIFY(chance < 0.99);
        QCOMPARE(Text(window, "lblGoalChance"), QLocale().toString(100 * chance, 'f', 2) + QStringLiteral(" %"));
    }

    void aDefenderOfOneDieHasNoCard()
    {
        WholeBattlePrefill prefill;
        prefill.defenderDice = 1;
        // One die for the defender, with best play asked for.
        prefill.defenderChoice = DefenderChoice::Best;
        WholeBattleWindow* window = OpenWholeBattle(prefill);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(Settled(window), kAnswerWait);
        QVERIFY(CardTabShown(window));
        auto* view = Find<CardView>(window, "card");
        // The card's tab is visible but carries a message instead of a card.
        QVERIFY(!view->Card());
        QVERIFY2(view->Message().contains("one die"), qPrintable(view->Message()));
        // With one die there is nothing to choose: the figures are those of the most dice.
        const auto most = mMain::ExactWholeBattle({{3, 1, TieRule::Defender}, 10, 8, 0});
        // Compared to 1e-12, printed with 17 significant digits on failure.
        QVERIFY2(std::abs(window->ShownAnswer()->battle->odds.attackerWins - most->odds.attackerWins) < 1e-12,
                 qPrintable(QString::number(window->ShownAnswer()->battle->odds.attackerWins, 'g', 17)));
    }

    void bestPlayBeyondItsLimitsIsMarked_data()
    {
        // Each row gives a field, what is typed into it, and the exact problem line expected.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("problem");
        QTest::newRow("attacker armies") << QByteArray("txtAttackerArmies") << "10001"
                                         << "Attacker's armies: the defender's best play is worked out for at most 10000.";
        QTest::newRow("defender armies in all")
            << QByteArray("txtDefenderArmies") << "6000, 4001"
            << "Defender's armies: the defender's best play is worked out for at most 10000 in all.";
        QTest::newRow("defender dice") << QByteArray("txtDefenderDice") << "11"
                                       << "Defender's dice: with its best play the defender throws at most 10.";
    }

    void bestPlayBeyondItsLimitsIsMarked()
    {
        QFETCH(QByteArray, field);
        QFETCH(QString, typed);
        QFETCH(QString, problem);
        WholeBattleWindow* window = OpenOn(10, 8, TieRule::Defender, DefenderChoice::Best);
        QVERIFY(window);
        TypeInto(Find<QLineEdit>(window, field.constData()), typed);
        // A value past best play's limits is named in lblProblem, the field is marked, and the
        // shown answer is stale.
        QCOMPARE(Find<ElidedLabel>(window, "lblProblem")->Line(), problem);
        QVERIFY(Find<QLineEdit>(window, field.constData())->property("marked").toBool());
        QVERIFY(window->Stale());
        // The same battle with the most dice is answered.
        Choose(window, "cboDefenderChoice", int(DefenderChoice::Most));
        QVERIFY(!Find<QLineEdit>(window, field.constData())->property("marked").toBool());
        QVERIFY(!CardTabShown(window));
    }

    void simulatedBestPlayLiesByItsExactChance_data()
    {
        QTest::addColumn<QString>("defenders");
        // One defender army gives a battle and two give a chain; the answer then has battle or
        // chain set, as read below.
        QTest::newRow("a battle") << "5";
        QTest::newRow("a chain") << "3, 2";
    }

    void simulatedBestPlayLiesByItsExactChance()
    {
        QFETCH(QString, defenders);
        WholeBattleWindow* window = OpenOn(6, 5, TieRule::Nobody, DefenderChoice::Best);
        QVERIFY(window);
        TypeInto(Find<QLineEdit>(window, "txtDefenderArmies"), defenders);
        QTRY_VERIFY_WITH_TIMEOUT(SettledOn(window, TieRule::Nobody, DefenderChoice::Best), kAnswerWait);
        const ExactAnswer& answer = *window->ShownAnswer();
        // Whichever of battle or chain the answer has gives the exact chance.
        const double exact = answer.battle ? answer.battle->odds.attackerWins : answer.chain->odds.attackerWins;
        // Best play tells: the attacker does worse than against the most dice.
        mMain::ChainSettings most = answer.question.chain;
        most.dice.defenderChoice = DefenderChoice::Most;
        // Best play must be at least one point below the most dice, so the check below compares
        // against the chance of the right play.
        QVERIFY(exact < mMain::ExactChainOdds(most)->odds.attackerWins - 0.01);
        auto* simulation = window->findChild<SimulatedBattles*>();
        // Progress carries the tallies as its first argument and, as read here, a finished flag as
        // its second.
        QSignalSpy tallies(simulation, &SimulatedBattles::Progress);
        Click(window, "cmdSimulate");
        QTRY_VERIFY2_WITH_TIMEOUT(!tallies.isEmpty() && tallies.last().at(1).toBool(),
                                  qPrintable(Find<ElidedLabel>(window, "lblStatus")->Line()), 4 * kAnswerWait);
        const auto last = tallies.last().at(0).value<std::shared_ptr<const SimulatedTallies>>();
        // Done equal to limit: every planned battle was run.
        QCOMPARE(last->Done(), last->limit);
        // Wins are the attacker's wins for a battle, or the last entry of conquered for a chain.
        const double wins = last->battle ? double(last->battle->attackerWins) : double(last->chain->conquered.back());
        const double share = wins / double(last->Done());
        // Standard error of a share: for an exact chance of 0.6 and 10000 battles, √(0.24 / 10000)
        // ≈ 0.0049, so the share must fall within about ±0.0245.
        const double error = std::sqrt(exact * (1 - exact) / double(last->Done()));
        QVERIFY2(std::abs(share - exact) < 5 * error,
                 qPrintable(QString("%1 against %2 (standard error %3)").arg(share).arg(exact).arg(error)));
    }
};

// QTEST_MAIN makes main, with the application object, and runs every private slot; each _data slot
// feeds its rows to the test of the same name.
QTEST_MAIN(WholeBattlePlayTest)
#include "whole_battle_play_test.moc"
