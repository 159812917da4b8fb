#pragma once

// A tree of territories drawn as boxes joined by arrows from the attacker's territory, each box
// with its defenders, its own defence and its chance to be taken, coloured on the chance scale;
// beside it (below it, on a tall canvas) the plan's moves for the counts it most likely meets.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "chart_style.h"
#include "picture_data.h"
#include "territory_tree.h"
#include "tree_odds.h"

class QPainter;

namespace velmoran::plots {

struct TreeBox {
    std::int32_t parent = -1;  // the territory it is attacked from; -1: the attacker's own
    std::int32_t defenders = 0;
    QString defence;               // "d3h", or empty for the battle's own
    std::optional<double> taken;   // the chance it is taken under the best plan, exact or else simulated
};

struct TreePicture {
    DiceSetup dice;
    std::int32_t attackerArmies = 0;
    std::int32_t leave = 1;
    RunSetup run;
    QString tree;                      // as written: "3(2+2)+4"
    std::vector<TreeBox> territories;  // each after the one it is attacked from
    std::optional<double> allTaken;
    std::vector<QString> plan;         // the plan's likely decisions, a line each
};

// The picture of a tree's figures: each territory's exact chance where there is one, else its
// simulated share (taken[t], nothing without any); the plan's lines as the front end words them.
TreePicture TreePictureOf(const mMain::TreeSettings& settings, const std::optional<mMain::ExactTree>& exact,
                          const std::vector<std::optional<double>>& taken, const std::optional<double>& allTaken,
                          const RunSetup& run, std::vector<QString> plan);

// Painted on the logical canvas (a window's own, or the files'), laid out across a wide canvas
// and down a tall one.
void PaintTree(QPainter& painter, const TreePicture& picture, const Canvas& canvas = {});

}  // namespace velmoran::plots
