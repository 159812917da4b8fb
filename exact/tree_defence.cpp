/*
 * Works out one territory's battle when the defender picks its dice after seeing the attacker's
 * throw. It goes attacker count by attacker count, from just above the stop up to the most. For
 * each defender count it finds the attacker's chance under the defender's best dice, reading the
 * states a throw can reach from a short ring of rows and from after once the territory falls. Each
 * attacker count adds one row of interned choices to play's territory context, in rising order.
 */
#include "tree_defence.h"

#include <algorithm>

#include "battle_steps.h"
#include "best_defence.h"

namespace mMain {

std::vector<double> DefendedBattle::Values(const std::vector<double>& after, DefenderPlay& play, std::size_t context,
                                           const ExactWork& work)
{
    const auto most = static_cast<std::int32_t>(after.size()) - 1;
    const std::int32_t defenders = defenders_;
    // A throw costs at most its pairs of dice: so many rows below the current one are kept.
    const std::int32_t depth = std::min(dice_.lngAttackerDice, dice_.lngDefenderDice) + 1;
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(depth),
                                          std::vector<double>(static_cast<std::size_t>(defenders) + 1, 0.0));
    // A defender count of 0 means the territory has fallen. An attacker at or below the stop has
    // ended the attack and scores 0.
    const auto value = [&](std::int32_t attacker, std::int32_t defender) {
        if (defender == 0)
            return after[static_cast<std::size_t>(attacker)];
        if (attacker <= stop_)
            return 0.0;
        return rows[static_cast<std::size_t>(attacker % depth)][static_cast<std::size_t>(defender)];
    };
    // Counts at or below stop_ are never worked out and keep 0.
    std::vector<double> values(after.size(), 0.0);
    std::vector<std::uint32_t> ids(static_cast<std::size_t>(defenders));
    for (std::int32_t a = stop_ + 1; a <= most; ++a) {
        work.Check();
        const std::int32_t attackerDice = std::min(dice_.lngAttackerDice, a);
        const std::vector<double>& patternOdds = outcomes_.PatternOdds(attackerDice);
        const std::int32_t size = std::min(attackerDice, dice_.lngDefenderDice);
        std::vector<double>& row = rows[static_cast<std::size_t>(a % depth)];
        // d runs upward, so a split that costs the attacker nothing reads this same row's entries
        // for fewer defenders, which are already filled.
        for (std::int32_t d = 1; d <= defenders; ++d) {
            const std::int32_t mostDice = std::min(dice_.lngDefenderDice, d);
            // [k - 1][pattern]: what follows the throw with k dice, and the chance it repeats.
            std::vector<std::vector<double>> follows(static_cast<std::size_t>(mostDice));
            std::vector<std::vector<double>> stays(static_cast<std::size_t>(mostDice));
            for (std::int32_t k = 1; k <= mostDice; ++k) {
                const LossTable& table = outcomes_.Losses(size, k);
                std::vector<double> byRow(table.Rows(), 0.0);
                for (std::size_t r = 0; r < table.Rows(); ++r)
                    for (std::size_t s = 0; s < table.splits.size(); ++s) {
                        const double p = table.odds[r * table.splits.size() + s];
                        if (p > 0)
                            byRow[r] += p * value(a - table.splits[s].first, d - table.splits[s].second);
                    }
                auto& follow = follows[static_cast<std::size_t>(k - 1)];
                auto& stay = stays[static_cast<std::size_t>(k - 1)];
                // rowOf gives each attacker dice pattern its table row, so follow and stay line up
                // index by index with patternOdds.
                for (const std::int32_t r : table.rowOf) {
                    follow.push_back(byRow[static_cast<std::size_t>(r)]);
                    stay.push_back(table.stays[static_cast<std::size_t>(r)]);
                }
            }
            // Against each pattern the dice whose chance is least, the most dice unless fewer do
            // better by more than rounding; where a throw can repeat, the state's own chance is a
            // fixed point, found by choosing again until the choices stay.
            DefenceChoice choice{attackerDice, mostDice,
                                 std::vector<std::uint8_t>(patternOdds.size(), static_cast<std::uint8_t>(mostDice))};
            double v = 0;
            // Repeats the choice at most 64 rounds, stopping early once no pattern's choice
            // changes.
            for (int round = 0; round < 64; ++round) {
                double sum = 0;
                double repeats = 0;
                for (std::size_t p = 0; p < patternOdds.size(); ++p) {
                    const auto k = static_cast<std::size_t>(choice.dice[p] - 1);
                    sum += patternOdds[p] * follows[k][p];
                    repeats += patternOdds[p] * stays[k][p];
                }
                // Solves v = sum + repeats * v. For example, sum 0.3 with repeats 0.4 gives 0.3 /
                // 0.6 = 0.5.
                v = repeats > 0 ? sum / (1 - repeats) : sum;
                bool changed = false;
                for (std::size_t p = 0; p < patternOdds.size(); ++p) {
                    const auto chanceWith = [&](std::size_t k) { return follows[k][p] + stays[k][p] * v; };
                    std::size_t best = static_cast<std::size_t>(mostDice - 1);
                    // k runs from the fewest dice up, and each k must beat the current best by the
                    // margin, a share of the most dice's chance, so near ties keep more dice.
                    for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(mostDice); ++k)
                        if (chanceWith(k) < chanceWith(best) - kChoiceMargin * chanceWith(static_cast<std::size_t>(mostDice - 1)))
                            best = k;
                    if (choice.dice[p] != best + 1) {
                        choice.dice[p] = static_cast<std::uint8_t>(best + 1);
                        changed = true;
                    }
                }
                if (!changed)
                    break;
            }
            row[static_cast<std::size_t>(d)] = v;
            ids[static_cast<std::size_t>(d - 1)] = play.Intern(choice);
        }
        // ids holds one choice per defender count, at d - 1, so each row goes to play complete.
        play.AddRow(context, ids);
        // The value reported for a is the one against the territory's full defenders.
        values[static_cast<std::size_t>(a)] = row[static_cast<std::size_t>(defenders)];
    }
    return values;
}

}  // namespace mMain
