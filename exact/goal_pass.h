#pragma once

// The chance to take every territory of a chain from each state, worked out backward for one
// attacker count after another: all that the armies a goal needs ask for, and no assumption that
// more armies do better.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle_steps.h"
#include "run_settings.h"
#include "whole_battle_settings.h"

namespace mMain {

// The chance to take every territory from here, and the chance not to, each worked out on its
// own: one near 0 keeps its precision, where 1 minus the other would have none left.
struct Chance {
    double win = 0;
    double lose = 1;
};

// The chances of one attacker count against every defender count of a territory. Only a range
// is held; below it the chance is taken as 1, above it as 0, and every chance so taken lies
// within a negligible amount of it (see ChainBackward).
struct BandRow {
    std::int32_t low = 0;          // the first defender count held (0: the territory just taken)
    std::vector<Chance> chances;   // from low on

    std::int32_t High() const { return low + static_cast<std::int32_t>(chances.size()) - 1; }
    Chance At(std::int32_t defenders) const
    {
        if (defenders < low)
            return {1, 0};
        if (defenders > High())
            return {0, 1};
        return chances[static_cast<std::size_t>(defenders - low)];
    }
};

// The chance to take every territory of one territory's history, by attacker count: 0 below the
// first count that reached more than the negligible, then as worked out, and 1 in a run at the
// end that came within the negligible of it.
class ChanceSeries {
public:
    explicit ChanceSeries(double negligible) : negligible_(negligible) {}
    void Push(std::int32_t armies, Chance chance);
    Chance At(std::int32_t armies) const;

private:
    double negligible_;
    std::int32_t first_ = -1;     // the attacker count of values_[0]; -1 while every chance was ~0
    std::vector<Chance> values_;
    std::int32_t ones_ = 0;       // chances of ~1 after values_, not yet written out
};

// Territory t's chance W_t(a, d) of taking it and every one after it, from a attacker armies
// against d defenders left in it, for a = stopAt + 1, stopAt + 2, ... one row at a time. A
// throw lowers a or d, so a row needs only the rows of the few attacker counts below it and
// its own lower defender counts; a conquest with k armies left continues at
// W_{t+1}(k - leave, D_{t+1}), a row worked out long before.
//
// Chances within `negligible` of 0 or of 1 are taken as 0 or 1, and only the band of defender
// counts between them is worked out: a handful of states per row where the chance turns, not
// every defender count. A chance whose every successor is so taken is a weighted mean of them
// and so lies within as much of 0 or 1 itself. Each state is passed through at most once by an
// attack, so the chance of every start is off by at most `negligible` times the throws of the
// longest attack (with a million armies a side, 1e-30 leaves it within 1e-23).
class ChainBackward {
public:
    // The caller has checked the settings and that no throw has more than kMaxOutcomePairs pairs.
    // Under a defender's play (chosen), each state's step is that of the choice made there: the
    // play must hold the rows of each attacker count before Advance() reaches it.
    ChainBackward(const RunSettings& dice, std::vector<std::int32_t> defenders, std::int32_t leave,
                  std::int32_t stopAt, double negligible, ChoiceSteps* chosen = nullptr);

    // Works out the next attacker count's rows, one per territory.
    void Advance();
    // The attacker count of the last rows worked out (stopAt before the first).
    std::int32_t Armies() const { return armies_; }
    // Territory t's row of Armies() - back, back below the depth of the rows kept (2 at least).
    const BandRow& Row(std::size_t territory, std::int32_t back = 0) const;
    // The chance to take every territory with Armies() armies.
    Chance Start() const { return Row(0).At(defenders_.front()); }

private:
    BandRow& Slot(std::size_t territory, std::int32_t armies);
    Chance Boundary(std::size_t territory, std::int32_t armies) const;
    void AdvanceTerritory(std::size_t territory);
    // The chances of `count` defender counts from `first` on, where the full step's every
    // successor is held.
    void StraightLoop(std::int32_t first, std::size_t count, const BandRow* const* below, Chance* out) const;

    RunSettings dice_;
    std::vector<std::int32_t> defenders_;
    std::int32_t leave_;
    std::int32_t stopAt_;
    double negligible_;
    std::int32_t armies_;
    std::int32_t depth_;                        // rows kept per territory: the most a throw costs, and one
    std::vector<std::vector<BandRow>> rows_;    // [territory][armies % depth_]
    std::vector<ChanceSeries> series_;          // [territory]: W_t(a, D_t) by a
    ChoiceSteps* chosen_;
    std::vector<Steps> steps_;  // one for every territory under a play, else one for all
    // The last full step's outcomes, split by whether they cost the attacker an army.
    struct Split {
        const Step* step = nullptr;
        std::vector<Outcome> within;     // none: the defender alone loses
        std::vector<Outcome> fromBelow;
        std::int32_t mostWithin = 0;     // the most defenders one of `within` costs
    } split_;
};

}  // namespace mMain
