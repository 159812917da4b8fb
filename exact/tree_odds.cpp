/*
 * Works out a tree of territories exactly under the attacker's plan. ExactTreeOdds checks the
 * settings and plans first, either the chain's defence or the tree's best plan, over the first
 * half of the progress. TreeForward then carries the attacker's army counts forward, place by
 * place. At each place it splits the counts among the children still to take, runs each child's
 * battles, and moves the winners on to the child, back to the place, or into the territory for
 * good. It gathers each territory's chance, the armies left, the throws and the likely decisions.
 * TreeWinsByArmies and TreeGoalArmies rerun the plan for ranges of attacker counts.
 */
#include "tree_odds.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle_pass.h"
#include "battle_steps.h"
#include "best_defence.h"
#include "chain_settings.h"
#include "chain_territory.h"
#include "compensated_sum.h"
#include "figure_ranges.h"
#include "tree_best_plan.h"
#include "defender_play.h"
#include <memory>

namespace mMain {

namespace {

// The decisions shown are those met with at least this chance; at each, the likeliest counts up
// to this share of its chance, and no more than so many of them.
constexpr double kLikelyPoint = 1e-3;
constexpr double kLikelyShare = 0.9;
constexpr std::size_t kLikelyRows = 6;

// The likeliest of one decision's rows, by armies.
void KeepLikely(std::vector<PlanRow> rows, std::vector<PlanRow>& likely)
{
    // The decision's whole chance, summed before any row is dropped.
    CompensatedSum all;
    for (const PlanRow& row : rows)
        all.Add(row.probability);
    // A decision met with less than kLikelyPoint shows nothing. This also returns when there are
    // no rows, so the resize below never makes one.
    if (all.Value() < kLikelyPoint)
        return;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const PlanRow& x, const PlanRow& y) { return x.probability > y.probability; });
    double kept = 0;
    std::size_t count = 0;
    // Example: rows of 0.5, 0.3, 0.15 and 0.05 total 1.0. After 0.5 and 0.3, kept is 0.8, still
    // below 0.9, so 0.15 is taken as well. That gives 0.95, and three rows are kept.
    while (count < rows.size() && count < kLikelyRows && kept < kLikelyShare * all.Value() &&
           rows[count].probability >= kLikelyPoint)
        kept += rows[count++].probability;
    // At least the likeliest row stays, even when alone it is below kLikelyPoint.
    rows.resize(std::max<std::size_t>(count, 1));
    std::sort(rows.begin(), rows.end(), [](const PlanRow& x, const PlanRow& y) { return x.armies < y.armies; });
    likely.insert(likely.end(), rows.begin(), rows.end());
}

// The attack forward under a plan, place by place from home, each battle from the mixture of
// the counts that attack it (as ExactChainOdds goes territory by territory): each territory's
// chance, the armies standing where the attack leaves them, the throws and the likely decisions.
class TreeForward {
public:
    // Place 0 is home and place t + 1 is territory t. The attack starts at home with all its
    // chance on the full army count.
    TreeForward(const TreeSettings& settings, const TreePlan& plan, const ExactWork& work, ChoiceSteps* chosen,
                double done)
        : settings_(settings), plan_(plan), work_(work), chosen_(chosen), done_(done),
          count_(settings.tree.territories.size()), entering_(count_ + 1), taken_(count_), staying_(count_),
          standing_(count_ + 1), steps_(count_)
    {
        entering_[0].assign(static_cast<std::size_t>(settings.attackerArmies) + 1, 0.0);
        entering_[0].back() = 1.0;
    }

    std::optional<ExactTree> Run()
    {
        // Places go in index order. A territory's entering counts are filled by its parent place's
        // Attack, so the parent place must come earlier.
        for (std::size_t place = 0; place <= count_; ++place)
            if (!entering_[place].empty() && !Place(static_cast<std::int32_t>(place)))
                return std::nullopt;
        ExactTree tree;
        const double most = settings_.attackerArmies;
        CompensatedSum left;
        left.Add(standing_[0].Value());
        // The armies left in all are home's standing, plus each territory's armies left for good,
        // plus those standing at its place.
        for (std::size_t t = 0; t < count_; ++t) {
            left.Add(staying_[t].Value());
            left.Add(standing_[t + 1].Value());
            tree.territories.push_back({AsChance(taken_[t].Value()),
                                        Between(staying_[t].Value() + standing_[t + 1].Value(), 0, most)});
        }
        tree.attackerLeft = Between(left.Value(), 0, most);
        // At least one throw is reported.
        tree.throws = std::max(throws_.Value(), 1.0);
        tree.likely = std::move(likely_);
        return tree;
    }

private:
    // Allocates a place's counts on first use, all sized alike so any count index fits.
    static void Add(std::vector<double>& counts, std::size_t at, double p, std::size_t size)
    {
        if (counts.empty())
            counts.assign(size, 0.0);
        counts[at] += p;
    }

