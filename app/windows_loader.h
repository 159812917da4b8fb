#pragma once

namespace velmoran {

// Loads the windows' module, found beside the program or where it is installed, and runs the
// windowed program in it; its exit code. Only this loads Qt Gui and Qt Widgets.
int RunWindows(int argc, char* argv[]);

}  // namespace velmoran
