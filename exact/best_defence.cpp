#include "best_defence.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "run_model.h"

namespace mMain {

namespace {

// So many rounds of choosing again settle any state in practice (two or three do); beyond them
// the last choices stand.
constexpr int kMostRounds = 64;

}  // namespace

BestDefence::BestDefence(const RunSettings& dice, std::vector<std::int32_t> defenders, std::int32_t leave,
                         std::int32_t stopAt)
    : dice_(dice), defenders_(std::move(defenders)), leave_(leave), stopAt_(stopAt), armies_(stopAt),
      outcomes_(dice), play_(std::make_shared<DefenderPlay>(dice, defenders_, leave, stopAt))
{
    depth_ = std::min(dice.lngAttackerDice, dice.lngDefenderDice) + 1;
    rows_.resize(defenders_.size());
    for (std::size_t t = 0; t < defenders_.size(); ++t)
        rows_[t].assign(static_cast<std::size_t>(depth_),
                        std::vector<Chance>(static_cast<std::size_t>(defenders_[t]) + 1));
    series_.resize(defenders_.size());
    tables_.resize(static_cast<std::size_t>(dice.lngDefenderDice));
    tableOf_.assign(static_cast<std::size_t>(dice.lngDefenderDice * dice.lngDefenderDice), nullptr);
    optionWin_.resize(static_cast<std::size_t>(dice.lngDefenderDice));
    optionLose_.resize(static_cast<std::size_t>(dice.lngDefenderDice));
}

// Territory t taken with `attacker` armies left: won if it was the last; otherwise the others
// fight on against the next territory, unless they are at the stop or below.
Chance BestDefence::Boundary(std::size_t territory, std::int32_t attacker) const
{
    if (territory + 1 == defenders_.size())
        return {1, 0};
    const std::int32_t fighting = attacker - leave_;
    if (fighting <= stopAt_)
        return {0, 1};
    return series_[territory + 1][static_cast<std::size_t>(fighting - stopAt_ - 1)];
}

Chance BestDefence::Value(std::size_t territory, std::int32_t attacker, std::int32_t defender) const
{
    if (defender == 0)
        return Boundary(territory, attacker);
    if (attacker <= stopAt_)
        return {0, 1};
    return rows_[territory][static_cast<std::size_t>(attacker % depth_)][static_cast<std::size_t>(defender)];
}

Chance BestDefence::At(std::size_t territory, std::int32_t defender) const { return Value(territory, armies_, defender); }

const LossTable& BestDefence::Table(std::int32_t size, std::int32_t k)
{
    const auto at = static_cast<std::size_t>((size - 1) * dice_.lngDefenderDice + (k - 1));
    if (tableOf_[at] == nullptr)
        tableOf_[at] = &outcomes_.Losses(size, k);
    return *tableOf_[at];
}

void BestDefence::Gather(std::size_t territory, std::int32_t defender, std::int32_t most, std::int32_t size)
{
    const std::int32_t a = armies_;
    for (std::int32_t k = 1; k <= most; ++k) {
        const LossTable& table = Table(size, k);
        const auto i = static_cast<std::size_t>(k - 1);
        tables_[i] = &table;
        const std::size_t splits = table.splits.size();
        nextWin_.resize(splits);
        nextLose_.resize(splits);
        for (std::size_t s = 0; s < splits; ++s) {
            const Chance next = Value(territory, a - table.splits[s].first, defender - table.splits[s].second);
            nextWin_[s] = next.win;
            nextLose_[s] = next.lose;
        }
        const std::size_t rows = table.Rows();
        optionWin_[i].resize(rows);
        optionLose_[i].resize(rows);
        const double* odds = table.odds.data();
        for (std::size_t r = 0; r < rows; ++r, odds += splits) {
            double win = 0;
            double lose = 0;
            for (std::size_t s = 0; s < splits; ++s) {
                win += odds[s] * nextWin_[s];
                lose += odds[s] * nextLose_[s];
            }
            optionWin_[i][r] = win;
            optionLose_[i][r] = lose;
        }
    }
}

// The chance of the choices made, with the throw thrown again until it costs someone: each
// outcome's share of those that do.
Chance BestDefence::Solve(const std::vector<double>& patternOdds) const
{
    double win = 0;
    double lose = 0;
    double changes = 0;
    for (std::size_t p = 0; p < patternOdds.size(); ++p) {
        win += patternOdds[p] * bestWin_[p];
        lose += patternOdds[p] * bestLose_[p];
        changes += patternOdds[p] * bestChanges_[p];
    }
    if (changes <= 0)
        return {0, 1};
    return {win / changes, lose / changes};
}

// Against each pattern, k dice in place of the choice so far where they do better for the
// defender by the margin (or in any case, `first`), given the state's own chance `self` where
// the throw repeats. The chance is compared on one side for the whole state (`onWin`, see
// kChoiceMargin).
void BestDefence::Take(std::size_t patterns, std::int32_t k, bool first, Chance self, bool onWin)
{
    const auto i = static_cast<std::size_t>(k - 1);
    const LossTable& table = *tables_[i];
    const std::int32_t* rowOf = table.rowOf.data();
    const double* win = optionWin_[i].data();
    const double* lose = optionLose_[i].data();
    const double* stays = table.stays.data();
    const double* changes = table.changes.data();
    for (std::size_t p = 0; p < patterns; ++p) {
        const auto r = static_cast<std::size_t>(rowOf[p]);
        bool better = first;
        if (!first) {
            if (onWin)
                better = win[r] + stays[r] * self.win < (bestWin_[p] + bestStays_[p] * self.win) * (1 - kChoiceMargin);
            else
                better = lose[r] + stays[r] * self.lose > (bestLose_[p] + bestStays_[p] * self.lose) * (1 + kChoiceMargin);
        }
        if (better) {
            bestWin_[p] = win[r];
            bestLose_[p] = lose[r];
            bestStays_[p] = stays[r];
            bestChanges_[p] = changes[r];
            chosen_[p] = static_cast<std::uint8_t>(k);
        }
    }
}

// The most dice first: their chance says on which side chances are compared. Then fewer dice,
// from the most down, against each pattern. Where no throw repeats, the choices are made once.
// Where one can, the chance of the choices is solved for and the choices made again at that
// chance until they stay.
Chance BestDefence::Choose(const std::vector<double>& patternOdds, std::int32_t most)
{
    const std::size_t patterns = patternOdds.size();
    for (auto* v : {&bestWin_, &bestLose_, &bestStays_, &bestChanges_})
        v->resize(patterns);
    chosen_.resize(patterns);
    Take(patterns, most, true, {0, 0}, true);
    Chance self = Solve(patternOdds);
    if (most == 1)
        return self;
    const bool onWin = self.win <= self.lose;
    if (!outcomes_.CanRepeat()) {
        for (std::int32_t k = most - 1; k >= 1; --k)
            Take(patterns, k, false, {0, 0}, onWin);
        return Solve(patternOdds);
    }
    for (int round = 0; round < kMostRounds; ++round) {
        before_ = chosen_;
        if (round > 0)
            Take(patterns, most, true, self, onWin);
        for (std::int32_t k = most - 1; k >= 1; --k)
            Take(patterns, k, false, self, onWin);
        if (chosen_ == before_)
            break;
        self = Solve(patternOdds);
    }
    return self;
}

void BestDefence::AdvanceTerritory(std::size_t t)
{
    const std::int32_t a = armies_;
    const std::int32_t attackerDice = std::min(dice_.lngAttackerDice, a);
    const std::int32_t size = std::min(attackerDice, dice_.lngDefenderDice);
    const std::vector<double>& patternOdds = outcomes_.PatternOdds(attackerDice);
    std::vector<Chance>& row = rows_[t][static_cast<std::size_t>(a % depth_)];
    ids_.clear();
    DefenceChoice last;
    std::uint32_t lastId = 0;
    for (std::int32_t d = 1; d <= defenders_[t]; ++d) {
        const std::int32_t most = std::min(dice_.lngDefenderDice, d);
        Gather(t, d, most, size);
        row[static_cast<std::size_t>(d)] = Choose(patternOdds, most);
        // Neighbouring states mostly choose alike: compared with the last before looked up.
        if (ids_.empty() || last.mostDice != most || last.dice != chosen_) {
            last = {attackerDice, most, chosen_};
            lastId = play_->Intern(last);
        }
        ids_.push_back(lastId);
    }
    play_->AddRow(t, ids_);
    series_[t].push_back(row[static_cast<std::size_t>(defenders_[t])]);
}

void BestDefence::Advance()
{
    ++armies_;
    for (std::size_t t = 0; t < defenders_.size(); ++t)
        AdvanceTerritory(t);
}

std::vector<std::vector<Chance>> BestDefence::Options(std::size_t territory, std::int32_t defender)
{
    const std::int32_t attackerDice = std::min(dice_.lngAttackerDice, armies_);
    const std::int32_t size = std::min(attackerDice, dice_.lngDefenderDice);
    const std::int32_t most = std::min(dice_.lngDefenderDice, defender);
    const Chance self = At(territory, defender);
    Gather(territory, defender, most, size);
    std::vector<std::vector<Chance>> options(tables_.front()->rowOf.size());
    for (std::size_t p = 0; p < options.size(); ++p)
        for (std::int32_t k = 1; k <= most; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            const LossTable& table = *tables_[i];
            const auto row = static_cast<std::size_t>(table.rowOf[p]);
            const double stays = table.stays[row];
            options[p].push_back({optionWin_[i][row] + stays * self.win, optionLose_[i][row] + stays * self.lose});
        }
    return options;
}

std::shared_ptr<const DefenderPlay> PlanDefence(const ChainSettings& settings, const ExactWork& work, PassShare share)
{
    CheckBestPlay(settings);
    BestDefence defence(settings.dice, settings.defenderArmies, settings.leave, settings.stopAt);
    const double rows = settings.attackerArmies - settings.stopAt;
    while (defence.Armies() < settings.attackerArmies) {
        work.Check();
        if ((defence.Armies() & 63) == 0)
            work.Report(share.done + share.share * (defence.Armies() - settings.stopAt) / rows);
        defence.Advance();
    }
    work.Report(share.done + share.share);
    return defence.SharedPlay();
}

std::vector<DefenceOptions> OptionsOf(const ChainSettings& settings, const std::vector<DefenceState>& states,
                                      const ExactWork& work)
{
    std::int32_t most = settings.stopAt + 1;
    for (const DefenceState& s : states) {
        if (s.territory >= settings.defenderArmies.size() || s.attacker <= settings.stopAt || s.defender < 1 ||
            s.defender > settings.defenderArmies[s.territory])
            throw std::invalid_argument("A state of the defender's card lies outside the battle");
        most = std::max(most, s.attacker);
    }
    ChainSettings checked = settings;
    checked.attackerArmies = most;
    CheckBestPlay(checked);
    // The states by attacker armies, each answered when its row is worked out.
    std::vector<std::size_t> order(states.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return states[x].attacker < states[y].attacker; });
    std::vector<DefenceOptions> answers(states.size());
    BestDefence defence(settings.dice, settings.defenderArmies, settings.leave, settings.stopAt);
    auto next = order.begin();
    while (next != order.end()) {
        work.Check();
        defence.Advance();
        for (; next != order.end() && states[*next].attacker == defence.Armies(); ++next) {
            const DefenceState& s = states[*next];
            DefenceOptions& answer = answers[*next];
            answer.state = s;
            answer.attackerDice = std::min(settings.dice.lngAttackerDice, s.attacker);
            answer.chances = defence.Options(s.territory, s.defender);
            const DefenderPlay& play = defence.Play();
            const DefenceChoice& choice = play.Choice(play.ChoiceAt(s.territory, s.attacker, s.defender));
            answer.chosen = choice.dice;
        }
    }
    work.Report(1);
    return answers;
}

}  // namespace mMain
