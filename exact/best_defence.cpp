#include "best_defence.h"

#include <algorithm>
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
      outcomes_(dice), play_(std::make_shared<DefenderPlay>(dice, defenders_, stopAt))
{
    depth_ = std::min(dice.lngAttackerDice, dice.lngDefenderDice) + 1;
    rows_.resize(defenders_.size());
    for (std::size_t t = 0; t < defenders_.size(); ++t)
        rows_[t].assign(static_cast<std::size_t>(depth_),
                        std::vector<Chance>(static_cast<std::size_t>(defenders_[t]) + 1));
    series_.resize(defenders_.size());
    tables_.resize(static_cast<std::size_t>(dice.lngDefenderDice));
    options_.resize(static_cast<std::size_t>(dice.lngDefenderDice));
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

void BestDefence::Gather(std::size_t territory, std::int32_t defender, std::int32_t most, std::int32_t size)
{
    const std::int32_t a = armies_;
    for (std::int32_t k = 1; k <= most; ++k) {
        const LossTable& table = outcomes_.Losses(size, k);
        tables_[static_cast<std::size_t>(k - 1)] = &table;
        const std::size_t splits = table.splits.size();
        next_.resize(splits);
        for (std::size_t s = 0; s < splits; ++s)
            next_[s] = Value(territory, a - table.splits[s].first, defender - table.splits[s].second);
        std::vector<Chance>& options = options_[static_cast<std::size_t>(k - 1)];
        const std::size_t patterns = table.stays.size();
        options.resize(patterns);
        const double* odds = table.odds.data();
        for (std::size_t p = 0; p < patterns; ++p, odds += splits) {
            double win = 0;
            double lose = 0;
            for (std::size_t s = 0; s < splits; ++s) {
                win += odds[s] * next_[s].win;
                lose += odds[s] * next_[s].lose;
            }
            options[p] = {win, lose};
        }
    }
}

Chance BestDefence::Solve(const std::vector<double>& patternOdds) const
{
    double win = 0;
    double lose = 0;
    double changes = 0;
    for (std::size_t p = 0; p < patternOdds.size(); ++p) {
        const auto k = static_cast<std::size_t>(chosen_[p] - 1);
        const Chance& c = options_[k][p];
        const double odds = patternOdds[p];
        win += odds * c.win;
        lose += odds * c.lose;
        changes += odds * tables_[k]->changes[p];
    }
    // The throw is thrown again until it costs someone: each outcome's share of those that do.
    if (changes <= 0)
        return {0, 1};
    return {win / changes, lose / changes};
}

// Against each pattern the choice of least chance, given the state's own chance `self` where the
// throw repeats; the most dice first, so that it stands unless fewer do better by the margin.
Chance BestDefence::Choose(const std::vector<double>& patternOdds, std::int32_t most)
{
    const std::size_t patterns = patternOdds.size();
    chosen_.assign(patterns, static_cast<std::uint8_t>(most));
    Chance self = Solve(patternOdds);
    const bool repeats = outcomes_.CanRepeat();
    for (int round = 0; round < kMostRounds; ++round) {
        bool changed = false;
        for (std::size_t p = 0; p < patterns; ++p) {
            const auto value = [&](std::int32_t k) {
                const auto i = static_cast<std::size_t>(k - 1);
                const Chance& c = options_[i][p];
                const double stays = tables_[i]->stays[p];
                return Chance{c.win + stays * self.win, c.lose + stays * self.lose};
            };
            std::int32_t best = most;
            Chance bestValue = value(most);
            for (std::int32_t k = most - 1; k >= 1; --k)
                if (const Chance v = value(k); BetterForDefender(v, bestValue)) {
                    best = k;
                    bestValue = v;
                }
            changed = changed || chosen_[p] != best;
            chosen_[p] = static_cast<std::uint8_t>(best);
        }
        if (!changed)
            break;
        self = Solve(patternOdds);
        if (!repeats)
            break;  // the choices do not depend on the state's own chance: chosen once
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
    std::vector<std::vector<Chance>> options(options_.front().size());
    for (std::size_t p = 0; p < options.size(); ++p)
        for (std::int32_t k = 1; k <= most; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            const double stays = tables_[i]->stays[p];
            options[p].push_back({options_[i][p].win + stays * self.win, options_[i][p].lose + stays * self.lose});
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

}  // namespace mMain
