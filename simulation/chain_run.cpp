/*
 * Runs simulated attacks through a chain of territories and tallies how each one ends. The
 * constructor checks the settings and picks the fight once: a play-driven one when a defender play
 * applies, otherwise the FightWith made for the throw the rules choose. That choice is kept as a
 * member pointer that Fight calls for every attack. Both fights hand Attack a lambda that throws
 * once; Attack walks the territories inside one burst of draws and adds the result to the tallies.
 * HeadlessChains repeats Fight until its limit or the stop flag, publishing the throws so far.
 */
#include "chain_run.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules_throw.h"

namespace mMain {

void ChainTallies::Add(const ChainResult& result)
{
    ++attacks;
    const auto taken = static_cast<std::size_t>(result.territories);
    // Grows on demand, so a tally that was not sized beforehand still gets a slot for every
    // territory taken.
    if (conquered.size() < taken)
        conquered.resize(taken);
    // An attack that takes 3 territories adds 1 to conquered[0], [1] and [2], so conquered[k]
    // counts the attacks that took at least k + 1 territories.
    for (std::size_t k = 0; k < taken; ++k)
        ++conquered[k];
    territories += result.territories;
    attackerLeft += result.attackerLeft;
    defenderLeft += result.defenderLeft;
    throws += result.throws;
    // Each square is formed in 64 bits and then widened; these feed sums of squares beside the
    // plain sums.
    const auto square = [](std::int64_t x) { return static_cast<WideSum>(static_cast<std::uint64_t>(x * x)); };
    territoriesSquares += square(result.territories);
    attackerLeftSquares += square(result.attackerLeft);
    defenderLeftSquares += square(result.defenderLeft);
    // throws is already 64 bits wide, so it is widened before multiplying rather than after.
    throwsSquares += static_cast<WideSum>(result.throws) * static_cast<WideSum>(result.throws);
    ++ends[{result.territories, result.attackerLeft, result.defenderLeft}];
}

template <typename ThrowOne>
inline ChainResult ChainRun::Attack(ThrowOne throwOne)
{
    const std::int32_t stopAt = settings_.stopAt;
    const std::int32_t leave = settings_.leave;
    const std::vector<std::int32_t>& chain = settings_.defenderArmies;
    std::int32_t attackerLeft = settings_.attackerArmies;
    std::int32_t defenderLeft = 0;
    std::int64_t throws = 0;
    std::int32_t taken = 0;
    // The whole attack in one burst of draws, as a whole battle: a chain of one territory then
    // draws exactly the same values.
    random_.Burst([&](auto& draws) __attribute__((always_inline)) {
        for (std::size_t t = 0; t < chain.size(); ++t) {
            defenderLeft = chain[t];
            // Throws until the territory falls or the attacker is down to stopAt armies; each
            // throw takes its losses off both sides.
            while (defenderLeft > 0 && attackerLeft > stopAt) {
                const ThrowLosses losses = throwOne(t, attackerLeft, defenderLeft, draws);
                attackerLeft -= losses.attacker;
                defenderLeft -= losses.defender;
                ++throws;
            }
            // The result keeps this territory's surviving defenders, and taken excludes it.
            if (defenderLeft > 0)
                return;  // stopped within the battle
            ++taken;
            if (t + 1 == chain.size())
                return;  // the last territory: every army that took it is left
            // Example: 10 armies take a territory with leave 1, so 9 fight on; with 2 left and
            // leave 3 this gives -1, which the clamp below turns into 0.
            attackerLeft -= leave;
            if (attackerLeft <= stopAt) {
                attackerLeft = std::max(attackerLeft, 0);
                return;  // too few to fight on: the attack ends holding what it took
            }
        }
    });
    // After a conquest that ends the attack, defenderLeft is 0, because it was the fallen
    // territory's count.
    const ChainResult result{taken, attackerLeft, defenderLeft, throws};
    tallies_.Add(result);
    return result;
}

template <typename Throw>
ChainResult ChainRun::FightWith()
{
    // Built once per attack from the rules; the lambda throws with it.
    const Throw thrower(rules_);
    const std::int32_t mostAttackers = settings_.dice.lngAttackerDice;
    const std::int32_t mostDefenders = settings_.dice.lngDefenderDice;
    std::int32_t* attackRolls = attackRolls_.data();
    std::int32_t* defendRolls = defendRolls_.data();
    return Attack([&](std::size_t, std::int32_t attackerLeft, std::int32_t defenderLeft, auto& draws) {
        // Each side throws at most its allowed dice and never more than its armies: with 3 dice
        // allowed and 2 armies left, 2 are thrown.
        const std::int32_t attackers = std::min(mostAttackers, attackerLeft);
        const std::int32_t defenders = std::min(mostDefenders, defenderLeft);
        return thrower.InBattle(attackers, defenders, attackRolls, defendRolls, draws);
    });
}

ChainResult ChainRun::FightAgainstPlay()
{
    const PlayThrow& thrower = *playThrow_;
    std::int32_t* attackRolls = attackRolls_.data();
    std::int32_t* defendRolls = defendRolls_.data();
    // The territory index is passed on so the play can look up the choice for that territory.
    return Attack([&](std::size_t territory, std::int32_t attackerLeft, std::int32_t defenderLeft, auto& draws) {
        return thrower.InBattle(territory, attackerLeft, defenderLeft, attackRolls, defendRolls, draws);
    });
}

// After the kinds of FightWith whose addresses it takes: clang 14 (the web build's) leaves them
// uninstantiated otherwise.
ChainRun::ChainRun(const ChainSettings& settings, RandomSource& random, std::shared_ptr<const DefenderPlay> play)
    : settings_((CheckChain(settings), settings)),
      random_(random),
      rules_(RulesOf(settings.dice)),
      play_(PlayFor(settings, std::move(play))),
      playThrow_(play_ ? std::optional<PlayThrow>(std::in_place, *play_) : std::nullopt),
      fight_(play_ ? &ChainRun::FightAgainstPlay : WithThrowFor(settings.dice, [](auto kind) -> AttackStep {
          // Maps the throw type chosen for these dice to the matching FightWith, which is stored
          // in fight_.
          return &ChainRun::FightWith<typename decltype(kind)::type>;
      }))
{
    // One slot per territory, so territories never taken still show a count of 0.
    tallies_.conquered.assign(settings.defenderArmies.size(), 0);
    // CheckChain has already run in settings_'s initialiser, so the chain is not empty here.
    const std::int32_t mostDefenders = *std::max_element(settings.defenderArmies.begin(), settings.defenderArmies.end());
    // The roll buffers hold the most dice either side can ever throw: with 3 dice allowed but 2
    // attacker armies, the attacker's buffer holds 2.
    attackRolls_.resize(static_cast<std::size_t>(std::min(settings.dice.lngAttackerDice, settings.attackerArmies)));
    defendRolls_.resize(static_cast<std::size_t>(std::min(settings.dice.lngDefenderDice, mostDefenders)));
}

// Calls whichever fight the constructor chose, through the member pointer.
ChainResult ChainRun::Fight() { return (this->*fight_)(); }

HeadlessChains::HeadlessChains(const ChainSettings& settings, RandomSource& random, std::int64_t attackLimit,
                               const std::atomic<bool>& stop, std::atomic<std::int64_t>& throwsDone,
                               std::shared_ptr<const DefenderPlay> play)
    : stop_(stop), throwsDone_(throwsDone), attackLimit_(attackLimit), run_(settings, random, std::move(play))
{
    // The ChainRun member has already been built, and its own checks have already run, before the
    // limit is checked.
    if (attackLimit < 0)
        throw std::invalid_argument("the attack limit must be 0 or more, not " + std::to_string(attackLimit));
}

void HeadlessChains::Run()
{
    const ChainTallies& tallies = run_.Tallies();
    // Checks the stop flag only between attacks, so an attack always runs to its end; relaxed
    // order is enough for a flag that only signals.
    while (tallies.attacks < attackLimit_ && !stop_.load(std::memory_order_relaxed)) {
        run_.Fight();
        throwsDone_.store(tallies.throws, std::memory_order_relaxed);
    }
    // Also publishes when no attack ran, as with a limit of 0 or a stop that came before the first
    // attack.
    throwsDone_.store(tallies.throws, std::memory_order_relaxed);
}

}  // namespace mMain
