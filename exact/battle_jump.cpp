// A whole battle's pass forward that jumps over the throws of full dice far from every end.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <tuple>

#include "battle_pass.h"
#include "battle_steps.h"
#include "compensated_sum.h"
#include "throw_jump.h"

namespace mMain {

namespace {

// Below so many armies of room on both sides a jump saves too little to be worth its products.
constexpr std::int64_t kShortestJump = 256;

// The products of a jump cost that many times the work of the pass level by level over the
// same states, per term (a rough measure, for choosing between them).
constexpr double kJumpWork = 1.5;

// Where every state has full dice and no throw ends the battle: at most so many armies lost by
// each side.
struct Region {
    std::int32_t attacker = 0;  // the start's armies
    std::int32_t defender = 0;
    std::int64_t attackerRoom = 0;
    std::int64_t defenderRoom = 0;

    bool Holds(std::int64_t attackerLost, std::int64_t defenderLost) const
    {
        return attackerLost <= attackerRoom && defenderLost <= defenderRoom;
    }
};

// What leaves the region across one line: the chance of each state first reached outside it,
// in a block of the states that one throw from the strip before that line reaches (a few of the
// axis side's losses by all of the other side's), and the sum of the armies lost there.
class Leaving {
public:
    Leaving(const Region& region, const LayerStrip& strip, JumpAxis axis, const Step& full)
        : attacker_(region.attacker), defender_(region.defender)
    {
        std::int64_t otherFirst = std::numeric_limits<std::int64_t>::max();
        std::int64_t otherLast = std::numeric_limits<std::int64_t>::min();
        for (const Series& layer : strip.reached)
            if (!layer.Empty()) {
                otherFirst = std::min<std::int64_t>(otherFirst, layer.first);
                otherLast = std::max<std::int64_t>(otherLast, layer.Last());
            }
        if (otherFirst > otherLast)
            return;
        const std::int64_t alongFirst = strip.firstLayer * strip.unit;
        const std::int64_t alongLast = alongFirst + (static_cast<std::int64_t>(strip.reached.size()) - 1) * strip.unit;
        std::int64_t mostAttacker = 0;
        std::int64_t mostDefender = 0;
        for (const Outcome& o : full.outcomes) {
            mostAttacker = std::max<std::int64_t>(mostAttacker, o.attackerLost);
            mostDefender = std::max<std::int64_t>(mostDefender, o.defenderLost);
        }
        const bool byDefender = axis == JumpAxis::Defender;
        attackerFirst_ = byDefender ? otherFirst : alongFirst;
        defenderFirst_ = byDefender ? alongFirst : otherFirst;
        attackerLast_ = (byDefender ? otherLast : alongLast) + mostAttacker;
        defenderLast_ = (byDefender ? alongLast : otherLast) + mostDefender;
        reached_.assign(static_cast<std::size_t>((attackerLast_ - attackerFirst_ + 1) *
                                                 (defenderLast_ - defenderFirst_ + 1)),
                        0.0);
    }

    // A state reached from the strip, by the armies lost.
    void Add(std::int64_t attackerLost, std::int64_t defenderLost, double p)
    {
        reached_[At(attackerLost, defenderLost)] += p;
        lost_.Add(p * static_cast<double>(attackerLost + defenderLost));
        total_.Add(p);
        any_ = true;
    }

    bool Empty() const { return !any_; }
    double Total() const { return total_.Value(); }
    double Lost() const { return lost_.Value(); }

    // The states by level, each from its fewest attacker armies.
    std::vector<LevelSeed> Seeds() const
    {
        std::vector<LevelSeed> seeds;
        for (std::int64_t all = attackerFirst_ + defenderFirst_; any_ && all <= attackerLast_ + defenderLast_; ++all) {
            const std::int64_t first = std::max(attackerFirst_, all - defenderLast_);
            const std::int64_t last = std::min(attackerLast_, all - defenderFirst_);
            std::int64_t low = last + 1;
            std::int64_t high = first - 1;
            for (std::int64_t a = first; a <= last; ++a)
                if (reached_[At(a, all - a)] != 0) {
                    low = std::min(low, a);
                    high = a;
                }
            if (low > high)
                continue;
            LevelSeed seed{static_cast<std::int32_t>(attacker_ + defender_ - all),
                           static_cast<std::int32_t>(attacker_ - high), {}};
            seed.reached.resize(static_cast<std::size_t>(high - low + 1));
            for (std::int64_t a = low; a <= high; ++a)
                seed.reached[static_cast<std::size_t>(high - a)] = reached_[At(a, all - a)];
            seeds.push_back(std::move(seed));
        }
        return seeds;
    }

private:
    std::size_t At(std::int64_t attackerLost, std::int64_t defenderLost) const
    {
        return static_cast<std::size_t>((attackerLost - attackerFirst_) * (defenderLast_ - defenderFirst_ + 1) +
                                        (defenderLost - defenderFirst_));
    }

