#include "battle_odds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "compensated_sum.h"
#include "throw_split.h"

namespace mMain {

namespace {

// One outcome of a throw that changes something: the dice each side loses.
struct Outcome {
    std::int32_t attackerLost;
    std::int32_t defenderLost;
    double probability;
};

// A throw from a state, until it changes something. A throw of all ties (only without the
// advantage) leaves the state as it was: the state is thrown from again until some outcome
// changes it, which takes 1 / (1 - p00) throws on average and then gives each other outcome in
// proportion to its share.
struct Step {
    std::vector<Outcome> outcomes;
    double throws = 1;
    std::uint32_t downs = 0;  // bit k set: some outcome costs k armies in all
};

Step MakeStep(const RunSettings& dice)
{
    const std::optional<ThrowSplit> split = ExactThrowSplit(dice);
    if (!split)
        throw std::logic_error("A whole battle reached a throw of more than " + std::to_string(kMaxOutcomePairs) +
                               " pairs");
    // 1 - p00 as the sum of the other outcomes: p00 can be close to 1 only with the advantage
    // off, and a difference would lose the rest.
    double changes = 0;
    for (std::size_t i = 0; i < split->size(); ++i)
        for (std::size_t j = 0; j < split->size(); ++j)
            if (i + j > 0)
                changes += (*split)[i][j];
    Step step;
    for (std::size_t i = 0; i < split->size(); ++i)
        for (std::size_t j = 0; j < split->size(); ++j)
            if (i + j > 0 && (*split)[i][j] > 0)
                step.outcomes.push_back(
                    {static_cast<std::int32_t>(i), static_cast<std::int32_t>(j), (*split)[i][j] / changes});
    step.throws = 1 / changes;
    // The shares, rounded each on its own, sum to 1 within a few units in the last place; a
    // battle of a million armies passes its probability on through a million throws, and a sum
    // off by the same amount each time would drift by as many units. The likeliest outcome takes
    // up what the others leave, so that the shares sum to 1 as closely as doubles can.
    if (!step.outcomes.empty()) {
        const auto likeliest = std::max_element(step.outcomes.begin(), step.outcomes.end(),
                                                [](const Outcome& x, const Outcome& y) {
                                                    return x.probability < y.probability;
                                                });
        double others = 0;
        for (auto o = step.outcomes.begin(); o != step.outcomes.end(); ++o)
            if (o != likeliest)
                others += o->probability;
        likeliest->probability = 1 - others;
    }
    for (const Outcome& o : step.outcomes)
        step.downs |= 1U << (o.attackerLost + o.defenderLost);
    return step;
}

// The steps of every state a battle reaches, one per count of dice thrown, made when first needed.
class Steps {
public:
    explicit Steps(const RunSettings& dice) : dice_(dice) {}

    const Step& At(std::int32_t attackerArmies, std::int32_t defenderArmies)
    {
        const RunSettings thrown{std::min(dice_.lngAttackerDice, attackerArmies),
                                 std::min(dice_.lngDefenderDice, defenderArmies), dice_.blnDefAdvantage};
        const std::int64_t key = std::int64_t{thrown.lngAttackerDice} << 32 | thrown.lngDefenderDice;
        auto found = steps_.find(key);
        if (found == steps_.end())
            found = steps_.emplace(key, MakeStep(thrown)).first;
        return found->second;
    }

private:
    RunSettings dice_;
    std::unordered_map<std::int64_t, Step> steps_;  // its elements stay where they are
};

// The states of one level (attacker plus defender armies) that a throw can have reached: a range
// of attacker armies with their probabilities. It grows at either end as throws reach it, into
// room kept on both sides, so that it moves only now and then.
class Band {
public:
    bool Empty() const { return size_ == 0; }
    std::int32_t First() const { return first_; }
    std::int32_t Last() const { return first_ + size_ - 1; }
    double* At(std::int32_t attackerArmies) { return buffer_.data() + start_ + (attackerArmies - first_); }

