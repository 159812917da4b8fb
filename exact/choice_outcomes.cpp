#include "choice_outcomes.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <utility>

#include "dice_rules.h"
#include "run_model.h"

namespace mMain {

namespace {

// Anything below the smallest normal double counts as 0, as in ExactThrowSplit.
double ToDouble(long double p)
{
    const auto d = static_cast<double>(p);
    return d < DBL_MIN ? 0.0 : d;
}

// Of n dice all showing 1..face, how many show `face`: the chance of each count below `need`,
// and of `need` or more (the tail), from whichever side keeps the tail precise.
std::vector<long double> CountsAtFace(std::int32_t n, std::int32_t face, std::int32_t need)
{
    std::vector<long double> law(static_cast<std::size_t>(need) + 1, 0.0L);
    // With a single face every die shows it, so the whole chance goes to the tail.
    if (face == 1) {
        law.back() = 1;
        return law;
    }
    // Binomial terms with success chance 1/face, starting at P(0) and stepping by the neighbour
    // ratio. For n=3, face=6, need=2: P(0)=(5/6)^3≈0.5787, P(1)=0.5787·3/5≈0.3472, so
    // below≈0.9259.
    long double term = std::pow(static_cast<long double>(face - 1) / face, static_cast<long double>(n));
    long double below = 0;
    for (std::int32_t c = 0; c < need; ++c) {
        law[static_cast<std::size_t>(c)] = term;
        below += term;
        term *= static_cast<long double>(n - c) / (static_cast<long double>(c + 1) * (face - 1));
    }
    long double tail = 0;
    // A tail of at least one half loses little to the subtraction; otherwise it is summed term by
    // term from `need` up, as in the example above: P(2)≈0.0694 plus P(3)≈0.0046 gives ≈0.0741.
    if (below <= 0.5L) {
        tail = 1 - below;
    } else {
        for (std::int32_t c = need; c <= n && term > 0; ++c) {
            tail += term;
            // The loop stops once it is past the mean n/face and a term is under 1e-22 of the tail
            // gathered so far.
            if (term < tail * 1e-22L && c > n / face)
                break;
            term *= static_cast<long double>(n - c) / (static_cast<long double>(c + 1) * (face - 1));
        }
    }
    law.back() = tail;
    return law;
}

}  // namespace

bool ChoiceOutcomes::CanRepeat() const { return !EveryPairCosts(dice_); }

const AttackPatterns& ChoiceOutcomes::PatternsOf(std::int32_t attackerDice)
{
    // A pattern holds as many dice as the smaller of the two dice counts, so attacker counts with
    // the same minimum share one AttackPatterns.
    const std::int32_t size = std::min(attackerDice, dice_.lngDefenderDice);
    auto found = patterns_.find(size);
    if (found == patterns_.end())
        found = patterns_.emplace(size, AttackPatterns(dice_.attackerFaces, size)).first;
    return found->second;
}

// The attacker's faces dealt out from the highest down: with x of the pattern's places filled by
// the faces above f, the other dice show 1..f alike, and those showing f take the next places.
const std::vector<double>& ChoiceOutcomes::PatternOdds(std::int32_t attackerDice)
{
    if (const auto found = patternOdds_.find(attackerDice); found != patternOdds_.end())
        return found->second;
    const AttackPatterns& patterns = PatternsOf(attackerDice);
    const std::int32_t size = patterns.Size();
    std::vector<long double> odds(static_cast<std::size_t>(patterns.Count()), 0.0L);
    std::vector<std::int32_t> pattern(static_cast<std::size_t>(size));
    // `filled` places are set and the other attackerDice - filled dice all show 1..face. With c of
    // them showing `face`, the next c places take it; c == need is the tail "need or more", which
    // completes the pattern. For example, three attacker dice against two places reach the pattern
    // (6,6) from two or more sixes.
    const auto deal = [&](auto& self, std::int32_t face, std::int32_t filled, long double p) -> void {
        const std::int32_t need = size - filled;
        const std::vector<long double> law = CountsAtFace(attackerDice - filled, face, need);
        for (std::int32_t c = 0; c <= need; ++c) {
            const long double q = p * law[static_cast<std::size_t>(c)];
            if (q == 0)
                continue;
            std::fill_n(pattern.begin() + filled, c, face);
            if (c == need)
                odds[static_cast<std::size_t>(patterns.IndexOf(pattern.data()))] += q;
            else
                self(self, face - 1, filled + c, q);
        }
    };
    // Dealing starts at the highest face with no place filled and chance 1.
    deal(deal, patterns.Faces(), 0, 1.0L);
    std::vector<double> result(odds.size());
    std::transform(odds.begin(), odds.end(), result.begin(), ToDouble);
    return patternOdds_.emplace(attackerDice, std::move(result)).first->second;
}

// The defender's k dice dealt out from the highest face down, as the attacker's above: each
// place of a pair filled at face f settles that pair against the pattern's die in the place.
const LossTable& ChoiceOutcomes::Losses(std::int32_t size, std::int32_t k)
{
    const auto key = std::make_pair(size, k);
    if (const auto found = losses_.find(key); found != losses_.end())
        return found->second;
    const AttackPatterns& patterns = PatternsOf(size);
    // Only the first `pairs` places of a pattern meet a defender die, so the table has one row per
    // pattern of `pairs` dice, and rowOf maps each size-die pattern to its row.
    const std::int32_t pairs = std::min(size, k);
    const AttackPatterns& rows = PatternsOf(pairs);
    const auto places = static_cast<std::size_t>(pairs) + 1;
    const DiceRules rules = RulesOf(dice_);

    LossTable table;
    table.pairs = pairs;
    // Splits are (attacker lost, defender lost) with at least one loss, ordered by i and then j.
    // When every pair costs, only the splits that use up all the pairs are kept.
    for (std::int32_t i = 0; i <= pairs; ++i)
        for (std::int32_t j = 0; i + j <= pairs; ++j)
            if (i + j > 0 && (!EveryPairCosts(dice_) || i + j == pairs))
                table.splits.emplace_back(i, j);
    const std::size_t splitCount = table.splits.size();
    table.odds.assign(static_cast<std::size_t>(rows.Count()) * splitCount, 0.0);
    table.stays.assign(static_cast<std::size_t>(rows.Count()), 0.0);
    table.changes.assign(static_cast<std::size_t>(rows.Count()), 0.0);
    for (std::int32_t p = 0; p < patterns.Count(); ++p)
        table.rowOf.push_back(rows.IndexOf(patterns.Dice(p).data()));

    // The chance of each (places filled, attacker lost, defender lost) so far.
    const auto cell = [places](std::int32_t x, std::int32_t i, std::int32_t j) {
        return (static_cast<std::size_t>(x) * places + static_cast<std::size_t>(i)) * places +
               static_cast<std::size_t>(j);
    };
    std::vector<long double> from(places * places * places);
    std::vector<long double> to(from.size());
    // How many of the dice not yet placed show each face, the same for every pattern.
    std::vector<std::vector<long double>> laws(static_cast<std::size_t>(dice_.defenderFaces + 1) * places);
    for (std::int32_t face = 1; face <= dice_.defenderFaces; ++face)
        for (std::int32_t x = 0; x < pairs; ++x)
            laws[static_cast<std::size_t>(face) * places + static_cast<std::size_t>(x)] =
                CountsAtFace(k - x, face, pairs - x);
    for (std::int32_t p = 0; p < rows.Count(); ++p) {
        const std::vector<std::int32_t> attack = rows.Dice(p);
        std::vector<long double> ends(places * places, 0.0L);
        std::fill(from.begin(), from.end(), 0.0L);
        from[cell(0, 0, 0)] = 1;
        // One step per defender face, from the highest down. The chance moves from `from` into
        // `to`, and the swap makes the result the next step's input.
        for (std::int32_t face = dice_.defenderFaces; face >= 1; --face) {
            std::fill(to.begin(), to.end(), 0.0L);
            for (std::int32_t x = 0; x < pairs; ++x) {
                const std::vector<long double>& law =
                    laws[static_cast<std::size_t>(face) * places + static_cast<std::size_t>(x)];
                for (std::int32_t i = 0; i <= x; ++i)
                    for (std::int32_t j = 0; i + j <= x; ++j) {
                        const long double w = from[cell(x, i, j)];
                        if (w == 0)
                            continue;
                        std::int32_t lostA = i;
                        std::int32_t lostD = j;
                        for (std::int32_t c = 0; c <= pairs - x; ++c) {
                            // The c places filled at this face are settled one after another, so
                            // lostA and lostD add up over c.
                            if (c > 0) {  // place x + c - 1 takes this face
                                const std::int32_t place = x + c - 1;
                                const PairLosses lost = ComparePair(
                                    rules.attacker.Counted(attack[static_cast<std::size_t>(place)], place == 0),
                                    rules.defender.Counted(face, place == 0), rules.ties);
                                lostA += lost.attacker;
                                lostD += lost.defender;
                            }
                            const long double q = w * law[static_cast<std::size_t>(c)];
                            if (q == 0)
                                continue;
                            // Once every place is filled, the state's chance ends in its (lostA,
                            // lostD) cell.
                            if (x + c == pairs)
                                ends[static_cast<std::size_t>(lostA) * places + static_cast<std::size_t>(lostD)] += q;
                            else
                                to[cell(x + c, lostA, lostD)] += q;
                        }
                    }
            }
            std::swap(from, to);
        }
        const auto row = static_cast<std::size_t>(p);
        long double changes = 0;
        for (std::size_t s = 0; s < splitCount; ++s) {
            const auto [i, j] = table.splits[s];
            const long double q = ends[static_cast<std::size_t>(i) * places + static_cast<std::size_t>(j)];
            table.odds[row * splitCount + s] = ToDouble(q);
            changes += q;
        }
        // ends[0] is the chance that the throw costs neither side anything; `changes` is the
        // chance over all the kept splits.
        table.stays[row] = ToDouble(ends[0]);
        table.changes[row] = ToDouble(changes);
    }
    return losses_.emplace(key, std::move(table)).first->second;
}

}  // namespace mMain
