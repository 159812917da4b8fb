#include "exact_expectation.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "binomial_tails.h"
#include "compensated_sum.h"
#include "counted_expectation.h"
#include "dice_rules.h"
#include "whole_battle_settings.h"

namespace mMain {

namespace {

using expectation_detail::BinomialTails;
using expectation_detail::Column;
using expectation_detail::kBlock;

// The k-th highest of one side's dice, one binomial count per face: it is at most x exactly
// when at most k - 1 of the dice show more than x, and a die shows more than x with
// probability (F - x) / F.
class RankedDie {
public:
    RankedDie(std::int32_t dice, std::int32_t faces) : faces_(faces)
    {
        aboveFace_.reserve(static_cast<std::size_t>(faces - 1));
        for (int x = 1; x < faces; ++x)
            aboveFace_.emplace_back(dice, static_cast<double>(faces - x) / faces);
    }

    // For the pair positions k = block * kBlock + t + 1: atMost[x][t] = P(the k-th highest
    // shows at most x), above[x][t] = P(it shows more), for the faces x = 0..F.
    void Fill(std::int32_t block, std::vector<Column>& atMost, std::vector<Column>& above) const
    {
        const auto faces = static_cast<std::size_t>(faces_);
        atMost.resize(faces + 1);
        above.resize(faces + 1);
        atMost[0].fill(0.0);
        above[0].fill(1.0);
        for (std::size_t x = 1; x < faces; ++x)
            aboveFace_[x - 1].Fill(block, atMost[x].data(), above[x].data());
        atMost[faces].fill(1.0);
        above[faces].fill(0.0);
    }

private:
    std::int32_t faces_;
    std::vector<BinomialTails> aboveFace_;  // for the faces 1..F - 1
};

std::optional<double> Ratio(double dividend, double divisor)
{
    if (divisor == 0)
        return std::nullopt;
    return dividend / divisor;
}

}  // namespace

std::optional<double> ExactExpectation::AttackerPerDefender() const
{
    return roundedAttackerPerDefender ? roundedAttackerPerDefender : Ratio(attackerLosses, defenderLosses);
}

std::optional<double> ExactExpectation::DefenderPerAttacker() const
{
    return roundedDefenderPerAttacker ? roundedDefenderPerAttacker : Ratio(defenderLosses, attackerLosses);
}

ExactExpectation ExactLossesPerThrow(const RunSettings& settings)
{
    CheckDice(settings);
    // Whole-number sums of the losses over all throws, where they fit, each divided once.
    if (const std::optional<CountedLosses> counted = CountedLossesPerThrow(settings)) {
        ExactExpectation e;
        e.attackerLosses = NearestDouble(counted->attacker, counted->throws);
        e.defenderLosses = NearestDouble(counted->defender, counted->throws);
        if (counted->defender != 0)
            e.roundedAttackerPerDefender = NearestDouble(counted->attacker, counted->defender);
        if (counted->attacker != 0)
            e.roundedDefenderPerAttacker = NearestDouble(counted->defender, counted->attacker);
        return e;
    }

    const std::int32_t attackers = settings.lngAttackerDice;
    const std::int32_t defenders = settings.lngDefenderDice;
    const std::int32_t attackFaces = settings.attackerFaces;
    const std::int32_t defendFaces = settings.defenderFaces;
    // A tie that costs the attacker makes it lose when its face is at most the defender's (plus
    // the shift) rather than below it; one that costs the defender, the other way round.
    const DiceRules rules = RulesOf(settings);
    const std::int32_t tieAttacker = rules.ties.attacker;
    const std::int32_t tieDefender = rules.ties.defender;
    const PairShifts shifts = ShiftsOf(rules);
    const auto place = [](std::int32_t x, std::int32_t faces) {
        return static_cast<std::size_t>(std::clamp(x, 0, faces));
    };

    const RankedDie attack(attackers, attackFaces);
    const RankedDie defend(defenders, defendFaces);
    std::vector<Column> attackAtMost;
    std::vector<Column> attackAbove;
    std::vector<Column> defendAtMost;
    std::vector<Column> defendAbove;
    // The chances at pair position t of a block that the attacker's die beats the defender's,
    // and the other way round, where the defender's die gains `shift` on the attacker's.
    const auto higherAt = [&](std::size_t t, std::int32_t shift) {
        double higher = 0;
        for (std::int32_t y = 1; y <= defendFaces; ++y) {
            const auto face = static_cast<std::size_t>(y);
            higher += (defendAtMost[face][t] - defendAtMost[face - 1][t]) *
                      attackAbove[place(y + shift - tieDefender, attackFaces)][t];
        }
        return higher;
    };
    const auto lowerAt = [&](std::size_t t, std::int32_t shift) {
        double lower = 0;
        for (std::int32_t x = 1; x <= attackFaces; ++x) {
            const auto face = static_cast<std::size_t>(x);
            lower += (attackAtMost[face][t] - attackAtMost[face - 1][t]) *
                     defendAbove[place(x - shift - tieAttacker, defendFaces)][t];
        }
        return lower;
    };
    CompensatedSum attackerLosses;
    CompensatedSum defenderLosses;
    const std::int32_t pairs = std::min(attackers, defenders);
    for (std::int32_t block = 0; block * kBlock < pairs; ++block) {
        attack.Fill(block, attackAtMost, attackAbove);
        defend.Fill(block, defendAtMost, defendAbove);
        // The two sides' dice are independent: at each pair position the chance that the
        // attacker's face beats the defender's is the sum over the defender's faces y of
        // P(D = y) P(A > y), and the other way round likewise. P(D = y), a difference of two
        // distribution values, is all rounding where both are close to 1, for faces above
        // the likeliest one; but it is then weighed by P(A > y), smaller than for the
        // likeliest face, whose own probability is at least 1/F. So the rounding stays a few
        // units in the last place of the sum, however small the sum.
        Column attackerHigher{};
        Column attackerLower{};
        for (std::int32_t y = 1; y <= defendFaces; ++y) {
            const auto face = static_cast<std::size_t>(y);
            const Column& beats = attackAbove[place(y + shifts.rest - tieDefender, attackFaces)];
            for (std::size_t t = 0; t < kBlock; ++t)
                attackerHigher[t] += (defendAtMost[face][t] - defendAtMost[face - 1][t]) * beats[t];
        }
        for (std::int32_t x = 1; x <= attackFaces; ++x) {
            const auto face = static_cast<std::size_t>(x);
            const Column& beaten = defendAbove[place(x - shifts.rest - tieAttacker, defendFaces)];
            for (std::size_t t = 0; t < kBlock; ++t)
                attackerLower[t] += (attackAtMost[face][t] - attackAtMost[face - 1][t]) * beaten[t];
        }
        // A `high` bonus changes the first pair alone.
        if (block == 0 && shifts.first != shifts.rest) {
            attackerHigher[0] = higherAt(0, shifts.first);
            attackerLower[0] = lowerAt(0, shifts.first);
        }
        double higher = 0;
        double lower = 0;
        for (std::size_t t = 0, count = static_cast<std::size_t>(std::min(kBlock, pairs - block * kBlock)); t < count;
             ++t) {
            higher += attackerHigher[t];
            lower += attackerLower[t];
        }
        defenderLosses.Add(higher);
        attackerLosses.Add(lower);
    }
    ExactExpectation e;
    e.attackerLosses = attackerLosses.Value();
    e.defenderLosses = defenderLosses.Value();
    return e;
}

}  // namespace mMain
