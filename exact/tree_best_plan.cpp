#include "tree_best_plan.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "tree_battles.h"
#include "tree_defence.h"

namespace mMain {

namespace {

// A move worth no more than this share over moving more armies in is taken as rounding: with
// nothing better, every army moves on.
constexpr double kRoundingGain = 1e-12;

struct Place {
    std::int32_t index = 0;                 // 0 home, t + 1 territory t
    std::vector<std::int32_t> children;     // territories
    std::vector<const std::vector<double>*> takes;  // [i]: T of child i, by armies
    std::vector<StartWins> battles;         // [i]: child i's battle from each start
    // Under the defender's best play, in place of the battles: child i's battle as a game, and
    // the play it records, one territory of it per set of the children still to take.
    std::vector<DefendedBattle> defended;
    std::vector<std::shared_ptr<DefenderPlay>> plays;
};

// W(y), the best move after taking child `child` with y left while `rest` remain behind:
// the chance to take everything still to take, and the plan's move for each y.
void BestMoves(const TreeSettings& settings, const Place& place, std::uint32_t remaining, std::int32_t child,
               const std::vector<double>& rest, bool nothingBehind, std::vector<double>& after, TreePlan& plan)
{
    const std::vector<double>& takes = *place.takes[static_cast<std::size_t>(child)];
    const std::int32_t leave = settings.leave;
    const auto most = static_cast<std::int32_t>(after.size()) - 1;
    for (std::int32_t y = 0; y <= most; ++y) {
        std::int32_t moveIn = y;
        if (y < leave) {
            after[static_cast<std::size_t>(y)] = takes[0] * rest[0];  // all stay in the territory taken
        } else if (nothingBehind) {
            after[static_cast<std::size_t>(y)] = takes[static_cast<std::size_t>(y - leave)];
        } else {
            double best = -1;
            const double* t = takes.data();  // t[n] = T(n), n = m - leave
            const double* r = rest.data() + (y - leave);  // r[-n] = F(rest, y - m)
            // T and F grow with the armies: once T(n) times F's most is no gain, no fewer
            // moved in can be.
            const double restMost = r[0];
            for (std::int32_t n = y - leave; n >= 0; --n) {
                if (t[n] * restMost <= best + best * kRoundingGain)
                    break;
                const std::int32_t m = n + leave;
                const double value = t[n] * r[-n];
                if (value > best + best * kRoundingGain) {
                    best = value;
                    moveIn = m;
                }
            }
            after[static_cast<std::size_t>(y)] = best;
        }
        plan.SetMoveIn(place.index, remaining, child, y, moveIn);
    }
}

// F over every set of children still to take, the plan's choices and moves with them; returns
// F with all of them to take.
std::vector<double> PlanPlace(const TreeSettings& settings, Place& place, std::int32_t most, TreePlan& plan,
                              const ExactWork& work)
{
    const auto k = static_cast<std::uint32_t>(place.children.size());
    const auto counts = static_cast<std::size_t>(most) + 1;
    const std::int32_t stop = settings.stopAt;
    std::vector<std::vector<double>> chances(std::size_t{1} << k);
    chances[0].assign(counts, 1.0);
    std::vector<double> after(counts);
    for (std::uint32_t remaining = 1; remaining < (1u << k); ++remaining) {
        std::vector<double>& chance = chances[remaining];
        chance.assign(counts, 0.0);
        bool first = true;
        for (std::uint32_t i = 0; i < k; ++i) {
            if ((remaining & (1u << i)) == 0)
                continue;
            work.Check();
            const auto child = static_cast<std::int32_t>(i);
            const std::uint32_t rest = remaining & ~(1u << i);
            BestMoves(settings, place, remaining, child, chances[rest], rest == 0, after, plan);
            std::vector<double> defended;
            if (!place.defended.empty())
                defended = place.defended[i].Values(after, *place.plays[i], TreePlan::Context(remaining, child), work);
            for (std::int32_t g = 0; g <= most; ++g) {
                double value = 0;
                if (!defended.empty()) {
                    value = defended[static_cast<std::size_t>(g)];
                } else if (g > stop) {
                    const WinsRow row = place.battles[i].From(g);
                    const double* w = after.data() + row.winsFirst;
                    for (std::size_t y = 0; y < row.size; ++y)
                        value += row.wins[y] * w[y];
                }
                if (first || value > chance[static_cast<std::size_t>(g)]) {
                    chance[static_cast<std::size_t>(g)] = value;
                    plan.SetNext(place.index, remaining, g, child);
                }
            }
            first = false;
        }
    }
    return std::move(chances.back());
}

}  // namespace

std::optional<BestTreePlan> PlanTree(const TreeSettings& settings, std::int32_t most, const ExactWork& work,
                                     double done, double share)
{
    const auto& territories = settings.tree.territories;
    const auto count = static_cast<std::int32_t>(territories.size());
    BestTreePlan best{TreePlan(settings.tree, most), {}};
    // T of each territory, by the armies that fight on from it; kept until its place is planned.
    std::vector<std::vector<double>> takes(territories.size());
    for (std::int32_t index = count; index >= 0; --index) {
        Place place;
        place.index = index;
        place.children = settings.tree.ChildrenOf(index - 1);
        if (place.children.empty()) {
            takes[static_cast<std::size_t>(index - 1)].assign(static_cast<std::size_t>(most) + 1, 1.0);
            continue;
        }
        const bool defended = settings.dice.defenderChoice == DefenderChoice::Best;
        const std::size_t contexts = std::size_t{1} << (place.children.size() - 1);
        for (const std::int32_t child : place.children) {
            const TreeTerritory& territory = territories[static_cast<std::size_t>(child)];
            const RunSettings dice = DiceAgainst(settings.dice, territory);
            if (defended) {
                place.defended.emplace_back(dice, territory.defenders, settings.stopAt);
                place.plays.push_back(std::make_shared<DefenderPlay>(
                    dice, std::vector<std::int32_t>(contexts, territory.defenders), settings.leave, settings.stopAt));
            } else {
                auto battles = StartWins::Of(dice, settings.stopAt, most, territory.defenders, work);
                if (!battles)
                    return std::nullopt;
                place.battles.push_back(std::move(*battles));
            }
            place.takes.push_back(&takes[static_cast<std::size_t>(child)]);
        }
        std::vector<double> chance = PlanPlace(settings, place, most, best.plan, work);
        for (std::size_t i = 0; i < place.plays.size(); ++i)
            best.plan.SetPlay(place.children[i], std::move(place.plays[i]));
        for (const std::int32_t child : place.children)
            std::vector<double>().swap(takes[static_cast<std::size_t>(child)]);
        if (index > 0)
            takes[static_cast<std::size_t>(index - 1)] = std::move(chance);
        else
            best.wins = std::move(chance);
        work.Report(done + share * static_cast<double>(count + 1 - index) / static_cast<double>(count + 1));
    }
    return best;
}

}  // namespace mMain
