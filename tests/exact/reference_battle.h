#pragma once

// A whole battle worked out from the top down in exact fractions, independently of the program:
// each state's throw from the enumerated counts of every throw (throw_enumeration.h).

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "exact_fraction.h"
#include "run_settings.h"
#include "throw_enumeration.h"

namespace reference {

using fractions::Fraction;
using fractions::Reduced;
using fractions::Whole;
using mMain::RunSettings;

// A whole battle worked out from the top down, each state's throw from the enumerated counts of
// every throw: the chance of each end, and the expected throws, as fractions.
class ReferenceBattle {
public:
    ReferenceBattle(RunSettings dice, std::int32_t stop) : dice_(dice), stop_(stop) {}

    using Ends = std::map<std::pair<std::int32_t, std::int32_t>, Fraction>;

    const Ends& EndsFrom(std::int32_t attacker, std::int32_t defender) { return Solve(attacker, defender).ends; }
    Fraction ThrowsFrom(std::int32_t attacker, std::int32_t defender) { return Solve(attacker, defender).throws; }

private:
    struct Outlook {
        Ends ends;
        Fraction throws;
    };

    const Outlook& Solve(std::int32_t attacker, std::int32_t defender)
    {
        const auto key = std::make_pair(attacker, defender);
        if (const auto found = solved_.find(key); found != solved_.end())
            return found->second;
        Outlook outlook;
        if (defender == 0 || attacker <= stop_) {
            outlook.ends[key] = Fraction{1, 1};
        } else {
            // The same rules, with as many dice as each side can throw.
            RunSettings thrown = dice_;
            thrown.lngAttackerDice = std::min(dice_.lngAttackerDice, attacker);
            thrown.lngDefenderDice = std::min(dice_.lngDefenderDice, defender);
            const enumeration::SplitCounts counts = enumeration::EnumerateSplit(thrown);
            Whole all = 0;
            for (const auto& row : counts)
                for (const std::int64_t c : row)
                    all += c;
            // A throw of all ties is thrown again: the others share out the whole, and each
            // change takes all / changing throws on average.
            const Whole changing = all - counts[0][0];
            outlook.throws = Reduced(all, changing);
            for (std::size_t i = 0; i < counts.size(); ++i)
                for (std::size_t j = 0; j < counts.size(); ++j) {
                    if (i + j == 0 || counts[i][j] == 0)
                        continue;
                    const Fraction share = Reduced(counts[i][j], changing);
                    const Outlook& next = Solve(attacker - static_cast<std::int32_t>(i),
                                                defender - static_cast<std::int32_t>(j));
                    for (const auto& [end, p] : next.ends) {
                        Fraction& sum = outlook.ends[end];
                        sum = sum + share * p;
                    }
                    outlook.throws = outlook.throws + share * next.throws;
                }
        }
        return solved_.emplace(key, std::move(outlook)).first->second;
    }

    RunSettings dice_;
    std::int32_t stop_;
    std::map<std::pair<std::int32_t, std::int32_t>, Outlook> solved_;
};

// The attacker's chance to win from attacker against defender armies: the ends where the
// defender has no army left.
inline Fraction Wins(ReferenceBattle& battle, std::int32_t attacker, std::int32_t defender)
{
    Fraction wins;
    for (const auto& [end, p] : battle.EndsFrom(attacker, defender))
        if (end.second == 0)
            wins = wins + p;
    return wins;
}

}  // namespace reference
