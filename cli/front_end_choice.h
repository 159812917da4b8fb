#pragma once

#include <QStringList>

namespace velmoran::cli {

// The arguments of a start with Qt's own window options (-style fusion, -platform offscreen,
// -reverse, ...) taken out, the program's name first.
QStringList WithoutToolkitOptions(const QStringList& arguments);

// True when the arguments ask for work on the command line; false when they are empty or Qt's
// own window options only, which open the windows as ever. Needs no application object.
bool WantsCommandLine(int argc, char* argv[]);

// True when the arguments ask for a picture (--plot FILE or --plot=FILE), which the pictures'
// module draws. Needs no application object.
bool WantsPicture(int argc, char* argv[]);

// True when the arguments ask for the whole-battle window filled in from them (--window). The
// program then reads them as the command line does (ParseCommandLine) and opens that window
// where there is a display; without one, the command line reports what is wrong with them or
// that there is no display. Needs no application object.
bool WantsWindow(int argc, char* argv[]);

}  // namespace velmoran::cli
