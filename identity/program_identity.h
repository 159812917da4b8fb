#pragma once

#include <QString>

namespace velmoran {

// The program's title (also the caption of its message box) and its version, the same for the
// windows and the command line. Qt Core only, so the command line can state them without
// loading a toolkit.
inline QString ProgramTitle() { return QStringLiteral("VELMORAN"); }
inline QString ProgramVersion() { return QStringLiteral("1.00"); }

}  // namespace velmoran
