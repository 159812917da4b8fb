/*
 * Simulates attacks over a tree, one per Fight, each following a TreePlan with dice drawn from a
 * shared random source. The constructor checks the settings and precomputes, for every territory,
 * its dice, rules, optional defender play and, for every place, its children, and sizes the roll
 * buffers. Fight runs a stack of groups: each attacks its place's children in the plan's order,
 * and every conquest pushes a new group for the taken territory; results add to tallies kept
 * across calls.
 */
#include "tree_run.h"

#include <algorithm>
#include <stdexcept>

#include "rules_throw.h"

namespace mMain {

TreeRun::TreeRun(const TreeSettings& settings, const TreePlan& plan, RandomSource& random)
    : settings_((CheckTree(settings), settings)), plan_(plan), random_(random)
{
    // Only territory 0's play is checked for presence; territories without a play fall back to the
    // plain dice thrower.
    if (settings.dice.defenderChoice == DefenderChoice::Best && plan.Play(0) == nullptr)
        throw std::invalid_argument("Simulated trees under the defender's best play need the plan's plays");
    const auto& territories = settings.tree.territories;
    std::int32_t mostDefenderDice = 1;
    for (std::size_t place = 0; place <= territories.size(); ++place)
        children_.push_back(settings.tree.ChildrenOf(static_cast<std::int32_t>(place) - 1));
    for (std::size_t t = 0; t < territories.size(); ++t) {
        const TreeTerritory& territory = territories[t];
        dice_.push_back(DiceAgainst(settings.dice, territory));
        rules_.push_back(RulesOf(dice_.back()));
        if (const DefenderPlay* play = plan.Play(static_cast<std::int32_t>(t)))
            plays_.emplace_back(std::in_place, *play);
        else
            plays_.emplace_back();
        // The most dice any defender can throw, capped by its armies and at least 1, sizes the
        // shared defender roll buffer.
        mostDefenderDice = std::max(mostDefenderDice, std::min(dice_.back().lngDefenderDice, territory.defenders));
    }
    // No group ever has more armies than attackerArmies, so this bounds every attacker throw.
    attackRolls_.resize(static_cast<std::size_t>(std::min(settings.dice.lngAttackerDice, settings.attackerArmies)));
    defendRolls_.resize(static_cast<std::size_t>(mostDefenderDice));
    tallies_.taken.assign(territories.size(), 0);
}

bool TreeRun::Fight()
{
    const std::int32_t leave = settings_.leave;
    const std::int32_t stop = settings_.stopAt;
    bool all = true;
    std::int64_t left = 0;
    const std::int64_t throwsBefore = tallies_.throws;
    // Starts at home with a bit for each of its children, e.g. 0b111 for three.
    groups_.assign(1, {0, (1u << children_[0].size()) - 1, settings_.attackerArmies});
    random_.Burst([&](auto& draws) {
        while (!groups_.empty()) {
            Group group = groups_.back();
            groups_.pop_back();
            // A group stops once it has taken all its children or is down to the stop.
            while (group.remaining != 0 && group.armies > stop) {
                const std::int32_t i = plan_.Next(group.place, group.remaining, group.armies);
                const std::int32_t child = children_[static_cast<std::size_t>(group.place)][static_cast<std::size_t>(i)];
                const auto t = static_cast<std::size_t>(child);
                const RunSettings& dice = dice_[t];
                const AnyDiceThrow thrower(rules_[t]);
                const std::optional<PlayThrow>& played = plays_[t];
                // Packs the other children still to take into the index the defender's play is
                // worked out under.
                const std::size_t context = TreePlan::Context(group.remaining, i);
                std::int32_t attackers = group.armies;
                std::int32_t defenders = settings_.tree.territories[t].defenders;
                while (defenders > 0 && attackers > stop) {
                    const ThrowLosses losses =
                        played ? played->InBattle(context, attackers, defenders, attackRolls_.data(), defendRolls_.data(),
                                                  draws)
                               : thrower.InBattle(std::min(dice.lngAttackerDice, attackers),
                                                  std::min(dice.lngDefenderDice, defenders), attackRolls_.data(),
                                                  defendRolls_.data(), draws);
                    attackers -= losses.attacker;
                    defenders -= losses.defender;
                    ++tallies_.throws;
                }
                group.armies = attackers;
                // A failed conquest ends the group with its survivors; its remaining bits stay
                // set, so the attack counts as not taking all.
                if (defenders > 0)
                    break;
                ++tallies_.taken[t];
                const std::int32_t moveIn = plan_.MoveIn(group.place, group.remaining, i, attackers);
                // With leave 1 and moveIn 4, 1 army stays for good and is counted as left, and 3
                // fight on; a move below leave keeps all of it there.
                const std::int32_t stay = std::min(moveIn, leave);
                left += stay;
                // The new group waits on the stack while this one goes on to its other children;
                // the popping order decides the order of draws, so a seeded series repeats only
                // while it is kept.
                groups_.push_back({child + 1, (1u << children_[t + 1].size()) - 1, moveIn - stay});
                group.armies -= moveIn;
                group.remaining &= ~(1u << i);
            }
            all = all && group.remaining == 0;
            // Armies standing at the place when the group ends count as left.
            left += group.armies;
        }
    });
    ++tallies_.attacks;
    tallies_.allTaken += all ? 1 : 0;
    tallies_.attackerLeft += left;
    // Sums of squares kept beside the sums so that the spread of the means can be worked out.
    tallies_.attackerLeftSquares += static_cast<WideSum>(left) * static_cast<WideSum>(left);
    const auto throws = static_cast<WideSum>(tallies_.throws - throwsBefore);
    tallies_.throwsSquares += throws * throws;
    return all;
}

}  // namespace mMain
