#pragma once

#include <optional>
#include <variant>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QString>

#include "battle_answers.h"
#include "run_settings.h"

namespace velmoran {

// The window's inputs as typed.
struct BattleInputText {
    QString attackerArmies, defenderArmies, attackerDice, defenderDice, stopAt, leave, goal;
    mMain::TieRule ties = mMain::TieRule::Defender;
    mMain::DefenderChoice defenderChoice = mMain::DefenderChoice::Most;
    bool goalWanted = false;
    // The house rules apply only while their group is ticked; unticked, the dice are six-sided
    // without a bonus.
    bool rules = false;
    QString attackerFaces = QStringLiteral("6"), defenderFaces = QStringLiteral("6");
    mMain::DieBonus attackerBonus = mMain::DieBonus::None, defenderBonus = mMain::DieBonus::None;
    // The window's language: where it writes "0,8", a goal may be typed so too.
    QLocale locale = QLocale::c();
};

// An input that stops a question from being asked, and what is wrong with it, in one line.
struct InputProblem {
    enum class Field { AttackerArmies, DefenderArmies, AttackerDice, DefenderDice, StopAt, Leave, Goal, AttackerFaces, DefenderFaces };
    Field field;
    QString message;
};
using InputProblems = QList<InputProblem>;

// Reads the inputs through the command line's own readers (number_text.h, ReadChain), so that
// the window accepts exactly the texts that --window's options accept: whole numbers in plain
// digits, a chain with commas, a goal as 0.8 or 80% (and, in a language that writes decimals
// with a comma, as 0,8). Every input not accepted is listed.
class BattleInputs {
    Q_DECLARE_TR_FUNCTIONS(velmoran::BattleInputs)

public:
    static std::variant<BattleQuestion, InputProblems> Read(const BattleInputText& text);

    // What each input accepts, for its tool tip.
    static QString AttackerArmiesAccepts();
    static QString DefenderArmiesAccepts();
    static QString DiceAccepts();
    static QString StopAtAccepts();
    static QString LeaveAccepts();
    static QString GoalAccepts();
    static QString FacesAccepts();
    static QString BonusAccepts();

    // The chain as read, for a line under the inputs: "2 territories: 1 and 500".
    static QString ChainAsRead(const std::vector<std::int32_t>& territories, const QLocale& locale);
};

}  // namespace velmoran
