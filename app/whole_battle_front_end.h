#pragma once

// The entry point of the whole-battle module: fills in the extras of the two original windows
// (windows/window_extras.h), the whole-battle window and the results window's picture.
namespace velmoran {
struct WindowExtras;
}
extern "C" {
using VelmoranWholeBattleExtrasFunction = void (*)(velmoran::WindowExtras* extras);
}
inline constexpr char kVelmoranWholeBattleExtras[] = "VelmoranWholeBattleExtras";