    // The armies that stay at a place, at the chances they have.
    void Stand(std::int32_t place, const std::vector<double>& counts, std::int32_t upTo)
    {
        // Adds the expected armies g times their chance for g from 1 to upTo. A count of 0 adds
        // nothing.
        for (std::int32_t g = 1; g <= upTo && g < static_cast<std::int32_t>(counts.size()); ++g)
            standing_[static_cast<std::size_t>(place)].Add(g * counts[static_cast<std::size_t>(g)]);
    }

    bool Place(std::int32_t place)
    {
        // Place p is territory p - 1. Place 0 asks for -1, home's children.
        const std::vector<std::int32_t> children = settings_.tree.ChildrenOf(place - 1);
        const auto k = static_cast<std::uint32_t>(children.size());
        // Example: with k = 2, at[3] holds the counts with both children still to take, at[1] and
        // at[2] the counts with one left, and at[0] the counts with none left.
        std::vector<std::vector<double>> at(std::size_t{1} << k);  // the counts with each set still to take
        at.back() = std::move(entering_[static_cast<std::size_t>(place)]);
        const auto size = at.back().size();
        // Masks run downward. Attack only adds to the mask with bit i cleared, which is smaller,
        // so each mask is complete before it is read.
        for (std::uint32_t remaining = (1u << k) - 1; remaining > 0; --remaining) {
            const std::vector<double>& counts = at[remaining];
            if (counts.empty())
                continue;
            // Counts at or below stopAt end the attack here and stand.
            Stand(place, counts, settings_.stopAt);
            std::vector<std::vector<double>> starts(k);
            std::vector<PlanRow> choices;
            for (std::int32_t g = settings_.stopAt + 1; g < static_cast<std::int32_t>(size); ++g) {
                const double p = counts[static_cast<std::size_t>(g)];
                if (p == 0)
                    continue;
                const std::int32_t i = plan_.Next(place, remaining, g);
                Add(starts[static_cast<std::size_t>(i)], static_cast<std::size_t>(g), p, size);
                choices.push_back({place, remaining, g, children[static_cast<std::size_t>(i)], 0, p});
            }
            // With one child left there is nothing to choose between, so only sets of two or more
            // record their decisions.
            if (std::popcount(remaining) > 1)
                KeepLikely(std::move(choices), likely_);
            for (std::uint32_t i = 0; i < k; ++i)
                if (!starts[i].empty() && !Attack(place, remaining, i, children[i], starts[i], at))
                    return false;
            // Frees the counts of this mask, which are no longer read.
            std::vector<double>().swap(at[remaining]);
            work_.Check();
        }
        // With every child taken, every remaining count stands at the place.
        Stand(place, at[0], static_cast<std::int32_t>(size) - 1);
        return true;
    }

