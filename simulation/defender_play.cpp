/*
 * Checks whether best play can be worked out for a chain, and stores the defender's choices
 * compactly for lookup. Intern gives equal choices one shared id. AddRow then stores each
 * territory's rows, one per attacker count in rising order, as runs of defender counts that share
 * a choice id. ChoiceAt reads those runs back, and Covers decides whether a stored play applies to
 * a given chain.
 */
#include "defender_play.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "run_model.h"

namespace mMain {

void CheckBestPlay(const ChainSettings& settings)
{
    // The general ranges come first, so the best-play limits below only meet settings that are
    // otherwise valid.
    CheckChain(settings);
    const std::string limit = std::to_string(kMaxBestArmies);
    if (settings.attackerArmies > kMaxBestArmies)
        throw std::invalid_argument("With the defender's best play the attacker's armies must be at most " + limit +
                                    ", not " + std::to_string(settings.attackerArmies));
    if (settings.AllDefenders() > kMaxBestArmies)
        throw std::invalid_argument("With the defender's best play the defender's armies must be at most " + limit +
                                    " in all, not " + std::to_string(settings.AllDefenders()));
    if (settings.dice.lngDefenderDice > kMaxOutcomePairs)
        throw std::invalid_argument("With the defender's best play the defender throws at most " +
                                    std::to_string(kMaxOutcomePairs) + " dice, not " +
                                    std::to_string(settings.dice.lngDefenderDice));
    // Patterns are counted over the dice actually compared, min(attacker dice, defender dice); a
    // negative count means there are too many.
    const std::int32_t size = std::min(settings.dice.lngAttackerDice, settings.dice.lngDefenderDice);
    if (AttackPatterns::CountOf(settings.dice.attackerFaces, size) < 0)
        throw std::invalid_argument("With the defender's best play the attacker's " + std::to_string(size) +
                                    " highest dice of " + std::to_string(settings.dice.attackerFaces) +
                                    " faces show more than " + std::to_string(kMaxBestPatterns) +
                                    " patterns: fewer faces or dice");
}

DefenderPlay::DefenderPlay(const RunSettings& dice, std::vector<std::int32_t> defenders, std::int32_t leave,
                           std::int32_t stopAt)
    : dice_(dice), defenders_(std::move(defenders)), leave_(leave), stopAt_(stopAt), territories_(defenders_.size())
{
    // One pattern numbering per compared size 1..min(dice), stored at [size - 1] as PatternsOf
    // reads it.
    const std::int32_t sizes = std::min(dice.lngAttackerDice, dice.lngDefenderDice);
    patterns_.resize(static_cast<std::size_t>(sizes));
    for (std::int32_t size = 1; size <= sizes; ++size)
        patterns_[static_cast<std::size_t>(size - 1)].emplace(dice.attackerFaces, size);
}

std::int32_t DefenderPlay::Armies() const
{
    // Each territory has rowStart.size() - 1 rows. Armies is stopAt plus the fewest rows in any
    // territory: with stopAt 0 and territories of 5 and 7 rows it is 5.
    std::size_t rows = territories_.front().rowStart.size() - 1;
    for (const Territory& t : territories_)
        rows = std::min(rows, t.rowStart.size() - 1);
    return stopAt_ + static_cast<std::int32_t>(rows);
}

bool DefenderPlay::Covers(const ChainSettings& settings) const
{
    const bool sameDice = settings.dice == dice_;
    // For one territory any smaller defender count is covered and leave does not matter; longer
    // chains must match exactly, leave included.
    const bool sameChain = defenders_.size() == 1 ? settings.defenderArmies.size() == 1 &&
                                                        settings.defenderArmies.front() <= defenders_.front()
                                                  : settings.defenderArmies == defenders_ && settings.leave == leave_;
    return sameDice && sameChain && settings.stopAt == stopAt_ && settings.attackerArmies <= Armies();
}

const AttackPatterns& DefenderPlay::PatternsOf(std::int32_t attackerDice) const
{
    // attackerDice must be at least 1, or the index falls below 0.
    return *patterns_[static_cast<std::size_t>(std::min(attackerDice, dice_.lngDefenderDice) - 1)];
}

std::uint32_t DefenderPlay::Intern(const DefenceChoice& choice)
{
    // The key is the bytes of both counts followed by one byte per pattern; the fixed-length
    // prefix keeps keys distinct, so equal choices and only equal choices share a key.
    std::string key(2 * sizeof(std::int32_t), '\0');
    std::copy_n(reinterpret_cast<const char*>(&choice.attackerDice), sizeof(std::int32_t), key.begin());
    std::copy_n(reinterpret_cast<const char*>(&choice.mostDice), sizeof(std::int32_t),
                key.begin() + sizeof(std::int32_t));
    key.append(choice.dice.begin(), choice.dice.end());
    // emplace inserts only a new key, with the next free id; for a repeat it finds the existing
    // id.
    const auto [found, added] = ids_.emplace(std::move(key), static_cast<std::uint32_t>(choices_.size()));
    if (added)
        choices_.push_back(choice);
    return found->second;
}

void DefenderPlay::AddRow(std::size_t territory, const std::vector<std::uint32_t>& ids)
{
    Territory& t = territories_[territory];
    // A row must give a choice for every defender count 1..the territory's armies.
    if (ids.size() != static_cast<std::size_t>(defenders_[territory]))
        throw std::logic_error("A row of choices must hold every defender count of its territory");
    // Runs are run-length encoded: ids [4,4,7,7,4] become runs starting at defender 1 (4), 3 (7)
    // and 5 (4).
    for (std::size_t d = 0; d < ids.size(); ++d)
        if (d == 0 || ids[d] != ids[d - 1])
            t.runs.push_back({static_cast<std::int32_t>(d + 1), ids[d]});
    // Closing the row with its end lets ChoiceAt bound row r by rowStart[r] and rowStart[r + 1].
    t.rowStart.push_back(t.runs.size());
}

}  // namespace mMain
