#pragma once

#include <QIcon>
#include <QString>

namespace velmoran {

// The program's title (also the caption of its message box) and its version.
inline QString ProgramTitle() { return QStringLiteral("VELMORAN"); }
inline QString ProgramVersion() { return QStringLiteral("1.00"); }

// The die icon, in every size that was drawn for it.
QIcon ProgramIcon();

}  // namespace velmoran