    std::int64_t attacker_;
    std::int64_t defender_;
    std::int64_t attackerFirst_ = 0;
    std::int64_t attackerLast_ = -1;
    std::int64_t defenderFirst_ = 0;
    std::int64_t defenderLast_ = -1;
    std::vector<double> reached_;
    CompensatedSum lost_;
    CompensatedSum total_;
    bool any_ = false;
};

// Every throw out of the region from the states of a strip before one of its lines, where the
// states also before the other line (`skipOther` armies of the other side lost or more) are left
// to that line's strip.
void LeaveFrom(const LayerStrip& strip, JumpAxis axis, const Step& full, const Region& region, std::int64_t skipOther,
               Leaving& leaving)
{
    for (std::size_t k = 0; k < strip.reached.size(); ++k) {
        const std::int64_t along = (strip.firstLayer + static_cast<std::int64_t>(k)) * strip.unit;
        const Series& layer = strip.reached[k];
        for (std::size_t t = 0; t < layer.terms.size(); ++t) {
            const std::int64_t other = layer.first + static_cast<std::int64_t>(t);
            const double p = layer.terms[t];
            if (other >= skipOther || p == 0)
                continue;
            const std::int64_t attackerLost = axis == JumpAxis::Defender ? other : along;
            const std::int64_t defenderLost = axis == JumpAxis::Defender ? along : other;
            for (const Outcome& o : full.outcomes)
                if (!region.Holds(attackerLost + o.attackerLost, defenderLost + o.defenderLost))
                    leaving.Add(attackerLost + o.attackerLost, defenderLost + o.defenderLost, p * o.probability);
        }
    }
}

// Two passes' ends as one.
void Merge(PassEnds& into, const PassEnds& more)
{
    if (!more.wins.empty()) {
        if (into.wins.empty()) {
            into.wins = more.wins;
            into.winsFirst = more.winsFirst;
        } else {
            const std::int32_t first = std::min(into.winsFirst, more.winsFirst);
            const std::int32_t last =
                std::max(into.winsFirst + static_cast<std::int32_t>(into.wins.size()),
                         more.winsFirst + static_cast<std::int32_t>(more.wins.size()));
            std::vector<double> wins(static_cast<std::size_t>(last - first), 0.0);
            for (std::size_t k = 0; k < into.wins.size(); ++k)
                wins[static_cast<std::size_t>(into.winsFirst - first) + k] += into.wins[k];
            for (std::size_t k = 0; k < more.wins.size(); ++k)
                wins[static_cast<std::size_t>(more.winsFirst - first) + k] += more.wins[k];
            into.wins.swap(wins);
            into.winsFirst = first;
        }
    }
    for (const auto& [key, p] : more.stops)
        into.stops[key] += p;
    into.throws += more.throws;
    into.dropped += more.dropped;
    into.fewest = std::min(into.fewest, more.fewest);
}

// The region's throws jumped over and the states beyond passed on level by level, one line's
// leavers at a time (each keeps its levels' states few); nothing where no jump pays.
std::optional<PassEnds> JumpedPass(const RunSettings& dice, std::int32_t stop, const Step& full, const Region& region,
                                   const ExactWork& work, PassShare share, JumpRoute route = JumpRoute::Cheaper)
{
    const bool byDefender = CanCross(full, JumpAxis::Defender, region.defenderRoom, region.attackerRoom);
    const bool byAttacker = CanCross(full, JumpAxis::Attacker, region.attackerRoom, region.defenderRoom);
    std::int32_t mostDefenderLost = 0;
    for (const Outcome& o : full.outcomes)
        mostDefenderLost = std::max(mostDefenderLost, o.defenderLost);

    std::optional<Leaving> acrossDefender;
    std::optional<Leaving> acrossAttacker;
    double dropped = 0;
    if (byDefender) {
        const auto strip =
            StripBeforeLine(full, JumpAxis::Defender, region.defenderRoom, region.attackerRoom, work, route);
        if (!strip)
            return std::nullopt;
        acrossDefender.emplace(region, *strip, JumpAxis::Defender, full);
        LeaveFrom(*strip, JumpAxis::Defender, full, region, region.attackerRoom + 1, *acrossDefender);
        dropped += strip->dropped;
    }
    if (byAttacker) {
        const auto strip =
            StripBeforeLine(full, JumpAxis::Attacker, region.attackerRoom, region.defenderRoom, work, route);
        if (!strip)
            return std::nullopt;
        // The states before both lines are the defender's strip's, where it was worked out.
        const std::int64_t skip = byDefender ? region.defenderRoom - mostDefenderLost + 1 : region.defenderRoom + 1;
        acrossAttacker.emplace(region, *strip, JumpAxis::Attacker, full);
        LeaveFrom(*strip, JumpAxis::Attacker, full, region, skip, *acrossAttacker);
        dropped += strip->dropped;
    }
    // Every path leaves the region once: what left, with what was given up, is all there was.
    double left = 0;
    double lost = 0;
    for (const std::optional<Leaving>* leaving : {&acrossDefender, &acrossAttacker})
        if (*leaving) {
            left += (*leaving)->Total();
            lost += (*leaving)->Lost();
        }
    if (std::abs(1 - left) > 1e-9 + dropped)
        return std::nullopt;

    // The throws in the region: each costs the armies of one outcome on average, and what left
    // had lost so many in all.
    double armiesPerThrow = 0;
    for (const Outcome& o : full.outcomes)
        armiesPerThrow += o.probability * (o.attackerLost + o.defenderLost);

    PassEnds ends;
    ends.fewest = region.attacker;
    const PassShare half{share.done, share.share / 2};
    if (acrossDefender && !acrossDefender->Empty())
        Merge(ends, LevelPass(dice, stop, region.attacker, {1.0}, region.defender, work, half, {},
                              acrossDefender->Seeds()));
    if (acrossAttacker && !acrossAttacker->Empty())
        Merge(ends, LevelPass(dice, stop, region.attacker, {1.0}, region.defender, work,
                              PassShare{share.done + half.share, half.share}, {}, acrossAttacker->Seeds()));
    ends.throws += lost / armiesPerThrow * full.throws;
    ends.dropped += dropped;
    return ends;
}

// Whether a jump over the region costs less than the pass level by level: the pass goes through
// every level with the states a throw can have reached, a band about as wide as the strips
// before the lines.
bool JumpPays(const Step& full, const Region& region)
{
    if (!OutlookAt(full, JumpAxis::Defender, region.defenderRoom).reached ||
        !OutlookAt(full, JumpAxis::Attacker, region.attackerRoom).reached)
        return false;
    // Only the lines that the walk can cross are worked out.
    double terms = 0;
    double work = 0;
    for (const auto& [axis, room, otherRoom] : {std::tuple{JumpAxis::Defender, region.defenderRoom, region.attackerRoom},
                                                std::tuple{JumpAxis::Attacker, region.attackerRoom, region.defenderRoom}})
        if (CanCross(full, axis, room, otherRoom)) {
            const StripCost cost = EstimateStrip(full, axis, room);
            terms = std::max(terms, cost.terms);
            work = std::max(work, cost.work);
        }
    const double levels = static_cast<double>(region.attackerRoom + region.defenderRoom);
    const double levelWork = levels * terms * static_cast<double>(full.outcomes.size()) / 2;
    return kJumpWork * work < levelWork;
}

}  // namespace

namespace {

Region RegionOf(const RunSettings& dice, std::int32_t stop, std::int32_t attacker, std::int32_t defender)
{
    const std::int32_t pairs = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    return {attacker, defender, std::int64_t{attacker} - std::max(dice.lngAttackerDice, stop + 1 + pairs),
            std::int64_t{defender} - std::max(dice.lngDefenderDice, pairs + 1)};
}

bool RoomToJump(const RunSettings& dice, const Region& region)
{
    return std::min(dice.lngAttackerDice, dice.lngDefenderDice) <= kMaxOutcomePairs &&
           region.attackerRoom >= kShortestJump && region.defenderRoom >= kShortestJump;
}

}  // namespace

std::optional<PassEnds> JumpPass(const RunSettings& dice, std::int32_t stop, std::int32_t attacker,
                                 std::int32_t defender, const ExactWork& work, PassShare share, JumpRoute route)
{
    const Region region = RegionOf(dice, stop, attacker, defender);
    if (!RoomToJump(dice, region))
        return std::nullopt;
    return JumpedPass(dice, stop, MakeStep(dice), region, work, share, route);
}

// One start, no play: the throws of full dice away from every end are jumped over at once where
// that costs less.
PassEnds ForwardPass(const RunSettings& dice, std::int32_t stop, std::int32_t firstAttacker,
                     const std::vector<double>& start, std::int32_t defender, const ExactWork& work, PassShare share,
                     TerritoryPlay play)
{
    if (play.steps == nullptr && start.size() == 1 && start.front() == 1) {
        const Region region = RegionOf(dice, stop, firstAttacker, defender);
        if (RoomToJump(dice, region)) {
            const Step full = MakeStep(dice);
            if (JumpPays(full, region))
                if (std::optional<PassEnds> ends = JumpedPass(dice, stop, full, region, work, share))
                    return *std::move(ends);
        }
    }
    return LevelPass(dice, stop, firstAttacker, start, defender, work, share, play);
}

}  // namespace mMain
