#include "goal_pass.h"

#include <algorithm>
#include <array>
#include <utility>

namespace mMain {

namespace {

// out[k] for k < count: the outcomes from the rows below read src[b][k], those within the row
// read out[k - back[w]], written before. Counts known at compile time let the loop keep both
// chances of a state in one register pair.
template <int kBelow, int kWithin>
void Straight(const double* pBelow, const Chance* const* src, const double* pWithin, const std::ptrdiff_t* back,
              std::size_t count, Chance* out)
{
    for (std::size_t k = 0; k < count; ++k) {
        double win = 0;
        double lose = 0;
        for (int b = 0; b < kBelow; ++b) {
            win += pBelow[b] * src[b][k].win;
            lose += pBelow[b] * src[b][k].lose;
        }
        for (int w = 0; w < kWithin; ++w) {
            const Chance& c = out[static_cast<std::ptrdiff_t>(k) - back[w]];
            win += pWithin[w] * c.win;
            lose += pWithin[w] * c.lose;
        }
        out[k] = {win, lose};
    }
}

// The same with one outcome within the row, back kBack defender counts: out[k] = S[k] +
// p out[k - kBack], S[k] from the rows below. Written as out[k] = S[k] + p S[k - kBack] +
// p^2 out[k - 2 kBack], it runs 2 kBack chains of additions side by side, held in registers,
// rather than kBack: the chains, not the arithmetic, bound the loop.
template <int kBelow, int kBack>
void StraightOne(const double* pBelow, const Chance* const* src, double p, std::size_t count, Chance* out)
{
    const double p2 = p * p;
    const auto fromBelow = [&](std::size_t k) {
        double win = 0;
        double lose = 0;
        for (int b = 0; b < kBelow; ++b) {
            win += pBelow[b] * src[b][k].win;
            lose += pBelow[b] * src[b][k].lose;
        }
        return Chance{win, lose};
    };
    constexpr std::size_t kRun = 2 * kBack;
    const std::size_t head = std::min(count, kRun);
    Chance s[kBack];
    for (std::size_t k = 0; k < head; ++k) {
        const Chance c = fromBelow(k);
        const Chance& before = out[static_cast<std::ptrdiff_t>(k) - kBack];
        out[k] = {c.win + p * before.win, c.lose + p * before.lose};
        s[k % kBack] = c;
    }
    Chance o[kRun];
    for (std::size_t j = 0; j < head; ++j)
        o[j] = out[j];
    std::size_t k0 = head;
    for (; k0 + kRun <= count; k0 += kRun)
        for (std::size_t j = 0; j < kRun; ++j) {
            const Chance c = fromBelow(k0 + j);
            Chance& sj = s[j % kBack];
            o[j] = {c.win + p * sj.win + p2 * o[j].win, c.lose + p * sj.lose + p2 * o[j].lose};
            sj = c;
            out[k0 + j] = o[j];
        }
    for (std::size_t k = k0; k < count; ++k) {
        const Chance c = fromBelow(k);
        const Chance& before = out[static_cast<std::ptrdiff_t>(k) - kBack];
        out[k] = {c.win + p * before.win, c.lose + p * before.lose};
    }
}

void StraightAny(int below, int within, const double* pBelow, const Chance* const* src, const double* pWithin,
                 const std::ptrdiff_t* back, std::size_t count, Chance* out)
{
    for (std::size_t k = 0; k < count; ++k) {
        double win = 0;
        double lose = 0;
        for (int b = 0; b < below; ++b) {
            win += pBelow[b] * src[b][k].win;
            lose += pBelow[b] * src[b][k].lose;
        }
        for (int w = 0; w < within; ++w) {
            const Chance& c = out[static_cast<std::ptrdiff_t>(k) - back[w]];
            win += pWithin[w] * c.win;
            lose += pWithin[w] * c.lose;
        }
        out[k] = {win, lose};
    }
}

}  // namespace

void ChanceSeries::Push(std::int32_t armies, Chance chance)
{
    if (first_ < 0) {
        if (chance.win <= negligible_)
            return;
        first_ = armies;
    } else if (chance.lose <= negligible_) {
        ++ones_;
        return;
    }
    // A chance that falls again after a run of ~1: the run is written out, the order kept.
    values_.insert(values_.end(), static_cast<std::size_t>(ones_), Chance{1, 0});
    ones_ = 0;
    values_.push_back(chance);
}

Chance ChanceSeries::At(std::int32_t armies) const
{
    if (first_ < 0 || armies < first_)
        return {0, 1};
    const auto k = static_cast<std::size_t>(armies - first_);
    return k < values_.size() ? values_[k] : Chance{1, 0};
}

ChainBackward::ChainBackward(const RunSettings& dice, std::vector<std::int32_t> defenders, std::int32_t leave,
                             std::int32_t stopAt, double negligible, ChoiceSteps* chosen)
    : dice_(dice), defenders_(std::move(defenders)), leave_(leave), stopAt_(stopAt), negligible_(negligible),
      armies_(stopAt), chosen_(chosen)
{
    for (std::size_t t = 0; t < (chosen ? defenders_.size() : 1); ++t)
        steps_.emplace_back(dice, TerritoryPlay{chosen, t});
    const std::int32_t mostDefenders = *std::max_element(defenders_.begin(), defenders_.end());
    depth_ = std::max(MostPairs(dice, kMaxArmies, mostDefenders), 1) + 1;
    rows_.assign(defenders_.size(), std::vector<BandRow>(static_cast<std::size_t>(depth_)));
    series_.assign(defenders_.size(), ChanceSeries(negligible));
    // At the stop or below the attacker takes nothing more; only a throw that took the last
    // territory at once counts, and it is won.
    for (std::size_t t = 0; t < defenders_.size(); ++t)
        for (std::int32_t armies = std::max(0, stopAt - depth_ + 1); armies <= stopAt; ++armies)
            Slot(t, armies) = BandRow{t + 1 == defenders_.size() ? 1 : 0, {}};
}

BandRow& ChainBackward::Slot(std::size_t territory, std::int32_t armies)
{
    return rows_[territory][static_cast<std::size_t>(armies % depth_)];
}

const BandRow& ChainBackward::Row(std::size_t territory, std::int32_t back) const
{
    return rows_[territory][static_cast<std::size_t>((armies_ - back) % depth_)];
}

// Territory t taken with `armies` left: won if it was the last; otherwise the others fight on
// against the next territory, unless they are at the stop or below.
Chance ChainBackward::Boundary(std::size_t territory, std::int32_t armies) const
{
    if (territory + 1 == defenders_.size())
        return {1, 0};
    const std::int32_t fighting = armies - leave_;
    return fighting > stopAt_ ? series_[territory + 1].At(fighting) : Chance{0, 1};
}

void ChainBackward::Advance()
{
    ++armies_;
    for (std::size_t t = 0; t < defenders_.size(); ++t)
        AdvanceTerritory(t);
    for (std::size_t t = 0; t < defenders_.size(); ++t)
        series_[t].Push(armies_, Row(t).At(defenders_[t]));
}

void ChainBackward::StraightLoop(std::int32_t first, std::size_t count, const BandRow* const* below,
                                 Chance* out) const
{
    constexpr std::size_t kMost = (kMaxOutcomePairs + 1) * (kMaxOutcomePairs + 1);
    std::array<double, kMost> pBelow{};
    std::array<const Chance*, kMost> src{};
    std::array<double, kMost> pWithin{};
    std::array<std::ptrdiff_t, kMost> back{};
    int nBelow = 0;
    for (const Outcome& o : split_.fromBelow) {
        const BandRow& r = *below[o.attackerLost];
        pBelow[static_cast<std::size_t>(nBelow)] = o.probability;
        src[static_cast<std::size_t>(nBelow++)] = r.chances.data() + (first - o.defenderLost - r.low);
    }
    int nWithin = 0;
    for (const Outcome& o : split_.within) {
        pWithin[static_cast<std::size_t>(nWithin)] = o.probability;
        back[static_cast<std::size_t>(nWithin++)] = o.defenderLost;
    }
    const auto run = [&](auto straight) { straight(pBelow.data(), src.data(), pWithin.data(), back.data(), count, out); };
    if (nWithin == 1 && back[0] <= 3 && nBelow >= 1 && nBelow <= 3) {
        const auto one = [&](auto straight) { straight(pBelow.data(), src.data(), pWithin[0], count, out); };
        switch (nBelow * 4 + static_cast<int>(back[0])) {
        case 1 * 4 + 1: return one(StraightOne<1, 1>);
        case 1 * 4 + 2: return one(StraightOne<1, 2>);
        case 1 * 4 + 3: return one(StraightOne<1, 3>);
        case 2 * 4 + 1: return one(StraightOne<2, 1>);
        case 2 * 4 + 2: return one(StraightOne<2, 2>);
        case 2 * 4 + 3: return one(StraightOne<2, 3>);
        case 3 * 4 + 1: return one(StraightOne<3, 1>);
        case 3 * 4 + 2: return one(StraightOne<3, 2>);
        default: return one(StraightOne<3, 3>);
        }
    }
    switch (nBelow * 4 + nWithin) {
    case 1 * 4 + 0: return run(Straight<1, 0>);
    case 1 * 4 + 1: return run(Straight<1, 1>);
    case 2 * 4 + 0: return run(Straight<2, 0>);
    case 2 * 4 + 1: return run(Straight<2, 1>);
    case 2 * 4 + 2: return run(Straight<2, 2>);
    case 3 * 4 + 0: return run(Straight<3, 0>);
    case 3 * 4 + 1: return run(Straight<3, 1>);
    case 3 * 4 + 2: return run(Straight<3, 2>);
    case 3 * 4 + 3: return run(Straight<3, 3>);
    default: StraightAny(nBelow, nWithin, pBelow.data(), src.data(), pWithin.data(), back.data(), count, out);
    }
}

void ChainBackward::AdvanceTerritory(std::size_t t)
{
    const std::int32_t a = armies_;
    const std::int32_t all = defenders_[t];
    const double negligible = negligible_;
    const std::int32_t defenderDice = dice_.lngDefenderDice;
    const Chance boundary = Boundary(t, a);
    std::array<const BandRow*, kMaxOutcomePairs + 2> below{};
    for (std::int32_t i = 1; i < depth_ && i <= a; ++i)
        below[static_cast<std::size_t>(i)] = &Slot(t, a - i);
    BandRow& row = Slot(t, a);

    // Every defender count from defenderDice on throws the same dice against these armies; under
    // a play, the choices differ from count to count.
    Steps& steps = steps_[chosen_ ? t : 0];
    const Step* full = all >= defenderDice && !chosen_ ? &steps.At(a, defenderDice) : nullptr;
    if (full != split_.step) {
        split_ = {full, {}, {}, 0};
        if (full)
            for (const Outcome& o : full->outcomes) {
                (o.attackerLost == 0 ? split_.within : split_.fromBelow).push_back(o);
                if (o.attackerLost == 0)
                    split_.mostWithin = std::max(split_.mostWithin, o.defenderLost);
            }
    }
    const std::vector<Outcome>& fromBelow = split_.fromBelow;
    const std::int32_t mostWithin = split_.mostWithin;
    // The counts whose steps differ.
    const std::int32_t varying = chosen_ ? all : std::min(all, defenderDice - 1);

    // The first defender count whose chance is not ~1 by its successors alone.
    std::int32_t low = 0;
    if (boundary.lose <= negligible) {
        low = all + 1;
        bool found = false;
        for (std::int32_t d = 1; d <= varying && !found; ++d)
            for (const Outcome& o : steps.At(a, d).outcomes)
                if (o.attackerLost > 0 && d - o.defenderLost >= below[static_cast<std::size_t>(o.attackerLost)]->low) {
                    low = d;
                    found = true;
                    break;
                }
        if (!found && full) {
            std::int32_t first = all + 1;
            for (const Outcome& o : fromBelow)
                first = std::min(first, below[static_cast<std::size_t>(o.attackerLost)]->low + o.defenderLost);
            low = std::min(all + 1, std::max(defenderDice, first));
        }
    }
    // Beyond `reach` only the outcomes within the row can lead anywhere but to ~0.
    std::int32_t reach = varying;
    for (const Outcome& o : fromBelow)
        reach = std::max(reach, below[static_cast<std::size_t>(o.attackerLost)]->High() + o.defenderLost);
    // Where every successor is held (in the rows below, or already in this one), a straight loop.
    std::int32_t fastLow = std::max({defenderDice, low + mostWithin, 1});
    std::int32_t fastHigh = all;
    for (const Outcome& o : fromBelow) {
        const BandRow& r = *below[static_cast<std::size_t>(o.attackerLost)];
        fastLow = std::max(fastLow, r.low + o.defenderLost);
        fastHigh = std::min(fastHigh, r.High() + o.defenderLost);
    }
    if (!full)
        fastLow = all + 1;

    row.low = low;
    std::vector<Chance>& chances = row.chances;
    chances.clear();
    const auto general = [&](std::int32_t d, const Step& step) {
        Chance sum{0, 0};
        for (const Outcome& o : step.outcomes) {
            const std::int32_t next = d - o.defenderLost;
            Chance c;
            if (o.attackerLost > 0)
                c = below[static_cast<std::size_t>(o.attackerLost)]->At(next);
            else if (next >= low)
                c = chances[static_cast<std::size_t>(next - low)];
            else
                c = {1, 0};
            sum.win += o.probability * c.win;
            sum.lose += o.probability * c.lose;
        }
        chances.push_back(sum);
    };
    std::int32_t quiet = 0;  // the last chances worked out that are ~0, in a row
    for (std::int32_t d = low; d <= all; ++d) {
        if (d > reach && quiet >= mostWithin)
            break;  // every successor from here on is ~0
        if (d == fastLow && fastLow <= fastHigh) {
            const auto start = static_cast<std::size_t>(d - low);
            const auto count = static_cast<std::size_t>(fastHigh - fastLow + 1);
            chances.resize(start + count);
            StraightLoop(d, count, below.data(), chances.data() + start);
            d = fastHigh;
            quiet = 0;
            while (quiet < mostWithin && static_cast<std::size_t>(quiet) < chances.size() &&
                   chances[chances.size() - 1 - static_cast<std::size_t>(quiet)].win <= negligible)
                ++quiet;
            continue;
        }
        if (d == 0) {
            chances.push_back(boundary);
        } else {
            general(d, d > varying ? *full : steps.At(a, d));
        }
        quiet = chances.back().win <= negligible ? quiet + 1 : 0;
    }

    // What came within the negligible of 1 at the start or of 0 at the end is taken as such.
    std::size_t ones = 0;
    while (ones < chances.size() && chances[ones].lose <= negligible)
        ++ones;
    chances.erase(chances.begin(), chances.begin() + static_cast<std::ptrdiff_t>(ones));
    row.low += static_cast<std::int32_t>(ones);
    while (!chances.empty() && chances.back().win <= negligible)
        chances.pop_back();
}

}  // namespace mMain
