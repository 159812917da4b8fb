#pragma once

#include <QString>

namespace velmoran::cli {

// The program's name and version as the command line states them. The windows keep theirs in
// program_info.h, a Qt Gui header that the command line must not load; the version test checks
// that both say the same.
inline QString ProgramTitle() { return QStringLiteral("VELMORAN"); }
inline QString ProgramVersion() { return QStringLiteral("1.00"); }

}  // namespace velmoran::cli
