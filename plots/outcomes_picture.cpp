/*
 * Turns a run's settings and tallies into the single-throw picture: a bar per split of losses,
 * with simulated share and Wilson interval from the tallies, and the exact share where one exists.
 */
#include "outcomes_picture.h"

#include <algorithm>

#include "dice_rules.h"
#include "intervals.h"
#include "throw_split.h"

namespace velmoran::plots {

ThrowOutcomes OutcomesPicture(const mMain::RunSettings& settings, const mMain::RunTallies& tallies,
                              std::optional<std::uint64_t> seed, bool partial)
{
    ThrowOutcomes picture;
    picture.dice = DiceSetup::Of(settings);
    const std::int64_t throws = tallies.lngIterations;
    picture.run = {throws, seed, partial};
    const auto exact = mMain::ExactThrowSplit(settings);
    // Every split a throw can give, as the text output lists them.
    const std::int32_t pairs = std::min(settings.lngAttackerDice, settings.lngDefenderDice);
    // Attacker losses a run outermost, then defender losses d, keeping a + d within the dice
    // pairs; for 3 against 2 dice, pairs is 2, giving six splits from (0,0) to (2,0).
    for (std::int32_t a = 0; a <= pairs; ++a) {
        for (std::int32_t d = 0; a + d <= pairs; ++d) {
            // Where EveryPairCosts holds for the settings, only splits using every pair stay:
            // (0,2), (1,1), (2,0) in that example.
            if (mMain::EveryPairCosts(settings) && a + d < pairs)
                continue;
            OutcomeBar bar;
            bar.attackerLosses = a;
            bar.defenderLosses = d;
            if (throws > 0) {
                const std::int64_t count = tallies.outcomes[std::size_t(a)][std::size_t(d)];
                bar.simulated = double(count) / double(throws);
                bar.simulated95 = mMain::WilsonInterval(count, throws);
            }
            if (exact)
                bar.exact = (*exact)[std::size_t(a)][std::size_t(d)];
            picture.bars.push_back(bar);
        }
    }
    return picture;
}

}  // namespace velmoran::plots
