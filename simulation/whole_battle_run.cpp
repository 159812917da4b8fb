#include "whole_battle_run.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "battle_throw.h"
#include "play_throw.h"

namespace mMain {

namespace {

template <typename Count>
Count& Grown(std::vector<Count>& counts, std::int32_t index)
{
    const auto at = static_cast<std::size_t>(index);
    if (at >= counts.size())
        counts.resize(at + 1);
    return counts[at];
}

// A battle under house rules, kept out of line so that the six-sided battle's loop below is
// compiled as it was, alone in its function.
[[gnu::noinline]] BattleResult FightUnderRules(const WholeBattleSettings& settings, RandomSource& random,
                                               std::int32_t* attackRolls, std::int32_t* defendRolls)
{
    const RunSettings& rules = settings.dice;
    std::int32_t attackerLeft = settings.attackerArmies;
    std::int32_t defenderLeft = settings.defenderArmies;
    std::int64_t throws = 0;
    random.Burst([&](auto& draws) {
        while (defenderLeft > 0 && attackerLeft > settings.stopAt) {
            const std::int32_t attackers = std::min(rules.lngAttackerDice, attackerLeft);
            const std::int32_t defenders = std::min(rules.lngDefenderDice, defenderLeft);
            const ThrowLosses losses = ThrowUnderRules(rules, attackers, defenders, attackRolls, defendRolls, draws);
            attackerLeft -= losses.attacker;
            defenderLeft -= losses.defender;
            ++throws;
        }
    });
    return {attackerLeft, defenderLeft, throws};
}

// A battle under the defender's play, kept out of line as the one under house rules.
[[gnu::noinline]] BattleResult FightAgainstPlay(const WholeBattleSettings& settings, const DefenderPlay& play,
                                                RandomSource& random, std::int32_t* attackRolls,
                                                std::int32_t* defendRolls)
{
    std::int32_t attackerLeft = settings.attackerArmies;
    std::int32_t defenderLeft = settings.defenderArmies;
    std::int64_t throws = 0;
    random.Burst([&](auto& draws) {
        while (defenderLeft > 0 && attackerLeft > settings.stopAt) {
            const ThrowLosses losses =
                ThrowAgainstPlay(play, 0, attackerLeft, defenderLeft, attackRolls, defendRolls, draws);
            attackerLeft -= losses.attacker;
            defenderLeft -= losses.defender;
            ++throws;
        }
    });
    return {attackerLeft, defenderLeft, throws};
}

}  // namespace

std::shared_ptr<const DefenderPlay> PlayFor(const ChainSettings& settings, std::shared_ptr<const DefenderPlay> play)
{
    if (settings.dice.defenderChoice != DefenderChoice::Best)
        return nullptr;
    if (!play || !play->Covers(settings))
        throw std::invalid_argument("A run under the defender's best play needs the play worked out for it");
    return play;
}

void EndCounts::AddNew(const BattleResult& result)
{
    if (result.defenderLeft == 0) {
        ++Grown(wins_, result.attackerLeft);
        return;
    }
    ++Grown(Grown(holds_, stopAt_ - result.attackerLeft), result.defenderLeft);
}

std::vector<EndCounts::End> EndCounts::Ends() const
{
    std::vector<End> ends;
    std::size_t longest = 0;
    for (const auto& row : holds_)
        longest = std::max(longest, row.size());
    for (std::size_t defender = longest; defender-- > 1;)
        for (std::size_t row = holds_.size(); row-- > 0;)
            if (defender < holds_[row].size() && holds_[row][defender] > 0)
                ends.push_back({stopAt_ - static_cast<std::int32_t>(row), static_cast<std::int32_t>(defender),
                                holds_[row][defender]});
    for (std::size_t attacker = 0; attacker < wins_.size(); ++attacker)
        if (wins_[attacker] > 0)
            ends.push_back({static_cast<std::int32_t>(attacker), 0, wins_[attacker]});
    return ends;
}

WholeBattleRun::WholeBattleRun(const WholeBattleSettings& settings, RandomSource& random,
                               std::shared_ptr<const DefenderPlay> play)
    : settings_((CheckWholeBattle(settings), settings)), random_(random),
      play_(PlayFor({settings.dice, settings.attackerArmies, {settings.defenderArmies}, 1, settings.stopAt},
                    std::move(play)))
{
    tallies_.ends = EndCounts(settings.stopAt);
    attackRolls_.resize(static_cast<std::size_t>(std::min(settings.dice.lngAttackerDice, settings.attackerArmies)));
    defendRolls_.resize(static_cast<std::size_t>(std::min(settings.dice.lngDefenderDice, settings.defenderArmies)));
}

BattleResult WholeBattleRun::Fight()
{
    const std::int32_t mostAttackers = settings_.dice.lngAttackerDice;
    const std::int32_t mostDefenders = settings_.dice.lngDefenderDice;
    const bool advantage = settings_.dice.blnDefAdvantage;
    const std::int32_t stopAt = settings_.stopAt;
    std::int32_t* attackRolls = attackRolls_.data();
    std::int32_t* defendRolls = defendRolls_.data();
    std::int32_t attackerLeft = settings_.attackerArmies;
    std::int32_t defenderLeft = settings_.defenderArmies;
    std::int64_t throws = 0;
    if (play_) {
        const BattleResult result = FightAgainstPlay(settings_, *play_, random_, attackRolls, defendRolls);
        tallies_.Add(result);
        return result;
    }
    if (!settings_.dice.PlainDice()) {
        const BattleResult result = FightUnderRules(settings_, random_, attackRolls, defendRolls);
        tallies_.Add(result);
        return result;
    }
    // The whole battle in one burst of draws: the generator's state stays in registers.
    random_.Burst([&](auto& draws) {
        while (defenderLeft > 0 && attackerLeft > stopAt) {
            const std::int32_t attackers = std::min(mostAttackers, attackerLeft);
            const std::int32_t defenders = std::min(mostDefenders, defenderLeft);
            const ThrowLosses losses = BattleThrow(attackers, defenders, advantage, attackRolls, defendRolls, draws);
            attackerLeft -= losses.attacker;
            defenderLeft -= losses.defender;
            ++throws;
        }
    });
    const BattleResult result{attackerLeft, defenderLeft, throws};
    tallies_.Add(result);
    return result;
}

}  // namespace mMain