    // Makes room for the attacker armies low..high, the new ones at 0.
    void Cover(std::int32_t low, std::int32_t high)
    {
        if (Empty()) {
            const auto size = static_cast<std::size_t>(high - low + 1);
            if (buffer_.size() < size + 64)
                buffer_.assign(4 * size + 256, 0.0);
            start_ = (buffer_.size() - size) * 3 / 4;  // the range moves mostly to fewer attacker armies
            first_ = low;
            size_ = high - low + 1;
            return;
        }
        const std::int32_t newFirst = std::min(first_, low);
        const std::int32_t newLast = std::max(Last(), high);
        const auto front = static_cast<std::size_t>(first_ - newFirst);
        const auto newSize = static_cast<std::size_t>(newLast - newFirst + 1);
        if (front > start_ || start_ - front + newSize > buffer_.size()) {
            std::vector<double> moved(4 * newSize + 256, 0.0);
            const std::size_t newStart = (moved.size() - newSize) * 3 / 4;
            std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(start_), size_,
                        moved.begin() + static_cast<std::ptrdiff_t>(newStart + front));
            buffer_.swap(moved);
            start_ = newStart;
        } else {
            start_ -= front;
        }
        first_ = newFirst;
        size_ = static_cast<std::int32_t>(newSize);
    }

    // Gives up the states at either end whose probability is below kNegligibleState; returns
    // their sum.
    double TrimNegligible()
    {
        double dropped = 0;
        while (size_ > 0 && *At(first_) < kNegligibleState) {
            dropped += *At(first_);
            *At(first_) = 0;
            ++first_;
            ++start_;
            --size_;
        }
        while (size_ > 0 && *At(Last()) < kNegligibleState) {
            dropped += *At(Last());
            *At(Last()) = 0;
            --size_;
        }
        return dropped;
    }

    // Empties the band, its room all 0 again.
    void Clear()
    {
        std::fill_n(buffer_.begin() + static_cast<std::ptrdiff_t>(start_), size_, 0.0);
        size_ = 0;
    }

private:
    std::vector<double> buffer_;
    std::size_t start_ = 0;   // where first_ lies in buffer_
    std::int32_t first_ = 0;  // the lowest attacker armies held
    std::int32_t size_ = 0;
};

// The most pairs of dice any throw of a battle has: those of its first throw, since armies only
// fall.
std::int32_t MostPairs(const RunSettings& dice, std::int32_t attackerArmies, std::int32_t defenderArmies)
{
    return std::min({dice.lngAttackerDice, dice.lngDefenderDice, attackerArmies, defenderArmies});
}

// The sum of count numbers in eight running sums: one running sum would wait for each addition
// to finish before the next, and take most of the time of a whole battle.
double SumOf(const double* x, std::size_t count)
{
    constexpr std::size_t kWays = 8;
    std::array<double, kWays> part{};
    std::size_t k = 0;
    for (; k + kWays <= count; k += kWays)
        for (std::size_t w = 0; w < kWays; ++w)
            part[w] += x[k + w];
    double sum = 0;
    for (; k < count; ++k)
        sum += x[k];
    for (const double p : part)
        sum += p;
    return sum;
}

// Passes the probabilities of the attacker armies low..high on to a level below, by outcomes
// that all lead there. Where every outcome's source lies within low..high, each target is
// worked out at once from all of them, a block at a time: one pass over the target rather than
// one per outcome.
void PassOn(const double* from, std::int32_t low, std::int32_t high, const std::vector<Outcome>& outcomes, Band& to)
{
    std::int32_t fewest = outcomes.front().attackerLost;
    std::int32_t most = fewest;
    for (const Outcome& o : outcomes) {
        fewest = std::min(fewest, o.attackerLost);
        most = std::max(most, o.attackerLost);
    }
    const std::int32_t coreLow = low - fewest;  // the targets with every source in low..high
    const std::int32_t coreHigh = high - most;
    const auto plain = [&](const Outcome& o, std::int32_t first, std::int32_t last) {
        double* target = to.At(first - o.attackerLost);
        const double* source = from + (first - low);
        const double p = o.probability;
        for (std::int32_t k = 0; k <= last - first; ++k)
            target[k] += p * source[k];
    };
    if (outcomes.size() == 1 || coreLow > coreHigh) {
        for (const Outcome& o : outcomes)
            plain(o, low, high);
        return;
    }
    for (const Outcome& o : outcomes) {
        plain(o, low, low + o.attackerLost - fewest - 1);
        plain(o, high - (most - o.attackerLost) + 1, high);
    }
    constexpr std::int32_t kBlock = 256;
    std::array<double, kBlock> sum;
    for (std::int32_t first = coreLow; first <= coreHigh; first += kBlock) {
        const std::int32_t size = std::min(kBlock, coreHigh - first + 1);
        sum.fill(0.0);
        for (const Outcome& o : outcomes) {
            const double* source = from + (first + o.attackerLost - low);
            const double p = o.probability;
            for (std::int32_t k = 0; k < size; ++k)
                sum[static_cast<std::size_t>(k)] += p * source[k];
        }
        double* target = to.At(first);
        for (std::int32_t k = 0; k < size; ++k)
            target[k] += sum[static_cast<std::size_t>(k)];
    }
}

std::int64_t EndKey(std::int32_t attackerLeft, std::int32_t defenderLeft)
{
    return std::int64_t{attackerLeft} << 32 | defenderLeft;
}

}  // namespace

