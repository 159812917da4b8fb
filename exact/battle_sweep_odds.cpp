#include "battle_odds.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "battle_steps.h"
#include "best_defence.h"

namespace mMain {

namespace {

// What a state leads to: the chance the attacker wins from it, each side's expected armies left,
// and the expected throws still to come.
struct Outlook {
    double wins = 0;
    double attackerLeft = 0;
    double defenderLeft = 0;
    double throws = 0;
};

// About how many states a battle one at a time works through: a level's band spreads as the
// square root of the throws so far, and ~12 standard deviations of it stay above
// kNegligibleState; or every state, if that is fewer.
double StatesForward(std::int32_t attackerArmies, std::int32_t defenderArmies)
{
    const double levels = static_cast<double>(attackerArmies) + defenderArmies;
    return std::min(static_cast<double>(attackerArmies) * defenderArmies, levels * (24 * std::sqrt(levels) + 24));
}

// Every state up to the highest armies, by attacker armies rising: each state's outlook is the
// average of those its step leads to, all with fewer armies. Only the rows of attacker armies
// that a throw reaches from the current row are kept. Where no throw can have more than
// kMaxOutcomePairs pairs only because a side has few armies, only those states are worked out;
// no state needs any other.
void SweepBackward(const RunSettings& dice, std::int32_t attackerLow, std::int32_t attackerHigh,
                   std::int32_t defenderLow, std::int32_t defenderHigh, std::int32_t stop, const SweepRow& rowDone,
                   const ExactWork& work, TerritoryPlay play)
{
    const std::int32_t mostPairs = std::min(MostPairs(dice, attackerHigh, defenderHigh), kMaxOutcomePairs);
    const auto rows = static_cast<std::size_t>(mostPairs) + 1;
    std::vector<std::vector<Outlook>> ring(rows, std::vector<Outlook>(static_cast<std::size_t>(defenderHigh) + 1));
    const auto outlook = [&](std::int32_t attacker, std::int32_t defender) -> Outlook {
        if (defender == 0)
            return {1, static_cast<double>(attacker), 0, 0};
        if (attacker <= stop)
            return {0, static_cast<double>(attacker), static_cast<double>(defender), 0};
        return ring[static_cast<std::size_t>(attacker) % rows][static_cast<std::size_t>(defender)];
    };
    const std::int32_t fullPairs = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    Steps steps(dice, play);
    // The step of every state where both sides throw all their dice; under a play, none.
    const Step* full = fullPairs <= kMaxOutcomePairs && play.steps == nullptr
                           ? &steps.At(dice.lngAttackerDice, dice.lngDefenderDice)
                           : nullptr;

    const std::int32_t width = defenderHigh - defenderLow + 1;
    std::vector<std::optional<BattleOdds>> odds(static_cast<std::size_t>(width));
    for (std::int32_t attacker = stop + 1; attacker <= attackerHigh; ++attacker) {
        work.Check();
        work.Report(static_cast<double>(attacker - stop - 1) / static_cast<double>(attackerHigh - stop));
        const std::int32_t highest =
            fullPairs <= kMaxOutcomePairs || attacker <= kMaxOutcomePairs ? defenderHigh
                                                                          : std::min(defenderHigh, kMaxOutcomePairs);
        std::vector<Outlook>& row = ring[static_cast<std::size_t>(attacker) % rows];
        for (std::int32_t defender = 1; defender <= highest; ++defender) {
            const Step& step = full && attacker >= dice.lngAttackerDice && defender >= dice.lngDefenderDice
                                   ? *full
                                   : steps.At(attacker, defender);
            Outlook o{0, 0, 0, step.throws};
            for (const Outcome& outcome : step.outcomes) {
                const Outlook next = outlook(attacker - outcome.attackerLost, defender - outcome.defenderLost);
                o.wins += outcome.probability * next.wins;
                o.attackerLeft += outcome.probability * next.attackerLeft;
                o.defenderLeft += outcome.probability * next.defenderLeft;
                o.throws += outcome.probability * next.throws;
            }
            row[static_cast<std::size_t>(defender)] = o;
        }
        if (attacker < attackerLow)
            continue;
        // Each row goes out as soon as it is done: a sweep never holds more than one.
        std::fill(odds.begin(), odds.end(), std::nullopt);
        // Sums of products of probabilities and counts, never below 0 but above their bounds by
        // their rounding at most (figure_ranges.h): only the bounds above are kept.
        const auto mostAttackers = static_cast<double>(attacker);
        for (std::int32_t defender = defenderLow; defender <= std::min(highest, defenderHigh); ++defender) {
            const Outlook& o = row[static_cast<std::size_t>(defender)];
            odds[static_cast<std::size_t>(defender - defenderLow)] =
                BattleOdds{std::min(o.wins, 1.0), std::min(o.attackerLeft, mostAttackers),
                           std::min(o.defenderLeft, static_cast<double>(defender)), std::max(o.throws, 1.0)};
        }
        rowDone(attacker, odds);
    }
    work.Report(1);
}

}  // namespace

void ExactWholeBattleSweep(const RunSettings& dice, std::int32_t attackerLow, std::int32_t attackerHigh,
                           std::int32_t defenderLow, std::int32_t defenderHigh, std::int32_t stopAt,
                           const SweepRow& rowDone, const ExactWork& work, std::shared_ptr<const DefenderPlay> play)
{
    CheckDice(dice);
    for (const std::int32_t armies : {attackerLow, attackerHigh})
        CheckArmies("Attacker", armies);
    for (const std::int32_t armies : {defenderLow, defenderHigh})
        CheckArmies("Defender", armies);
    if (attackerLow > attackerHigh || defenderLow > defenderHigh)
        throw std::invalid_argument("A range of armies must not end below its start");
    CheckStop(stopAt, attackerLow);
    // Under best play one play serves every battle: a state's choice does not depend on where
    // the battle started.
    std::shared_ptr<const DefenderPlay> plan = std::move(play);
    std::optional<ChoiceSteps> chosen;
    if (dice.defenderChoice == DefenderChoice::Best) {
        const ChainSettings all{dice, attackerHigh, {defenderHigh}, 1, stopAt};
        if (!plan || !plan->Covers(all))
            plan = PlanDefence(all, ExactWork{work.stop, nullptr});
        chosen.emplace(plan);
    }

    // The estimate stops growing once it passes the cost of the pass backward: a sweep of many
    // battles takes that pass long before all of them are counted.
    const double backward = static_cast<double>(attackerHigh - stopAt) * defenderHigh;
    double forward = 0;
    for (std::int32_t attacker = attackerLow; attacker <= attackerHigh && forward <= backward; ++attacker)
        for (std::int32_t defender = defenderLow; defender <= defenderHigh; ++defender)
            if (MostPairs(dice, attacker, defender) <= kMaxOutcomePairs && forward <= backward)
                forward += StatesForward(attacker, defender);
    if (backward <= forward) {
        SweepBackward(dice, attackerLow, attackerHigh, defenderLow, defenderHigh, stopAt, rowDone, work,
                      {chosen ? &*chosen : nullptr, 0});
        return;
    }

    // Few battles, each far cheaper alone than every state below the largest: one at a time.
    const auto battles = static_cast<double>(attackerHigh - attackerLow + 1) * (defenderHigh - defenderLow + 1);
    double done = 0;
    std::vector<std::optional<BattleOdds>> row(static_cast<std::size_t>(defenderHigh - defenderLow + 1));
    for (std::int32_t attacker = attackerLow; attacker <= attackerHigh; ++attacker) {
        for (std::int32_t defender = defenderLow; defender <= defenderHigh; ++defender) {
            work.Check();
            const std::optional<ExactBattle> battle =
                ExactWholeBattle({dice, attacker, defender, stopAt}, ExactWork{work.stop, nullptr}, plan);
            row[static_cast<std::size_t>(defender - defenderLow)] =
                battle ? std::optional<BattleOdds>(battle->odds) : std::nullopt;
            work.Report(++done / battles);
        }
        rowDone(attacker, row);
    }
}

std::vector<std::optional<BattleOdds>> ExactWholeBattleSweep(const RunSettings& dice, std::int32_t attackerLow,
                                                             std::int32_t attackerHigh, std::int32_t defenderLow,
                                                             std::int32_t defenderHigh, std::int32_t stopAt,
                                                             const ExactWork& work,
                                                             std::shared_ptr<const DefenderPlay> play)
{
    std::vector<std::optional<BattleOdds>> odds;
    ExactWholeBattleSweep(
        dice, attackerLow, attackerHigh, defenderLow, defenderHigh, stopAt,
        [&](std::int32_t, const std::vector<std::optional<BattleOdds>>& row) {
            odds.insert(odds.end(), row.begin(), row.end());
        },
        work, std::move(play));
    return odds;
}

}  // namespace mMain
