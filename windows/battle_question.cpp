#include "battle_question.h"

#include <cmath>

#include "run_settings.h"
#include "whole_battle_settings.h"

namespace velmoran {

namespace {

// A whole number from low to high, in the locale's notation or plain digits; nothing otherwise.
std::optional<std::int32_t> Count(const QString& text, const QLocale& locale, std::int32_t low, std::int32_t high)
{
    bool ok = false;
    double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !(value >= low && value <= high) || value != std::floor(value))
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

QString BattleInputs::AttackerArmiesAccepts()
{
    return tr("The attacker's armies: a whole number from 1 to %1").arg(mMain::kMaxArmies);
}
QString BattleInputs::DefenderArmiesAccepts()
{
    return tr("The defender's armies: a whole number from 1 to %1, or a chain of territories such as 5, 3, 2 "
              "(at most %2 territories and %3 armies in all)")
        .arg(mMain::kMaxArmies)
        .arg(mMain::kMaxTerritories)
        .arg(mMain::kMaxChainDefenders);
}
QString BattleInputs::DiceAccepts()
{
    return tr("The most dice a side throws at once: a whole number from 1 to %1").arg(mMain::kMaxDice);
}
QString BattleInputs::StopAtAccepts()
{
    return tr("Stop at: the attacker stops with this many armies or fewer, a whole number from 0 to one "
              "below its armies");
}
QString BattleInputs::LeaveAccepts()
{
    return tr("Armies left in each territory taken: a whole number from 1 to %1").arg(mMain::kMaxArmies);
}
QString BattleInputs::GoalAccepts()
{
    return tr("The goal: the chance to take everything, in percent, above 0 and below 100");
}

QString BattleInputs::FacesAccepts()
{
    return tr("The faces of a side's dice, each showing 1 to this: a whole number from %1 to %2")
        .arg(mMain::kMinFaces)
        .arg(mMain::kMaxFaces);
}
QString BattleInputs::BonusAccepts()
{
    return tr("What a side's dice gain in the comparisons: nothing, +1 on its highest die or +1 on every die");
}

std::variant<BattleQuestion, InputProblem> BattleInputs::Read(const BattleInputText& text, const QLocale& locale)
{
    using Field = InputProblem::Field;
    BattleQuestion question;
    mMain::ChainSettings& chain = question.chain;

    const auto attackerDice = Count(text.attackerDice, locale, 1, mMain::kMaxDice);
    if (!attackerDice)
        return InputProblem{Field::AttackerDice, DiceAccepts()};
    const auto defenderDice = Count(text.defenderDice, locale, 1, mMain::kMaxDice);
    if (!defenderDice)
        return InputProblem{Field::DefenderDice, DiceAccepts()};
    chain.dice = {*attackerDice, *defenderDice, text.advantage ? mMain::TieRule::Defender : mMain::TieRule::Nobody};
    const auto attackerFaces = Count(text.attackerFaces, locale, mMain::kMinFaces, mMain::kMaxFaces);
    if (!attackerFaces)
        return InputProblem{Field::AttackerFaces, FacesAccepts()};
    const auto defenderFaces = Count(text.defenderFaces, locale, mMain::kMinFaces, mMain::kMaxFaces);
    if (!defenderFaces)
        return InputProblem{Field::DefenderFaces, FacesAccepts()};
    chain.dice.attackerFaces = *attackerFaces;
    chain.dice.defenderFaces = *defenderFaces;
    chain.dice.attackerBonus = text.attackerBonus;
    chain.dice.defenderBonus = text.defenderBonus;

    const mMain::ChainText read = mMain::ReadChain(text.defenderArmies.toStdString());
    if (read.problem != mMain::ChainText::Problem::None)
        return InputProblem{Field::DefenderArmies, DefenderArmiesAccepts()};
    chain.defenderArmies = read.territories;

    if (text.goal) {
        bool ok = false;
        double percent = locale.toDouble(text.goalPercent.trimmed(), &ok);
        if (!ok)
            percent = QLocale::c().toDouble(text.goalPercent.trimmed(), &ok);
        if (!ok || !(percent > 0 && percent < 100))
            return InputProblem{Field::Goal, GoalAccepts()};
        question.goal = percent / 100;
        chain.attackerArmies = mMain::kMaxArmies;  // the answer takes its place
    } else {
        const auto attacker = Count(text.attackerArmies, locale, 1, mMain::kMaxArmies);
        if (!attacker)
            return InputProblem{Field::AttackerArmies, AttackerArmiesAccepts()};
        chain.attackerArmies = *attacker;
    }

    const auto stop = Count(text.stopAt, locale, 0, chain.attackerArmies - 1);
    if (!stop)
        return InputProblem{Field::StopAt, StopAtAccepts()};
    chain.stopAt = *stop;
    if (question.IsChain()) {
        const auto leave = Count(text.leave, locale, 1, mMain::kMaxArmies);
        if (!leave)
            return InputProblem{Field::Leave, LeaveAccepts()};
        chain.leave = *leave;
    }
    return question;
}

}  // namespace velmoran
