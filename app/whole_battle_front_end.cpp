// The whole-battle window and the pictures the windows save: a module of its own, which the
// windows load only when first asked for either (see CMakeLists.txt), so that the setup window
// opens without Qt Svg and the pictures' code.

#include "whole_battle_front_end.h"

#include "whole_battle_window.h"
#include "window_extras.h"

namespace velmoran {

namespace {

void OpenWholeBattle(const WholeBattlePrefill& prefill, QWidget*) { WholeBattleWindow::Open(prefill); }

}  // namespace

}  // namespace velmoran

extern "C" Q_DECL_EXPORT void VelmoranWholeBattleExtras(velmoran::WindowExtras* extras)
{
    extras->openWholeBattle = velmoran::OpenWholeBattle;
    extras->saveOutcomes = &velmoran::WholeBattleWindow::SaveOutcomes;
}