    bool Attack(std::int32_t place, std::uint32_t remaining, std::uint32_t i, std::int32_t child,
                const std::vector<double>& counts, std::vector<std::vector<double>>& at)
    {
        // The starts without the negligible counts at either end, as a chain's.
        std::size_t low = 0;
        std::size_t high = counts.size();
        while (low < high && counts[low] < kNegligibleState)
            ++low;
        while (high > low && counts[high - 1] < kNegligibleState)
            --high;
        // When every start is negligible the battle is skipped and the run goes on.
        if (low == high)
            return true;
        const auto first = static_cast<std::int32_t>(low);
        const std::vector<double> start(counts.begin() + static_cast<std::ptrdiff_t>(low),
                                        counts.begin() + static_cast<std::ptrdiff_t>(high));
        const auto t = static_cast<std::size_t>(child);
        const TreeTerritory& territory = settings_.tree.territories[t];
        const RunSettings dice = DiceAgainst(settings_.dice, territory);
        // Too many pairs of dice make Run give nothing.
        if (MostPairs(dice, static_cast<std::int32_t>(high) - 1, territory.defenders) > kMaxOutcomePairs)
            return false;
        // Example: with done 0.5 and 4 territories, each gets 0.125 of the progress, and territory
        // 2 reports from 0.75.
        const double each = (1 - done_) / static_cast<double>(count_);
        // Under the tree's best play, the territory's own play, in the territory of it for the
        // siblings still to take; a chain's is the chain's.
        ChoiceSteps* chosen = chosen_;
        std::size_t playTerritory = t;
        // Under the tree's best play, each territory gets its own steps, made once. The context is
        // picked by the siblings still to take and the child chosen.
        if (const auto play = plan_.SharedPlay(child)) {
            if (!steps_[t])
                steps_[t] = std::make_unique<ChoiceSteps>(play);
            chosen = steps_[t].get();
            playTerritory = TreePlan::Context(remaining, static_cast<std::int32_t>(i));
        }
        TerritoryBattles battles(dice, settings_.stopAt, chosen);
        PassEnds pass = battles.From(first, start, territory.defenders, work_,
                                     {done_ + each * static_cast<double>(t), each}, playTerritory);
        throws_.Add(pass.throws);
        CompensatedSum conquered;
        for (const double p : pass.wins)
            conquered.Add(p);
        taken_[t].Add(conquered.Value());
        // A stop's key carries its armies in its upper 32 bits. Those armies stand at the
        // attacking place.
        for (const auto& [key, p] : pass.stops)
            standing_[static_cast<std::size_t>(place)].Add(static_cast<double>(key >> 32) * p);

        const std::uint32_t rest = remaining & ~(1u << i);
        const bool leaf = settings_.tree.ChildrenOf(child).empty();
        // at.back() is emptied once the full set is done, so counts, which has the same length,
        // gives the size then.
        const std::size_t size = at.back().empty() ? counts.size() : at.back().size();
        std::vector<PlanRow> moves;
        for (std::size_t k = 0; k < pass.wins.size(); ++k) {
            const double p = pass.wins[k];
            if (p == 0)
                continue;
            const std::int32_t y = pass.winsFirst + static_cast<std::int32_t>(k);
            // Example: y = 10, moveIn 7 and leave 1. One army stays in the territory for good, 3
            // go back to the siblings still to take, and 6 fight on from the child.
            const std::int32_t moveIn = plan_.MoveIn(place, remaining, static_cast<std::int32_t>(i), y);
            const std::int32_t stay = std::min(moveIn, settings_.leave);
            Add(at[rest], static_cast<std::size_t>(y - moveIn), p, size);
            staying_[t].Add(stay * p);
            Add(entering_[t + 1], static_cast<std::size_t>(moveIn - stay), p, size);
            // Move-in decisions are recorded unless the child is a leaf and no sibling is left.
            if (!leaf || rest != 0)
                moves.push_back({place, remaining, y, child, moveIn, p});
        }
        KeepLikely(std::move(moves), likely_);
        return true;
    }

    const TreeSettings& settings_;
    const TreePlan& plan_;
    const ExactWork& work_;
    ChoiceSteps* chosen_;
    double done_;
    std::size_t count_;
    std::vector<std::vector<double>> entering_;  // [place]: the counts that fight on from it, once taken
    std::vector<CompensatedSum> taken_;          // [territory]
    std::vector<CompensatedSum> staying_;        // [territory]: the armies left there for good
    std::vector<CompensatedSum> standing_;       // [place]: the armies of the group there at the end
    CompensatedSum throws_;
    std::vector<PlanRow> likely_;
    std::vector<std::unique_ptr<ChoiceSteps>> steps_;  // [territory], under the tree's best play
};

ChainSettings AsChain(const TreeSettings& settings)
{
    // The territories' defenders go in the tree's order.
    ChainSettings chain{settings.dice, settings.attackerArmies, {}, settings.leave, settings.stopAt};
    for (const TreeTerritory& territory : settings.tree.territories)
        chain.defenderArmies.push_back(territory.defenders);
    return chain;
}

