#pragma once

namespace velmoran {

// Loads the windows' module, found beside the program or where it is installed, and runs the
// windowed program in it; its exit code. Only this loads Qt Gui and Qt Widgets.
int RunWindows(int argc, char* argv[]);

// Loads the pictures' module the same way and runs the command line in it, with the pictures
// it draws (--plot); its exit code. Only this loads Qt Gui for the command line.
int RunPictures(int argc, char* argv[]);

}  // namespace velmoran
