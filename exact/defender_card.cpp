#include "defender_card.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "battle_steps.h"
#include "best_defence.h"
#include "defender_play.h"
#include "state_reach.h"

namespace mMain {

namespace {

// The dice best play throws in every pattern, at so many armies a side.
const std::vector<std::uint8_t>& ChosenAt(const DefenderPlay& play, std::size_t territory, std::int32_t attacker,
                                          std::int32_t defender)
{
    return play.Choice(play.ChoiceAt(territory, attacker, defender)).dice;
}

// The attacker counts next to the row's, each with the card's patterns, whose choices are the
// row's in every pattern.
void FindSame(const DefenderPlay& play, const ChainSettings& settings, std::int32_t patternDice, CardRow& row)
{
    const std::vector<std::uint8_t>& chosen = ChosenAt(play, row.territory, *row.attacker, row.defender);
    const std::int32_t fewest = std::max(settings.stopAt + 1, patternDice);
    row.sameLow = *row.attacker;
    while (row.sameLow > fewest && ChosenAt(play, row.territory, row.sameLow - 1, row.defender) == chosen)
        --row.sameLow;
    row.sameHigh = *row.attacker;
    while (row.sameHigh < settings.attackerArmies &&
           ChosenAt(play, row.territory, row.sameHigh + 1, row.defender) == chosen)
        ++row.sameHigh;
}

// A pattern's cell from the chances of each number of dice. The gain is taken on the side where
// the chance with the most dice is known best: the chance to win where it is at most a half,
// the chance to lose (which keeps its precision close to a win) where it is above.
CardCell CellOf(const std::vector<Chance>& chances, std::int32_t bestDice)
{
    CardCell cell;
    for (const Chance& c : chances)
        cell.chances.push_back(c.win);
    cell.bestDice = bestDice;
    const Chance& most = chances.back();
    const Chance& best = chances[static_cast<std::size_t>(bestDice - 1)];
    cell.gain = std::max(0.0, most.win <= 0.5 ? most.win - best.win : best.lose - most.lose);
    return cell;
}

}  // namespace

DefenderCard CardOf(const ChainSettings& given, const ExactWork& work)
{
    ChainSettings settings = given;
    settings.dice.defenderChoice = DefenderChoice::Best;
    CheckBestPlay(settings);
    if (settings.dice.lngDefenderDice < 2)
        throw std::invalid_argument("The defender's card needs a defender that may throw two dice or more");
    DefenderCard card;
    card.patternDice = std::min(settings.dice.lngAttackerDice, settings.dice.lngDefenderDice);

    // The play first, then where the attack goes under it, then the options in the rows' states.
    const std::shared_ptr<const DefenderPlay> play = PlanDefence(settings, work, {0, 0.4});
    ChoiceSteps steps(play);
    const auto likeliest = LikeliestAttackers(settings, card.patternDice, steps, work, {0.4, 0.1});
    std::vector<DefenceState> states;
    std::vector<std::size_t> asked;  // the rows whose state is asked, in the order asked
    for (std::size_t t = 0; t < settings.defenderArmies.size(); ++t) {
        for (std::int32_t d = settings.defenderArmies[t]; d >= 2; --d) {
            CardRow row;
            row.territory = t;
            row.defender = d;
            row.mostDice = std::min(settings.dice.lngDefenderDice, d);
            const LikeliestAttacker& found = likeliest[t][static_cast<std::size_t>(d - 1)];
            if (found.attacker) {
                row.attacker = found.attacker;
                row.reach = found.reach;
                FindSame(*play, settings, card.patternDice, row);
                states.push_back({t, *found.attacker, d});
                asked.push_back(card.rows.size());
            }
            card.rows.push_back(std::move(row));
        }
    }
    const std::vector<DefenceOptions> options = OptionsOf(settings, states, work, {0.5, 0.5});
    for (std::size_t i = 0; i < options.size(); ++i) {
        CardRow& row = card.rows[asked[i]];
        for (std::size_t p = 0; p < options[i].chances.size(); ++p)
            row.cells.push_back(CellOf(options[i].chances[p], options[i].chosen[p]));
    }
    work.Report(1);
    return card;
}

}  // namespace mMain
