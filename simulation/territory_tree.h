#pragma once

// A region attacked territory by territory: a tree whose root is the attacker's own territory.
// From each territory taken the attack may branch; each territory may have a defence of its own.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run_settings.h"

namespace mMain {

// One territory of a tree, and the defence it has of its own.
struct TreeTerritory {
    std::int32_t defenders = 0;     // 1..kMaxArmies
    std::int32_t parent = -1;       // the territory it is attacked from (an index), -1: the attacker's own
    std::int32_t dice = 0;          // "d3": the most dice its defenders throw there; 0: the battle's own
    std::optional<DieBonus> bonus;  // "h": High, "a": All; none: the battle's own

    friend bool operator==(const TreeTerritory&, const TreeTerritory&) = default;
};

// The territories in the order written, each after the one it is attacked from.
struct TerritoryTree {
    std::vector<TreeTerritory> territories;

    // The territories attacked from `parent` (-1: from the attacker's own), in the order written.
    std::vector<std::int32_t> ChildrenOf(std::int32_t parent) const;
    // Each territory attacked from the one before, none with a defence of its own: a chain.
    bool IsChain() const;
    std::int64_t AllDefenders() const;

    friend bool operator==(const TerritoryTree&, const TerritoryTree&) = default;
};

inline constexpr std::size_t kMaxTreeTerritories = 100;
inline constexpr std::size_t kMaxBranches = 8;  // territories attacked from one territory
// The most attacker armies a tree other than a chain is worked out for: its plan keeps a decision
// for every count up to them, and this many keep the largest tree within 200 MB.
inline constexpr std::int32_t kMaxTreeAttackers = 2000;

// The dice of a battle against a territory: the battle's own, with the territory's defence in place.
RunSettings DiceAgainst(const RunSettings& dice, const TreeTerritory& territory);

// An attack on a tree. The group at a territory fights each battle with all the armies standing
// there; after taking a territory with y armies left it moves m of them in (leave <= m <= y;
// `leave` stay there for good, m - leave fight on from there) and y - m stay for the other
// branches.
struct TreeSettings {
    RunSettings dice;
    std::int32_t attackerArmies = 0;  // those that fight from the attacker's own territory
    TerritoryTree tree;
    std::int32_t leave = 1;
    std::int32_t stopAt = 0;

    friend bool operator==(const TreeSettings&, const TreeSettings&) = default;
};

// Throws std::invalid_argument, naming what is wrong, unless every part lies in its range.
// A tree that is not a chain takes no stop other than 0 and at most kMaxTreeAttackers.
void CheckTree(const TreeSettings& settings);

// A tree as people write it: "5,3,2" (a chain), "4(2+3(1))" (branches from a territory),
// "4+3" (both from home), "5,3(2+1)+4", "8d3h" (a territory's own defence). Spaces are ignored.
// The one reader of trees (and chains), for every front end.
struct TreeText {
    enum class Problem {
        None,
        Empty,            // nothing, or an empty branch ("4(+2)", "5,,3", "4+")
        NotANumber,       // a territory that does not start with a count
        OutOfRange,       // a count of 0 or above kMaxArmies, or a d below 1
        UnknownDefence,   // a suffix other than dN, h or a
        Unbalanced,       // a parenthesis without its partner
        TooMany,          // more than kMaxTreeTerritories territories
        TooManyBranches,  // more than kMaxBranches from one territory
        TooManyArmies,    // more than kMaxChainDefenders armies in all
        Unexpected,       // a character with no place where it stands ("4 5", "4*2")
    };
    TerritoryTree tree;  // when Problem::None
    Problem problem = Problem::None;
    std::size_t position = 0;  // where in the text (a byte offset) the problem lies
};
TreeText ReadTree(std::string_view text);

// A tree as ReadTree reads it back: a single branch after a comma, several in parentheses, each
// territory's own defence after its count ("5,3(2+1)+4", "8d3h").
std::string WriteTree(const TerritoryTree& tree);

}  // namespace mMain
