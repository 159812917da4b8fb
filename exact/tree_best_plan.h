#pragma once

// The attacker's best plan over a tree: the order of its attacks and its moves that make taking
// every territory most likely, worked out place by place from the leaves back to home.

#include <cstdint>
#include <optional>
#include <vector>

#include "exact_work.h"
#include "territory_tree.h"
#include "tree_plan.h"

namespace mMain {

struct BestTreePlan {
    TreePlan plan;
    std::vector<double> wins;  // [a]: the chance to take everything from a attacker armies, a = 0..most
};

// The plan for up to `most` armies at home (and so anywhere). The chance factorises over the
// groups a split leaves, whose dice are independent: with g armies at a place and the children S
// still to take,
//   F(S, g) = max over c in S of  sum over y of P_c(g -> y) * max over m of T_c(m - leave) * F(S - c, y - m),
// where P_c is c's battle won with y left and T_c(n) the chance to take all below c from n armies.
// Nothing when a throw within reach has more than kMaxOutcomePairs pairs of dice. The tree is
// taken as it is (CheckTree is the caller's).
std::optional<BestTreePlan> PlanTree(const TreeSettings& settings, std::int32_t most, const ExactWork& work = {},
                                     double done = 0, double share = 1);

}  // namespace mMain
