// The plan's counts grouped by decision: a table of small runs of rows, each with the groups a
// player should read, worked out by hand.

#include <gtest/gtest.h>

#include "plan_groups.h"

namespace {

using velmoran::records::GroupPlan;
using mMain::PlanRow;

// Rows of one decision place: home, both children still to take, the child attacked or taken.
PlanRow Attack(std::int32_t armies, std::int32_t child, double p) { return {0, 3, armies, child, 0, p}; }
PlanRow Move(std::int32_t left, std::int32_t moveIn, double p) { return {0, 3, left, 1, moveIn, p}; }

struct Expected {
    std::int32_t low, high;
    std::int32_t moveIn;  // 0 for an attack, -1 for all in
    double probability;
};

struct Case {
    const char* name;
    std::vector<PlanRow> rows;
    std::int32_t leave;
    std::vector<Expected> groups;
};

class PlanGroupsTest : public testing::TestWithParam<Case> {};

TEST_P(PlanGroupsTest, GroupsAsAPlayerReadsThem)
{
    const Case& c = GetParam();
    const auto groups = GroupPlan(c.rows, c.leave);
    ASSERT_EQ(groups.size(), c.groups.size());
    for (std::size_t k = 0; k < groups.size(); ++k) {
        SCOPED_TRACE(k);
        const Expected& e = c.groups[k];
        EXPECT_EQ(groups[k].first.armies, e.low);
        EXPECT_EQ(groups[k].mostArmies, e.high);
        EXPECT_EQ(groups[k].allIn, e.moveIn == -1);
        if (e.moveIn >= 0) {
            EXPECT_EQ(groups[k].first.moveIn, e.moveIn);
        }
        EXPECT_DOUBLE_EQ(groups[k].probability, e.probability);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanGroupsTest,
    testing::Values(
        Case{"sameBranchInARow", {Attack(5, 0, .25), Attack(6, 0, .25), Attack(7, 1, .5)}, 1,
             {{5, 6, 0, .5}, {7, 7, 0, .5}}},
        Case{"aGapInTheCountsSplits", {Attack(5, 0, .25), Attack(7, 0, .5)}, 1, {{5, 5, 0, .25}, {7, 7, 0, .5}}},
        // All in at 3 (3 of 3) and 3 of 4 at 4: as many move, but only one of them is all.
        Case{"allInThenSomeKeptBack", {Move(2, 2, .125), Move(3, 3, .125), Move(4, 3, .25), Move(5, 3, .5)}, 1,
             {{2, 3, -1, .25}, {4, 5, 3, .75}}},
        Case{"twoInAtEachCount", {Move(4, 2, .25), Move(5, 2, .25), Move(6, 2, .5)}, 2, {{4, 6, 2, 1}}},
        // With no more left than the leave, all of them stay: no decision to show.
        Case{"forcedMovesLeftOut", {Move(1, 1, .125), Move(2, 2, .125), Move(3, 2, .75)}, 2, {{3, 3, 2, .75}}},
        // All in from 1 to 4 with leave 2: a choice at 3 and 4, so the whole run is shown.
        Case{"forcedWithinAChoiceKept", {Move(1, 1, .25), Move(2, 2, .25), Move(3, 3, .25), Move(4, 4, .25)}, 2,
             {{1, 4, -1, 1}}},
        Case{"aMoveAfterAnAttackApart", {Attack(4, 1, .5), Move(4, 4, .5)}, 1, {{4, 4, 0, .5}, {4, 4, -1, .5}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
