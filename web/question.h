#pragma once

// What the page asks: the inputs as typed, read through the core's readers into settings, or
// every field that is wrong and why.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "chain_settings.h"
#include "run_settings.h"
#include "territory_tree.h"

namespace velmoran::web {

// One bad field: the request's key (the command line's long option name), what is wrong with
// it as the core's readers say, and what the page needs to say it in words.
struct Problem {
    std::string field;
    std::string problem;     // empty, not_a_number, below, above, not_accepted, chain_*, tree_*, pairs,
                             // advantage_ties, best_* (best play beyond its limits or for a single throw)
    std::string text;        // the value as typed
    std::uint64_t low = 0;   // the range accepted, where one applies
    std::uint64_t high = 0;
    std::size_t entry = 0;   // a chain's entry the problem lies in, from 1
    std::uint64_t given = 0; // the number refused where it is not the field's text (best play's limits)
    std::optional<std::size_t> position = {};  // a tree's problem: where in the text (a byte offset) it lies
};

// A question the page can answer: a single throw (no armies), a whole battle, or a chain (a
// list of territories, or one with a leave), each perhaps with a goal in place of the
// attacker's armies; and how a simulation of it is to run.
struct Question {
    mMain::ChainSettings battle;  // the dice always; the rest for whole battles and chains
    bool armies = false;          // a whole battle or a chain; otherwise a single throw
    bool chain = false;
    std::optional<mMain::TerritoryTree> tree;  // the defender's field holds a tree: battle.defenderArmies lists its counts
    std::optional<double> goal;
    std::optional<std::int64_t> iterations;  // nothing: as the command line without -n
    std::uint64_t seed = 0;
};

struct ReadQuestion {
    std::optional<Question> question;  // when problems is empty
    std::vector<Problem> problems;     // every bad field, in the order of the page's fields
};

// The request's values are strings as typed ("advantage" is true or absent; "ties" nobody,
// defender or attacker; "defender-choice" most or best).
ReadQuestion ReadRequest(const rapidjson::Value& request);

std::string ProblemsJson(const std::vector<Problem>& problems);

}  // namespace velmoran::web
