/*
 * Turns chain and goal records into the data the pictures draw. ChainPicture copies a chain's
 * settings and run, and builds one bar per defender territory. It keeps only the ends where every
 * territory fell, then hands the at-least shares to AtLeastPicture to spread over every count from
 * 1. GoalTablePicture begins a goal table from the request alone, and AddToPicture appends one
 * mark per row as rows come.
 */
#include "chain_pictures.h"

#include <variant>

namespace velmoran {

plots::AtLeastCurve AtLeastPicture(const std::vector<records::AtLeastShare>& atLeast)
{
    // The records list the counts whose wins are not negligible; the curve wants every count from
    // 1 up, and a count not listed wins with at least as often as the next one listed above it.
    plots::AtLeastCurve curve;
    for (const records::AtLeastShare& k : atLeast) {
        if (k.attackerLeft < 1)
            continue;
        const auto at = static_cast<std::size_t>(k.attackerLeft);
        // The vectors grow only when a count lies past their end, so records may come in any
        // order; a second record with the same count overwrites the first.
        if (curve.exact.size() < at) {
            curve.exact.resize(at);
            curve.simulated.resize(at);
        }
        curve.exact[at - 1] = k.exact;
        curve.simulated[at - 1] = k.share;
    }
    // Walking down from the top means each gap copies a slot already filled. With counts 2 and 5
    // listed, the size is 5, the slots for 3 and 4 take 5's values and slot 1 takes 2's. The test
    // i-- > 1 runs the body for i from size-1 down to 1, and an empty curve runs none.
    for (std::size_t i = curve.exact.size(); i-- > 1;) {
        if (!curve.exact[i - 1])
            curve.exact[i - 1] = curve.exact[i];
        if (!curve.simulated[i - 1])
            curve.simulated[i - 1] = curve.simulated[i];
    }
    return curve;
}

plots::Chain ChainPicture(const records::ChainRecord& record, bool partial)
{
    const mMain::ChainSettings& settings = record.settings;
    plots::Chain picture;
    picture.dice = plots::DiceSetup::Of(settings.dice);
    picture.attackerArmies = settings.attackerArmies;
    picture.leave = settings.leave;
    picture.stopAt = settings.stopAt;
    picture.run = {record.tallies.attacks, record.seed, partial};
    const mMain::ChainStatistics& s = record.statistics;
    for (std::size_t k = 0; k < settings.defenderArmies.size(); ++k) {
        plots::TerritoryBar bar;
        bar.defenderArmies = settings.defenderArmies[k];
        if (record.exact)
            bar.exact = record.exact->conquered[k];
        // The statistics may hold fewer entries than there are territories; a bar past their end
        // keeps no simulated value.
        if (k < s.conquered.size()) {
            bar.simulated = s.conquered[k];
            bar.simulated95 = s.conquered95[k];
        }
        picture.territories.push_back(bar);
    }
    // The attacks that took every territory, by the armies they had left.
    const auto all = std::int32_t(settings.defenderArmies.size());
    for (const records::ChainEndShare& end : record.ends)
        if (end.territories == all)
            picture.armiesLeft.push_back({end.attackerLeft, end.exact, end.share});
    picture.atLeast = AtLeastPicture(record.atLeast);
    return picture;
}

plots::GoalTable GoalTablePicture(const cli::BatchRequest& request)
{
    plots::GoalTable picture;
    picture.dice = plots::DiceSetup::Of(request.Dice());
    picture.stopAt = request.stopAt;
    // A request without a goal gives 0.
    picture.goal = request.goal.value_or(0);
    return picture;
}

void AddToPicture(plots::GoalTable& picture, const records::GoalRecord& row)
{
    plots::GoalMark mark;
    // The mark is keyed by the row's first defender count; a row without a goal answer sets
    // neither armies nor chance.
    mark.defenderArmies = row.defenderArmies.front();
    if (row.goal) {
        mark.armies = row.goal->armies;
        mark.chance = row.goal->chance;
    }
    if (row.partial)
        mark.triedUpTo = row.armiesTried;
    picture.marks.push_back(mark);
}

}  // namespace velmoran
