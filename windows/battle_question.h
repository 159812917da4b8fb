#pragma once

#include <optional>
#include <variant>

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include "chain_settings.h"
#include "run_settings.h"

namespace velmoran {

// What the whole-battle window asks of the core: a battle (a chain of one territory) or a
// chain, and maybe the armies a goal needs.
struct BattleQuestion {
    mMain::ChainSettings chain;
    std::optional<double> goal;  // a share above 0 and below 1

    bool IsChain() const { return chain.defenderArmies.size() > 1; }
    bool operator==(const BattleQuestion& other) const
    {
        return SameChain(chain, other.chain) && goal == other.goal;
    }
    static bool SameChain(const mMain::ChainSettings& a, const mMain::ChainSettings& b)
    {
        return a.dice.lngAttackerDice == b.dice.lngAttackerDice && a.dice.lngDefenderDice == b.dice.lngDefenderDice &&
               a.dice.ties == b.dice.ties && a.dice.attackerFaces == b.dice.attackerFaces &&
               a.dice.defenderFaces == b.dice.defenderFaces && a.dice.attackerBonus == b.dice.attackerBonus &&
               a.dice.defenderBonus == b.dice.defenderBonus && a.attackerArmies == b.attackerArmies &&
               a.defenderArmies == b.defenderArmies && a.leave == b.leave && a.stopAt == b.stopAt;
    }
};

// The window's inputs as typed.
struct BattleInputText {
    QString attackerArmies, defenderArmies, attackerDice, defenderDice, stopAt, leave, goalPercent;
    bool advantage = true;
    bool goal = false;
    // The house rules, whose defaults are six-sided dice without a bonus.
    QString attackerFaces = QStringLiteral("6"), defenderFaces = QStringLiteral("6");
    mMain::DieBonus attackerBonus = mMain::DieBonus::None, defenderBonus = mMain::DieBonus::None;
};

// The input that stops a question from being asked, and what it accepts, in one line.
struct InputProblem {
    enum class Field { AttackerArmies, DefenderArmies, AttackerDice, DefenderDice, StopAt, Leave, Goal, AttackerFaces, DefenderFaces };
    Field field;
    QString message;
};

// Reads the inputs as the command line reads its options: counts as whole numbers in the
// locale's notation, the chain through mMain::ReadChain.
class BattleInputs {
    Q_DECLARE_TR_FUNCTIONS(velmoran::BattleInputs)

public:
    static std::variant<BattleQuestion, InputProblem> Read(const BattleInputText& text, const QLocale& locale);

    // What each input accepts, for its tool tip and for the line that says what is wrong.
    static QString AttackerArmiesAccepts();
    static QString DefenderArmiesAccepts();
    static QString DiceAccepts();
    static QString StopAtAccepts();
    static QString LeaveAccepts();
    static QString GoalAccepts();
    static QString FacesAccepts();
    static QString BonusAccepts();
};

}  // namespace velmoran
