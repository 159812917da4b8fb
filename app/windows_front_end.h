#pragma once

// The entry point of the windows' module: what main does for the windowed program, from the
// creation of the application object to the end of its event loop.
extern "C" {
using VelmoranWindowsMainFunction = int (*)(int argc, char* argv[]);
}
inline constexpr char kVelmoranWindowsMain[] = "VelmoranWindowsMain";
// The same module's whole-battle window alone, filled in from the arguments (--window).
inline constexpr char kVelmoranWholeBattleMain[] = "VelmoranWholeBattleMain";
