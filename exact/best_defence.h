#pragma once

// The defender's best play: after seeing the attacker's dice, the number of its own that leaves
// the attacker the least chance to take every territory. Worked out backward over every state,
// one attacker count after another, as the goal's pass works out chances.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle_pass.h"
#include "chain_settings.h"
#include "choice_outcomes.h"
#include "defender_play.h"
#include "exact_work.h"
#include "goal_pass.h"

namespace mMain {

// A choice of fewer dice is taken only where it lowers the attacker's chance by more than this
// share of it; otherwise, and where the choices tie, the defender throws its most dice. The
// chance is compared where it is known best: against a pattern where the chance with the
// defender's most dice is at most a half, the chance to win; against the others, the chance to
// lose (which keeps its precision where the chance to win is close to 1). So rounding never
// decides a choice, and a choice that changes the chance by less than a millionth of a
// millionth of it counts as none.
inline constexpr double kChoiceMargin = 1e-12;

// Territory t's chance V_t(a, d) under best play, for a = stopAt + 1, stopAt + 2, ... one row
// of every defender count at a time, each state's choices recorded in Play(). Against each
// pattern the defender takes the number of dice whose chance is least; where a throw can cost
// nobody (ties to nobody) a state's chance is a fixed point, found by fixing the choices,
// solving for the chance, and choosing again until the choices stay (each round lowers the
// chance, and there are finitely many choices).
class BestDefence {
public:
    // Settings checked by the caller (CheckBestPlay).
    BestDefence(const RunSettings& dice, std::vector<std::int32_t> defenders, std::int32_t leave, std::int32_t stopAt);

    // Works out the next attacker count's rows, one per territory.
    void Advance();
    // The attacker count of the last rows worked out (stopAt before the first).
    std::int32_t Armies() const { return armies_; }
    // Territory t's chance with Armies() attacker armies against so many defenders (0: the
    // territory just taken, the chance of going on from there).
    Chance At(std::size_t territory, std::int32_t defender) const;

    // In the last row's state (t, defender): against each pattern of the attacker's highest
    // dice, the attacker's chance if the defender throws 1, 2, ... its most dice this throw and
    // plays best after: [pattern][dice - 1].
    std::vector<std::vector<Chance>> Options(std::size_t territory, std::int32_t defender);

    // The choices of every row so far.
    const DefenderPlay& Play() const { return *play_; }
    std::shared_ptr<DefenderPlay> SharedPlay() const { return play_; }

private:
    Chance Value(std::size_t territory, std::int32_t attacker, std::int32_t defender) const;
    Chance Boundary(std::size_t territory, std::int32_t attacker) const;
    const LossTable& Table(std::int32_t size, std::int32_t k);
    void PrepareRows(std::size_t territory);
    // Fills tables_[k - 1] and the chance of each choice against each row of its table, without
    // the throw repeating, for k = 1..most (PrepareRows first).
    void Gather(std::int32_t defender, std::int32_t most, std::int32_t size);
    Chance Pass(const std::vector<double>& patternOdds, std::int32_t most, Chance self, bool choose, bool& changed);
    Chance Choose(const std::vector<double>& patternOdds, std::int32_t most);
    void AdvanceTerritory(std::size_t territory);

    RunSettings dice_;
    std::vector<std::int32_t> defenders_;
    std::int32_t leave_;
    std::int32_t stopAt_;
    std::int32_t armies_;
    std::int32_t depth_;                                 // rows kept per territory
    std::vector<std::vector<std::vector<Chance>>> rows_;  // [territory][armies % depth_][defender]
    std::vector<std::vector<Chance>> series_;            // [territory][armies - stopAt - 1]: V_t(a, D_t)
    ChoiceOutcomes outcomes_;
    std::shared_ptr<DefenderPlay> play_;
    std::vector<const LossTable*> tableOf_;  // [(size - 1) * most dice + k - 1]
    // Scratch of one state: by k - 1 and row, each choice's chance; by split, the successors';
    // by pattern, the choice made.
    std::vector<const LossTable*> tables_;
    std::vector<const Chance*> below_;
    std::vector<Chance> edge_;
    std::vector<std::vector<double>> optionWin_;
    std::vector<std::vector<double>> optionLose_;
    std::vector<double> nextWin_;
    std::vector<double> nextLose_;
    std::vector<std::uint8_t> chosen_;
    std::vector<std::uint32_t> ids_;
};

// One state of a battle or chain: territory t (from 0) with so many armies a side.
struct DefenceState {
    std::size_t territory = 0;
    std::int32_t attacker = 0;
    std::int32_t defender = 0;

    bool operator==(const DefenceState&) const = default;
};

// What each number of the defender's dice does in one state under best play, against each
// pattern of the attacker's highest dice (DefenderPlay::PatternsOf the attacker's dice there):
// the attacker's chance to take every territory if the defender throws 1, 2, ... its most dice
// this throw and plays best after ([pattern][dice - 1]), and the dice best play throws.
struct DefenceOptions {
    DefenceState state;
    std::int32_t attackerDice = 0;
    std::vector<std::vector<Chance>> chances;
    std::vector<std::uint8_t> chosen;
};

// The options of each state asked for (in the order asked), all in one pass backward up to the
// most attacker armies among them: a defender's card. Every state must lie within the chain
// (attacker above the stop, defender 1..its territory's armies); throws std::invalid_argument
// otherwise and beyond best play's limits, WorkStopped when asked to stop.
std::vector<DefenceOptions> OptionsOf(const ChainSettings& settings, const std::vector<DefenceState>& states,
                                      const ExactWork& work = {}, PassShare share = {});

// The defender's best play in every state of a battle or chain from every attacker count up to
// settings.attackerArmies (the dice, the stop and, in a chain, the leave as set). Throws
// std::invalid_argument beyond best play's limits (CheckBestPlay), WorkStopped when asked to stop.
std::shared_ptr<const DefenderPlay> PlanDefence(const ChainSettings& settings, const ExactWork& work = {},
                                                PassShare share = {});

}  // namespace mMain
