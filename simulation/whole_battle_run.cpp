/*
 * Simulates whole battles between two army counts until the defender is gone or the attacker is
 * down to the stop, adding each result to the tallies. The constructor checks the settings and
 * picks the fight function once: FightAgainstPlay under the defender's best play, otherwise a
 * FightWith instantiated for the throw kind WithThrowFor chooses. EndCounts tallies how battles
 * end, by the attacker and defender armies left, and lists those ends in a fixed order.
 */
#include "whole_battle_run.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules_throw.h"

namespace mMain {

namespace {

// Grows the vector with zeros so that any non-negative index can be counted.
template <typename Count>
Count& Grown(std::vector<Count>& counts, std::int32_t index)
{
    const auto at = static_cast<std::size_t>(index);
    if (at >= counts.size())
        counts.resize(at + 1);
    return counts[at];
}

}  // namespace

std::shared_ptr<const DefenderPlay> PlayFor(const ChainSettings& settings, std::shared_ptr<const DefenderPlay> play)
{
    // Returns null whenever the defender is not on best play, even if a play is given.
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
    // A defender still standing means the attacker ended at or below stopAt, so the row is
    // non-negative: stopAt 2, attackerLeft 1, defenderLeft 3 counts in holds_[1][3].
    ++Grown(Grown(holds_, stopAt_ - result.attackerLeft), result.defenderLeft);
}

std::vector<EndCounts::End> EndCounts::Ends() const
{
    std::vector<End> ends;
    std::size_t longest = 0;
    for (const auto& row : holds_)
        longest = std::max(longest, row.size());
    // Holds come first, most defenders left first and, within that, fewest attackers left first;
    // the wins follow by attackers left ascending. Defender column 0 is skipped, since holds
    // always have defenders.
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

// Defined before the constructor that takes the address of each of its kinds: clang 14 (the web
// build's) leaves them uninstantiated otherwise.
template <typename Throw>
BattleResult WholeBattleRun::FightWith()
{
    const Throw thrower(rules_);
    const std::int32_t mostAttackers = settings_.dice.lngAttackerDice;
    const std::int32_t mostDefenders = settings_.dice.lngDefenderDice;
    const std::int32_t stopAt = settings_.stopAt;
    std::int32_t* attackRolls = attackRolls_.data();
    std::int32_t* defendRolls = defendRolls_.data();
    std::int32_t attackerLeft = settings_.attackerArmies;
    std::int32_t defenderLeft = settings_.defenderArmies;
    std::int64_t throws = 0;
    // The whole battle in one burst of draws: the generator's state stays in registers, the
    // loop inlined here as it always was.
    random_.Burst([&](auto& draws) __attribute__((always_inline)) {
        // Each throw uses at most the dice each side may throw and no more than the armies it has.
        while (defenderLeft > 0 && attackerLeft > stopAt) {
            const std::int32_t attackers = std::min(mostAttackers, attackerLeft);
            const std::int32_t defenders = std::min(mostDefenders, defenderLeft);
            const ThrowLosses losses = thrower.InBattle(attackers, defenders, attackRolls, defendRolls, draws);
            attackerLeft -= losses.attacker;
            defenderLeft -= losses.defender;
            ++throws;
        }
    });
    const BattleResult result{attackerLeft, defenderLeft, throws};
    // Every fight is added to the tallies before its result is returned.
    tallies_.Add(result);
    return result;
}

WholeBattleRun::WholeBattleRun(const WholeBattleSettings& settings, RandomSource& random,
                               std::shared_ptr<const DefenderPlay> play)
    : settings_((CheckWholeBattle(settings), settings)),
      random_(random),
      rules_(RulesOf(settings.dice)),
      fight_(settings.dice.defenderChoice == DefenderChoice::Best
                 ? &WholeBattleRun::FightAgainstPlay
                 : WithThrowFor(settings.dice, [](auto kind) -> BattleStep {
                       return &WholeBattleRun::FightWith<typename decltype(kind)::type>;
                   })),
      play_(PlayFor({settings.dice, settings.attackerArmies, {settings.defenderArmies}, 1, settings.stopAt},
                    std::move(play)))
{
    // The play's thrower exists only when a play was kept.
    if (play_)
        playThrow_.emplace(*play_);
    tallies_.ends = EndCounts(settings.stopAt);
    // The buffers are sized to the most dice either side can throw, capped by its armies.
    attackRolls_.resize(static_cast<std::size_t>(std::min(settings.dice.lngAttackerDice, settings.attackerArmies)));
    defendRolls_.resize(static_cast<std::size_t>(std::min(settings.dice.lngDefenderDice, settings.defenderArmies)));
}

// Dispatches through the member pointer picked at construction, so the kind of throw is not tested
// per fight.
BattleResult WholeBattleRun::Fight() { return (this->*fight_)(); }

}  // namespace mMain
