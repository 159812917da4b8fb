#pragma once

#include <QStringList>

namespace velmoran {

// Whether the windows have somewhere to open: false only when every platform Qt would try
// needs a display server that is not there (X11 without DISPLAY or -display, Wayland without
// WAYLAND_DISPLAY or its default socket). Qt would otherwise end the program with an abort.
// Decided as Qt decides the platform: -platform, else QT_QPA_PLATFORM, else its default
// (X11, Wayland first in a Wayland session). Needs no application object.
bool WindowsHaveADisplay(int argc, char* argv[]);

// Loads the windows' module, found beside the program or where it is installed, and runs the
// windowed program in it; its exit code. Only this loads Qt Gui and Qt Widgets.
int RunWindows(int argc, char* argv[]);

// Loads the windows' module the same way and opens the whole-battle window in it, filled in
// from the arguments (--window); its exit code.
int RunWholeBattleWindow(int argc, char* argv[]);

// The arguments as text, before any application object exists.
QStringList ArgumentList(int argc, char* argv[]);

// Loads the pictures' module the same way and runs the command line in it, with the pictures
// it draws (--plot); its exit code. Only this loads Qt Gui for the command line.
int RunPictures(int argc, char* argv[]);

}  // namespace velmoran