// Best play's limits, for the tree's territories together as for a chain's.
void CheckBestPlayOf(const TreeSettings& settings)
{
    // Only the defender's best play has limits to check.
    if (settings.dice.defenderChoice != DefenderChoice::Best)
        return;
    ChainSettings chain = AsChain(settings);
    for (const TreeTerritory& territory : settings.tree.territories) {
        // Raises the defender dice to the most any territory is thrown with, so the chain's check
        // covers every territory.
        chain.dice.lngDefenderDice = std::max(chain.dice.lngDefenderDice, DiceAgainst(settings.dice, territory).lngDefenderDice);
    }
    CheckBestPlay(chain);
}

}  // namespace

std::int32_t TreeMostPairs(const TreeSettings& settings)
{
    std::int32_t pairs = 0;
    for (const TreeTerritory& territory : settings.tree.territories)
        pairs = std::max(pairs, MostPairs(DiceAgainst(settings.dice, territory), settings.attackerArmies,
                                          territory.defenders));
    return pairs;
}

std::optional<ExactTree> ExactTreeOdds(const TreeSettings& settings, const ExactWork& work)
{
    CheckTree(settings);
    CheckBestPlayOf(settings);
    // A chain has one plan: every army moves on. Its best play's choices are the chain's.
    std::optional<ChoiceSteps> chosen;
    std::optional<BestTreePlan> best;
    // A chain under best defence plans only the defence. Any other tree plans the attack. Either
    // planning takes progress 0 to 0.5, and a failed tree plan gives nothing.
    if (settings.dice.defenderChoice == DefenderChoice::Best && settings.tree.IsChain())
        chosen.emplace(PlanDefence(AsChain(settings), work, {0, 0.5}));
    else if (!settings.tree.IsChain() && !(best = PlanTree(settings, settings.attackerArmies, work, 0, 0.5)))
        return std::nullopt;
    auto plan = best ? std::make_shared<const TreePlan>(std::move(best->plan)) : std::make_shared<const TreePlan>();
    // A chain under plain dice does no planning, so the forward pass reports over all the
    // progress.
    const double done = settings.tree.IsChain() && !chosen ? 0 : 0.5;
    std::optional<ExactTree> tree = TreeForward(settings, *plan, work, chosen ? &*chosen : nullptr, done).Run();
    if (!tree)
        return std::nullopt;
    // Without a tree plan the last territory's chance is the chance to take everything.
    tree->attackerWins = best ? AsChance(best->wins.back()) : tree->territories.back().taken;
    tree->plan = std::move(plan);
    work.Report(1);
    return tree;
}

std::vector<double> TreeWinsByArmies(const TreeSettings& settings, std::int32_t low, std::int32_t high,
                                     const ExactWork& work)
{
    TreeSettings most = settings;
    most.attackerArmies = high;
    CheckTree(most);
    // Checked after CheckTree with the top count, so settings are checked at high.
    if (low < 1 || low > high || high > kMaxTreeAttackers)
        throw std::invalid_argument("A tree's attacker armies must run upwards from 1 to " +
                                    std::to_string(kMaxTreeAttackers));
    CheckBestPlayOf(most);
    // The plan's wins are indexed by attacker count, so low..high are read directly.
    const std::optional<BestTreePlan> best = PlanTree(most, high, work);
    if (!best)
        return {};
    std::vector<double> wins;
    for (std::int32_t a = low; a <= high; ++a)
        wins.push_back(AsChance(best->wins[static_cast<std::size_t>(a)]));
    return wins;
}

std::optional<std::int32_t> TreeGoalArmies(const TreeSettings& settings, double goal, const ExactWork& work)
{
    // From about what takes every territory on average, doubling: the last plan, which costs most,
    // costs about as much as all before it.
    const std::int64_t guess = 2 * settings.tree.AllDefenders() + 2 * static_cast<std::int64_t>(settings.tree.territories.size());
    std::int32_t most = static_cast<std::int32_t>(std::clamp<std::int64_t>(guess, 8, kMaxTreeAttackers));
    for (;;) {
        const std::vector<double> wins = TreeWinsByArmies(settings, 1, most, work);
        // wins starts at 1 army, so index a stands for a + 1 armies.
        for (std::size_t a = 0; a < wins.size(); ++a)
            if (wins[a] >= goal)
                return static_cast<std::int32_t>(a) + 1;
        // Gives nothing when the plan fails or the limit is reached without the goal. Otherwise it
        // doubles and reruns from 1.
        if (wins.empty() || most == kMaxTreeAttackers)
            return std::nullopt;
        most = std::min(2 * most, kMaxTreeAttackers);
    }
}

}  // namespace mMain