// The states are worked through level by level, a level being the attacker's plus the
// defender's armies: every throw that changes something lowers it, by up to the pairs, so each
// state is finished once the levels above it are, and only the levels that a throw from the
// current one reaches are kept. A state's probability is that of ever reaching it; it passes on
// to the states its throw leads to, or to an end. Where both sides throw all their dice and no
// outcome ends the battle, every state has the same step, in a straight loop over the level.
std::optional<ExactBattle> ExactWholeBattle(const WholeBattleSettings& settings)
{
    const RunSettings& dice = settings.dice;
    CheckWholeBattle(settings);
    const std::int32_t mostPairs = MostPairs(dice, settings.attackerArmies, settings.defenderArmies);
    if (mostPairs > kMaxOutcomePairs)
        return std::nullopt;

    const std::int32_t stop = settings.stopAt;
    const auto levels = static_cast<std::size_t>(mostPairs) + 1;
    std::vector<Band> ring(levels);
    const auto bandOf = [&](std::int32_t level) -> Band& { return ring[static_cast<std::size_t>(level) % levels]; };
    const std::int32_t top = settings.attackerArmies + settings.defenderArmies;
    bandOf(top).Cover(settings.attackerArmies, settings.attackerArmies);
    *bandOf(top).At(settings.attackerArmies) = 1;

    Steps steps(dice);
    // The states with every die thrown and no end within reach of a throw.
    const std::int32_t fullPairs = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    const Step* full = fullPairs <= kMaxOutcomePairs
                           ? &steps.At(dice.lngAttackerDice, dice.lngDefenderDice)
                           : nullptr;
    const std::int32_t fullLow = std::max(dice.lngAttackerDice, stop + 1 + fullPairs);
    const std::int32_t fullDefenderLow = std::max(dice.lngDefenderDice, fullPairs + 1);

    // The full step's outcomes by the level they lead to.
    std::map<std::int32_t, std::vector<Outcome>> fullByDown;
    if (full)
        for (const Outcome& o : full->outcomes)
            fullByDown[o.attackerLost + o.defenderLost].push_back(o);

    std::unordered_map<std::int64_t, double> ends;
    CompensatedSum throws;
    CompensatedSum dropped;
    // The lowest level with a state left: the attacker above the stop, the defender above 0.
    for (std::int32_t level = top; level >= stop + 2; --level) {
        Band& band = bandOf(level);
        if (band.Empty())
            continue;
        dropped.Add(band.TrimNegligible());
        if (band.Empty())
            continue;
        // The states in low..high take the straight loop; none without a full step.
        std::int32_t low = std::max(band.First(), fullLow);
        std::int32_t high = std::min(band.Last(), level - fullDefenderLow);
        if (!full || low > high) {
            low = band.Last() + 1;
            high = band.Last();
        }
        // Room in the levels the throws reach, and only in those: with the advantage every
        // throw of full dice costs both sides as many armies, and the levels between stay empty.
        std::uint32_t downs = low <= high ? full->downs : 0;
        for (std::int32_t attacker = band.First(); attacker <= band.Last(); ++attacker) {
            if (attacker == low)
                attacker = high + 1;
            if (attacker <= band.Last() && *band.At(attacker) != 0)
                downs |= steps.At(attacker, level - attacker).downs;
        }
        for (std::int32_t down = 1; down <= mostPairs && level - down >= stop + 2; ++down) {
            const std::int32_t from = std::max(band.First() - down, stop + 1);
            const std::int32_t to = std::min(band.Last(), level - down - 1);
            if ((downs >> down & 1U) != 0 && from <= to)
                bandOf(level - down).Cover(from, to);
        }

        double levelThrows = 0;
        const auto general = [&](std::int32_t attacker) {
            const double reached = *band.At(attacker);
            if (reached == 0)
                return;
            const std::int32_t defender = level - attacker;
            const Step& step = steps.At(attacker, defender);
            levelThrows += reached * step.throws;
            for (const Outcome& o : step.outcomes) {
                const std::int32_t attackerLeft = attacker - o.attackerLost;
                const std::int32_t defenderLeft = defender - o.defenderLost;
                const double p = reached * o.probability;
                if (defenderLeft == 0 || attackerLeft <= stop)
                    ends[EndKey(attackerLeft, defenderLeft)] += p;
                else
                    *bandOf(attackerLeft + defenderLeft).At(attackerLeft) += p;
            }
        };
        for (std::int32_t attacker = band.First(); attacker < low; ++attacker)
            general(attacker);
        if (low <= high) {
            const double* from = band.At(low);
            const auto count = static_cast<std::size_t>(high - low + 1);
            levelThrows += SumOf(from, count) * full->throws;
            for (const auto& [down, outcomes] : fullByDown)
                PassOn(from, low, high, outcomes, bandOf(level - down));
        }
        for (std::int32_t attacker = high + 1; attacker <= band.Last(); ++attacker)
            general(attacker);
        throws.Add(levelThrows);
        band.Clear();
    }

    ExactBattle battle;
    battle.ends.reserve(ends.size());
    for (const auto& [key, p] : ends)
        battle.ends.push_back({static_cast<std::int32_t>(key >> 32), static_cast<std::int32_t>(key & 0xffffffff), p});
    std::sort(battle.ends.begin(), battle.ends.end(), [](const BattleEnd& x, const BattleEnd& y) {
        const bool xWins = x.defenderLeft == 0;
        const bool yWins = y.defenderLeft == 0;
        if (xWins != yWins)
            return yWins;
        if (x.defenderLeft != y.defenderLeft)
            return x.defenderLeft > y.defenderLeft;
        return x.attackerLeft < y.attackerLeft;
    });
    CompensatedSum total;
    CompensatedSum wins;
    CompensatedSum attackerLeft;
    CompensatedSum defenderLeft;
    for (const BattleEnd& end : battle.ends) {
        total.Add(end.probability);
        if (end.defenderLeft == 0)
            wins.Add(end.probability);
        attackerLeft.Add(end.probability * end.attackerLeft);
        defenderLeft.Add(end.probability * end.defenderLeft);
    }
    battle.odds = {wins.Value(), attackerLeft.Value(), defenderLeft.Value(), throws.Value()};
    battle.totalError = std::abs(1 - total.Value());
    battle.dropped = dropped.Value();
    return battle;
}

