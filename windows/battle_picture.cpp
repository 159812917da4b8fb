// The whole-battle window's picture: the core's answer and the simulated tallies as the bars
// of plots/, as --plot draws a battle or a chain.

#include <algorithm>
#include <map>
#include <tuple>

#include "battle_report.h"
#include "chain_statistics.h"
#include "outcomes_picture.h"
#include "whole_battle_statistics.h"

namespace velmoran {

namespace {

// The order of a battle's ends in its picture: the defender holding with most armies left
// first, the attacker winning with most left last.
std::tuple<int, std::int32_t, std::int32_t> EndOrder(std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    // Sorting by this tuple puts every end the defender holds (0) before every attacker win (1).
    // Among holds, the negation puts more defenders left first, then fewer attacker armies. For
    // example, (2, 3) orders as (0, -3, 2), before (4, 1) as (0, -1, 4), and a win (5, 0) orders
    // as (1, 0, 5), after all holds.
    return defenderLeft > 0 ? std::tuple{0, -defenderLeft, attackerLeft} : std::tuple{1, 0, attackerLeft};
}

// Ends too unlikely to show as a bar; the command line lists the same.
constexpr double kShownEnd = 1e-9;

// Wraps every value so that exact and simulated lists share one type; an empty input gives an
// empty list.
std::vector<std::optional<double>> Optional(const std::vector<double>& values)
{
    return {values.begin(), values.end()};
}

}  // namespace

// A whole battle has bars only when some end is listed, and a chain only when some territory has
// an exact or a simulated share; any other picture counts as having bars.
bool BattleReports::HasBars(const plots::Picture& picture)
{
    if (const auto* battle = std::get_if<plots::WholeBattle>(&picture))
        return !battle->ends.empty();
    if (const auto* chain = std::get_if<plots::Chain>(&picture))
        return std::any_of(chain->territories.begin(), chain->territories.end(),
                           [](const plots::TerritoryBar& t) { return t.exact || t.simulated; });
    return true;
}

plots::DefenderCardPicture BattleReports::CardPicture(const ExactAnswer& answer)
{
    const mMain::ChainSettings& s = answer.question.chain;
    plots::DefenderCardPicture picture;
    picture.dice = plots::DiceSetup::Of(s.dice);
    picture.attackerArmies = s.attackerArmies;
    picture.defenderArmies = s.defenderArmies;
    picture.chain = answer.question.IsChain();
    picture.leave = s.leave;
    picture.stopAt = s.stopAt;
    return picture;
}

plots::Picture BattleReports::Picture(const ExactAnswer& answer, const SimulatedTallies* simulated)
{
    const mMain::ChainSettings& s = answer.question.chain;
    const plots::DiceSetup dice = plots::DiceSetup::Of(s.dice);
    // The run is partial while fewer battles are done than the limit; with no tallies it counts
    // zero and is not partial.
    const plots::RunSetup run{simulated ? simulated->Done() : 0, std::nullopt,
                              simulated && simulated->Done() < simulated->limit};
    // IsChain is false for a tree as well as for a single territory, so both are drawn here as a
    // whole battle against the first defender count.
    if (!answer.question.IsChain()) {
        plots::WholeBattle picture;
        picture.dice = dice;
        picture.attackerArmies = s.attackerArmies;
        picture.defenderArmies = s.defenderArmies.front();
        picture.stopAt = s.stopAt;
        picture.run = run;
        // Keying by EndOrder puts an end's exact and simulated shares in one bar, and walking the
        // map yields the picture's order.
        std::map<std::tuple<int, std::int32_t, std::int32_t>, plots::BattleEndBar> ends;
        if (answer.battle) {
            picture.exactWin = answer.battle->odds.attackerWins;
            // Only exact ends are filtered by kShownEnd; every simulated end gets a bar, which
            // then may have no exact share.
            for (const mMain::BattleEnd& end : answer.battle->ends)
                if (end.probability >= kShownEnd)
                    ends[EndOrder(end.attackerLeft, end.defenderLeft)] = {end.attackerLeft, end.defenderLeft,
                                                                          end.probability, std::nullopt};
        }
        picture.atLeast.exact = Optional(answer.atLeast);
        // Simulated shares need at least one battle, which also keeps the divisions below from
        // dividing by zero.
        if (simulated && simulated->battle && simulated->battle->battles > 0) {
            const mMain::WholeBattleTallies& tallies = *simulated->battle;
            const double battles = double(tallies.battles);
            picture.simulatedWin = double(tallies.attackerWins) / battles;
            std::vector<mMain::BattleEnd> simulatedEnds;
            for (const auto& counted : tallies.ends.Ends()) {
                plots::BattleEndBar& bar = ends[EndOrder(counted.attackerLeft, counted.defenderLeft)];
                bar.attackerLeft = counted.attackerLeft;
                bar.defenderLeft = counted.defenderLeft;
                bar.simulated = double(counted.battles) / battles;
                // The simulated ends are gathered as BattleEnds so that WinsWithAtLeast builds the
                // simulated at-least chances the same way as the exact ones.
                simulatedEnds.push_back({counted.attackerLeft, counted.defenderLeft, *bar.simulated});
            }
            picture.atLeast.simulated = Optional(mMain::WinsWithAtLeast(simulatedEnds));
        }
        for (auto& [order, bar] : ends)
            picture.ends.push_back(bar);
        return picture;
    }

    plots::Chain picture;
    picture.dice = dice;
    picture.attackerArmies = s.attackerArmies;
    picture.leave = s.leave;
    picture.stopAt = s.stopAt;
    picture.run = run;
    std::optional<mMain::ChainStatistics> stats;
    // Chain statistics are summarised only once some attack has been simulated; without them the
    // bars carry exact shares alone.
    if (simulated && simulated->chain && simulated->chain->attacks > 0)
        stats = mMain::SummariseChains(s, *simulated->chain);
    const std::int32_t all = std::int32_t(s.defenderArmies.size());
    for (std::int32_t k = 0; k < all; ++k) {
        plots::TerritoryBar bar;
        bar.defenderArmies = s.defenderArmies[std::size_t(k)];
        if (answer.chain)
            bar.exact = answer.chain->conquered[std::size_t(k)];
        if (stats) {
            bar.simulated = stats->conquered[std::size_t(k)];
            bar.simulated95 = stats->conquered95[std::size_t(k)];
        }
        picture.territories.push_back(bar);
    }
    // Only ends that took every territory become bars, keyed by the armies left; an attack that
    // stopped earlier gets no bar, either exact or simulated.
    std::map<std::int32_t, plots::ArmiesLeftBar> left;
    if (answer.chain)
        for (const mMain::ChainEnd& end : answer.chain->ends)
            if (end.territories == all && end.probability >= kShownEnd)
                left[end.attackerLeft] = {end.attackerLeft, end.probability, std::nullopt};
    picture.atLeast.exact = Optional(answer.atLeast);
    if (stats) {
        const double attacks = double(simulated->chain->attacks);
        std::vector<mMain::BattleEnd> simulatedEnds;
        // Each tally key is the triple of territories taken, attacker armies left and defender
        // armies left, mapped to its count of attacks.
        for (const auto& [end, count] : simulated->chain->ends) {
            const auto& [territories, attackerLeft, defenderLeft] = end;
            if (territories != all)
                continue;
            plots::ArmiesLeftBar& bar = left[attackerLeft];
            bar.attackerLeft = attackerLeft;
            bar.simulated = double(count) / attacks;
            // Every end passed on here took the whole chain, so its defenders left are given as 0.
            simulatedEnds.push_back({attackerLeft, 0, *bar.simulated});
        }
        picture.atLeast.simulated = Optional(mMain::WinsWithAtLeast(simulatedEnds));
    }
    for (auto& [armies, bar] : left)
        picture.armiesLeft.push_back(bar);
    return picture;
}

plots::ThrowOutcomes BattleReports::Outcomes(const mMain::RunSettings& settings, const mMain::RunTallies& tallies)
{
    return plots::OutcomesPicture(settings, tallies, std::nullopt, false);
}

}  // namespace velmoran
