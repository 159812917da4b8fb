#pragma once

#include <cstdint>
#include <string_view>

#include "chain_settings.h"
#include "territory_tree.h"

namespace mMain {

// The readers of the numbers people type, for the command line and the windows alike: the
// same texts are accepted everywhere, and each front end says in its own words what is wrong.
// (A chain of territories alone is read by ReadChain, chain_settings.h.)

// Why a text is not the number asked for.
enum class NumberProblem {
    None,
    Empty,       // nothing at all
    NotANumber,  // not in the form asked for ("x", "-3", "1e1", "10.0", "1,500", " 5")
    Below,       // a number, but below the lowest allowed (or not above it, for a share)
    Above,       // a number, but above the highest allowed (or not below it, for a share)
};

// A whole number in decimal digits only: no sign, no blanks, no point, no group separators.
struct WholeText {
    NumberProblem problem = NumberProblem::None;
    std::uint64_t value = 0;  // when None
};
WholeText ReadWhole(std::string_view text, std::uint64_t low, std::uint64_t high);

// A count, or a range LO-HI of counts (two whole numbers joined by one dash), each from low to
// high, the lower first.
struct RangeText {
    NumberProblem problem = NumberProblem::None;  // of the first end not accepted
    bool backwards = false;                       // both ends accepted, but the higher first
    std::uint64_t low = 0, high = 0;              // when None (and, backwards, as given)
    bool Accepted() const { return problem == NumberProblem::None && !backwards; }
};
RangeText ReadRange(std::string_view text, std::uint64_t low, std::uint64_t high);

// A share above 0 and below 1, as 0.8 or 80%: decimal digits with at most one point, and a
// percent sign right after them for a percent.
struct ShareText {
    NumberProblem problem = NumberProblem::None;
    double share = 0;     // when None
    bool percent = false;  // written with a percent sign
};
ShareText ReadShare(std::string_view text);

// The defender's armies: a tree of territories when the text has a parenthesis, a '+' or a
// territory's own defence after a digit ("4(2+3)", "4+3", "5,8d3"), else a chain of territories
// when it has a comma ("5,3,2"), else one count or a range LO-HI, from 1 to kMaxArmies.
struct DefendersText {
    bool list = false;
    bool branching = false;  // read as a tree (chains too are trees, but keep their own reader)
    ChainText chain;  // when a list
    TreeText tree;    // when branching
    RangeText range;  // otherwise
};
DefendersText ReadDefenders(std::string_view text);

}  // namespace mMain
