#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "run_model.h"
#include "run_settings.h"
#include "territory_tree.h"

class QWidget;

namespace velmoran {

// What the whole-battle window opens with; anything left empty keeps the window's default.
struct WholeBattlePrefill {
    std::optional<std::int32_t> attackerDice;  // the most dice each side throws at once
    std::optional<std::int32_t> defenderDice;
    std::optional<mMain::TieRule> ties;
    std::optional<mMain::DefenderChoice> defenderChoice;
    std::optional<std::int32_t> attackerArmies;
    std::optional<std::vector<std::int32_t>> defenderArmies;  // one count, or a chain's territories
    std::optional<mMain::TerritoryTree> tree;                  // or a tree of territories, in its place
    std::optional<std::int32_t> stopAt;
    std::optional<std::int32_t> leave;
    std::optional<double> goal;                // a share, 0 to 1
    std::optional<std::int32_t> attackerFaces;  // the house rules; any given opens their group
    std::optional<std::int32_t> defenderFaces;
    std::optional<mMain::DieBonus> attackerBonus;
    std::optional<mMain::DieBonus> defenderBonus;

    bool operator==(const WholeBattlePrefill&) const = default;
};

// What the two original windows offer beyond themselves. It lives in a module of its own that
// is loaded only when first asked for, so the front end hands these in before it opens a
// window; a window made while one is missing goes without the entries that need it.
struct WindowExtras {
    std::function<void(const WholeBattlePrefill& prefill, QWidget* parent)> openWholeBattle;
    // The outcome bars of a run's figures, saved through a file dialog.
    std::function<void(const mMain::RunSettings& settings, const mMain::RunTallies& tallies, QWidget* parent)>
        saveOutcomes;
};

void SetWindowExtras(WindowExtras extras);
const WindowExtras& Extras();

// Adds "Whole Battle…" (Ctrl+B) to a window's context menu when the front end offers the
// window; the prefill is taken when chosen.
void AddWholeBattleAction(QWidget* window, std::function<WholeBattlePrefill()> prefill);

}  // namespace velmoran