namespace {

// What a state leads to: the chance the attacker wins from it, each side's expected armies left,
// and the expected throws still to come.
struct Outlook {
    double wins = 0;
    double attackerLeft = 0;
    double defenderLeft = 0;
    double throws = 0;
};

// About how many states a battle one at a time works through: a level's band spreads as the
// square root of the throws so far, and ~12 standard deviations of it stay above
// kNegligibleState; or every state, if that is fewer.
double StatesForward(std::int32_t attackerArmies, std::int32_t defenderArmies)
{
    const double levels = static_cast<double>(attackerArmies) + defenderArmies;
    return std::min(static_cast<double>(attackerArmies) * defenderArmies, levels * (24 * std::sqrt(levels) + 24));
}

// Every state up to the highest armies, by attacker armies rising: each state's outlook is the
// average of those its step leads to, all with fewer armies. Only the rows of attacker armies
// that a throw reaches from the current row are kept. Where no throw can have more than
// kMaxOutcomePairs pairs only because a side has few armies, only those states are worked out;
// no state needs any other.
std::vector<std::optional<BattleOdds>> SweepBackward(const RunSettings& dice, std::int32_t attackerLow,
                                                     std::int32_t attackerHigh, std::int32_t defenderLow,
                                                     std::int32_t defenderHigh, std::int32_t stop)
{
    const std::int32_t mostPairs = std::min(MostPairs(dice, attackerHigh, defenderHigh), kMaxOutcomePairs);
    const auto rows = static_cast<std::size_t>(mostPairs) + 1;
    std::vector<std::vector<Outlook>> ring(rows, std::vector<Outlook>(static_cast<std::size_t>(defenderHigh) + 1));
    const auto outlook = [&](std::int32_t attacker, std::int32_t defender) -> Outlook {
        if (defender == 0)
            return {1, static_cast<double>(attacker), 0, 0};
        if (attacker <= stop)
            return {0, static_cast<double>(attacker), static_cast<double>(defender), 0};
        return ring[static_cast<std::size_t>(attacker) % rows][static_cast<std::size_t>(defender)];
    };
    const std::int32_t fullPairs = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    Steps steps(dice);
    // The step of every state where both sides throw all their dice.
    const Step* full = fullPairs <= kMaxOutcomePairs ? &steps.At(dice.lngAttackerDice, dice.lngDefenderDice)
                                                     : nullptr;

    const std::int32_t width = defenderHigh - defenderLow + 1;
    std::vector<std::optional<BattleOdds>> odds(static_cast<std::size_t>(attackerHigh - attackerLow + 1) *
                                                static_cast<std::size_t>(width));
    for (std::int32_t attacker = stop + 1; attacker <= attackerHigh; ++attacker) {
        const std::int32_t highest =
            fullPairs <= kMaxOutcomePairs || attacker <= kMaxOutcomePairs ? defenderHigh
                                                                          : std::min(defenderHigh, kMaxOutcomePairs);
        std::vector<Outlook>& row = ring[static_cast<std::size_t>(attacker) % rows];
        for (std::int32_t defender = 1; defender <= highest; ++defender) {
            const Step& step = full && attacker >= dice.lngAttackerDice && defender >= dice.lngDefenderDice
                                   ? *full
                                   : steps.At(attacker, defender);
            Outlook o{0, 0, 0, step.throws};
            for (const Outcome& outcome : step.outcomes) {
                const Outlook next = outlook(attacker - outcome.attackerLost, defender - outcome.defenderLost);
                o.wins += outcome.probability * next.wins;
                o.attackerLeft += outcome.probability * next.attackerLeft;
                o.defenderLeft += outcome.probability * next.defenderLeft;
                o.throws += outcome.probability * next.throws;
            }
            row[static_cast<std::size_t>(defender)] = o;
        }
        if (attacker < attackerLow)
            continue;
        for (std::int32_t defender = defenderLow; defender <= std::min(highest, defenderHigh); ++defender) {
            const Outlook& o = row[static_cast<std::size_t>(defender)];
            odds[static_cast<std::size_t>(attacker - attackerLow) * static_cast<std::size_t>(width) +
                 static_cast<std::size_t>(defender - defenderLow)] =
                BattleOdds{o.wins, o.attackerLeft, o.defenderLeft, o.throws};
        }
    }
    return odds;
}

}  // namespace

