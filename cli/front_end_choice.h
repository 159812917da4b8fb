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

}  // namespace velmoran::cli
