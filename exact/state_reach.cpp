#include "state_reach.h"

#include <algorithm>
#include <cstddef>

namespace mMain {

// Row by row, the defender's armies falling: a throw lowers the defender's armies by 0 .. pairs,
// and where it costs the defender nothing it lowers the attacker's, so a row is finished once
// the rows above it are and, within it, the states of more attacker armies. Only the rows a
// throw from the current one reaches are kept. The attacks that take a territory go on to the
// next with what they leave there taken off, as the chain's passes have it.
std::vector<std::vector<LikeliestAttacker>> LikeliestAttackers(const ChainSettings& settings, std::int32_t fewest,
                                                               ChoiceSteps& steps, const ExactWork& work,
                                                               PassShare share)
{
    const RunSettings& dice = settings.dice;
    const std::int32_t top = settings.attackerArmies;
    const std::int32_t stop = settings.stopAt;
    const std::size_t count = settings.defenderArmies.size();
    const auto depth = static_cast<std::size_t>(std::min(dice.lngAttackerDice, dice.lngDefenderDice)) + 1;
    std::vector<std::vector<LikeliestAttacker>> likeliest(count);
    std::vector<double> start(static_cast<std::size_t>(top) + 1, 0.0);  // by attacker armies
    start[static_cast<std::size_t>(top)] = 1;
    std::vector<std::vector<double>> rows(depth, std::vector<double>(static_cast<std::size_t>(top) + 1, 0.0));
    for (std::size_t t = 0; t < count; ++t) {
        work.Check();
        work.Report(share.done + share.share * static_cast<double>(t) / static_cast<double>(count));
        const std::int32_t defenders = settings.defenderArmies[t];
        likeliest[t].resize(static_cast<std::size_t>(defenders));
        const auto rowOf = [&](std::int32_t d) -> std::vector<double>& { return rows[static_cast<std::size_t>(d) % depth]; };
        rowOf(defenders).swap(start);
        std::vector<double> taken(static_cast<std::size_t>(top) + 1, 0.0);  // by the armies left on taking it
        for (std::int32_t d = defenders; d >= 1; --d) {
            if ((d & 255) == 0)
                work.Check();
            std::vector<double>& row = rowOf(d);
            LikeliestAttacker& best = likeliest[t][static_cast<std::size_t>(d - 1)];
            for (std::int32_t a = top; a > stop; --a) {
                const double reached = row[static_cast<std::size_t>(a)];
                if (reached == 0)
                    continue;
                if (a >= fewest && reached > best.reach)
                    best = {a, reached};
                for (const Outcome& o : steps.At(t, a, d).outcomes) {
                    const std::int32_t attackerLeft = a - o.attackerLost;
                    const std::int32_t defenderLeft = d - o.defenderLost;
                    const double p = reached * o.probability;
                    if (defenderLeft == 0)
                        taken[static_cast<std::size_t>(attackerLeft)] += p;
                    else if (attackerLeft > stop)
                        rowOf(defenderLeft)[static_cast<std::size_t>(attackerLeft)] += p;
                }
            }
            std::fill(row.begin(), row.end(), 0.0);
        }
        // Those that fight on against the next territory: the armies left, less those left behind.
        start.assign(static_cast<std::size_t>(top) + 1, 0.0);
        for (std::int32_t left = settings.leave + stop + 1; left <= top; ++left)
            start[static_cast<std::size_t>(left - settings.leave)] = taken[static_cast<std::size_t>(left)];
    }
    work.Report(share.done + share.share);
    return likeliest;
}

}  // namespace mMain
