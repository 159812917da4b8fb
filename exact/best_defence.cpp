#include "best_defence.h"

#include <algorithm>
#include <array>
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
    below_.resize(static_cast<std::size_t>(depth_));
    edge_.resize(static_cast<std::size_t>(depth_));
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

Chance BestDefence::At(std::size_t territory, std::int32_t defender) const
{
    return Value(territory, armies_, defender);
}

const LossTable& BestDefence::Table(std::int32_t size, std::int32_t k)
{
    const auto at = static_cast<std::size_t>((size - 1) * dice_.lngDefenderDice + (k - 1));
    if (tableOf_[at] == nullptr)
        tableOf_[at] = &outcomes_.Losses(size, k);
    return *tableOf_[at];
}

// The rows a throw from territory t's current row reaches, i armies lower: below_[i] (none at
// the stop or under it) and edge_[i], the chance on taking the territory with them.
void BestDefence::PrepareRows(std::size_t t)
{
    for (std::int32_t i = 0; i < depth_; ++i) {
        const std::int32_t attacker = armies_ - i;
        below_[static_cast<std::size_t>(i)] =
            attacker > stopAt_ ? rows_[t][static_cast<std::size_t>(attacker % depth_)].data() : nullptr;
        edge_[static_cast<std::size_t>(i)] = attacker >= 0 ? Boundary(t, attacker) : Chance{0, 1};
    }
}

void BestDefence::Gather(std::int32_t defender, std::int32_t most, std::int32_t size)
{
    for (std::int32_t k = 1; k <= most; ++k) {
        const LossTable& table = Table(size, k);
        const auto i = static_cast<std::size_t>(k - 1);
        tables_[i] = &table;
        const std::size_t splits = table.splits.size();
        nextWin_.resize(splits);
        nextLose_.resize(splits);
        for (std::size_t s = 0; s < splits; ++s) {
            const auto [i, j] = table.splits[s];
            const std::int32_t left = defender - j;
            const Chance* below = below_[static_cast<std::size_t>(i)];
            const Chance next = left == 0 ? edge_[static_cast<std::size_t>(i)]
                                          : below ? below[left] : Chance{0, 1};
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

// One pass over the patterns: against each, the most dice, or where `choose`, fewer where they do
// better for the defender by the margin, tried from the most down, given the state's own chance
// `self` where the throw repeats. The chance is compared on the side where it is known best for
// the pattern (see kChoiceMargin). Returns the chance of the choices made, the throw thrown
// again until it costs someone (each outcome's share of those that do); `changed` tells whether
// any choice differs from the pass before.
Chance BestDefence::Pass(const std::vector<double>& patternOdds, std::int32_t most, Chance self, bool choose,
                         bool& changed)
{
    struct Option {
        const std::int32_t* rowOf;
        const double* win;
        const double* lose;
        const double* stays;
        const double* changes;
    };
    std::array<Option, kMaxOutcomePairs> options{};
    for (std::int32_t k = 1; k <= most; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const LossTable& table = *tables_[i];
        options[i] = {table.rowOf.data(), optionWin_[i].data(), optionLose_[i].data(), table.stays.data(),
                      table.changes.data()};
    }
    const std::int32_t fewest = choose ? 1 : most;
    double win = 0;
    double lose = 0;
    double changes = 0;
    changed = false;
    for (std::size_t p = 0; p < patternOdds.size(); ++p) {
        const Option& m = options[static_cast<std::size_t>(most - 1)];
        std::size_t r = static_cast<std::size_t>(m.rowOf[p]);
        double bestWin = m.win[r];
        double bestLose = m.lose[r];
        double bestChanges = m.changes[r];
        double bestStays = m.stays[r];
        std::int32_t best = most;
        const bool onWin = bestWin + bestStays * self.win <= bestLose + bestStays * self.lose;
        for (std::int32_t k = most - 1; k >= fewest; --k) {
            const Option& o = options[static_cast<std::size_t>(k - 1)];
            r = static_cast<std::size_t>(o.rowOf[p]);
            const bool better =
                onWin ? o.win[r] + o.stays[r] * self.win < (bestWin + bestStays * self.win) * (1 - kChoiceMargin)
                      : o.lose[r] + o.stays[r] * self.lose > (bestLose + bestStays * self.lose) * (1 + kChoiceMargin);
            if (better) {
                bestWin = o.win[r];
                bestLose = o.lose[r];
                bestChanges = o.changes[r];
                bestStays = o.stays[r];
                best = k;
            }
        }
        changed = changed || chosen_[p] != best;
        chosen_[p] = static_cast<std::uint8_t>(best);
        const double odds = patternOdds[p];
        win += odds * bestWin;
        lose += odds * bestLose;
        changes += odds * bestChanges;
    }
    if (changes <= 0)
        return {0, 1};
    return {win / changes, lose / changes};
}

// Where no throw repeats, the choices are made in one pass. Where one can, the chance of the
// most dice comes first; then the choices are made at the chance so far, and the chance of
// those choices solved for, until the choices stay (each round lowers the chance).
Chance BestDefence::Choose(const std::vector<double>& patternOdds, std::int32_t most)
{
    chosen_.resize(patternOdds.size());
    bool changed = false;
    if (most == 1 || !outcomes_.CanRepeat())
        return Pass(patternOdds, most, {0, 0}, most > 1, changed);
    Chance self = Pass(patternOdds, most, {0, 0}, false, changed);
    for (int round = 0; round < kMostRounds; ++round) {
        const Chance next = Pass(patternOdds, most, self, true, changed);
        if (!changed)
            return next;  // the choices at the chance of these very choices
        self = next;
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
    PrepareRows(t);
    ids_.clear();
    DefenceChoice last;
    std::uint32_t lastId = 0;
    for (std::int32_t d = 1; d <= defenders_[t]; ++d) {
        const std::int32_t most = std::min(dice_.lngDefenderDice, d);
        Gather(d, most, size);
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
    PrepareRows(territory);
    Gather(defender, most, size);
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
                                      const ExactWork& work, PassShare share)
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
    const double rows = most - settings.stopAt;
    while (next != order.end()) {
        work.Check();
        if ((defence.Armies() & 63) == 0)
            work.Report(share.done + share.share * (defence.Armies() - settings.stopAt) / rows);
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
    work.Report(share.done + share.share);
    return answers;
}

}  // namespace mMain