std::vector<std::optional<BattleOdds>> ExactWholeBattleSweep(const RunSettings& dice, std::int32_t attackerLow,
                                                             std::int32_t attackerHigh, std::int32_t defenderLow,
                                                             std::int32_t defenderHigh, std::int32_t stopAt)
{
    CheckDice(dice);
    for (const std::int32_t armies : {attackerLow, attackerHigh})
        CheckArmies("Attacker", armies);
    for (const std::int32_t armies : {defenderLow, defenderHigh})
        CheckArmies("Defender", armies);
    if (attackerLow > attackerHigh || defenderLow > defenderHigh)
        throw std::invalid_argument("A range of armies must not end below its start");
    CheckStop(stopAt, attackerLow);

    // The estimate stops growing once it passes the cost of the pass backward: a sweep of many
    // battles takes that pass long before all of them are counted.
    const double backward = static_cast<double>(attackerHigh - stopAt) * defenderHigh;
    double forward = 0;
    for (std::int32_t attacker = attackerLow; attacker <= attackerHigh && forward <= backward; ++attacker)
        for (std::int32_t defender = defenderLow; defender <= defenderHigh; ++defender)
            if (MostPairs(dice, attacker, defender) <= kMaxOutcomePairs && forward <= backward)
                forward += StatesForward(attacker, defender);
    if (backward <= forward)
        return SweepBackward(dice, attackerLow, attackerHigh, defenderLow, defenderHigh, stopAt);

    std::vector<std::optional<BattleOdds>> odds;
    odds.reserve(static_cast<std::size_t>(attackerHigh - attackerLow + 1) *
                 static_cast<std::size_t>(defenderHigh - defenderLow + 1));
    for (std::int32_t attacker = attackerLow; attacker <= attackerHigh; ++attacker)
        for (std::int32_t defender = defenderLow; defender <= defenderHigh; ++defender) {
            const std::optional<ExactBattle> battle = ExactWholeBattle({dice, attacker, defender, stopAt});
            odds.push_back(battle ? std::optional<BattleOdds>(battle->odds) : std::nullopt);
        }
    return odds;
}

}  // namespace mMain
