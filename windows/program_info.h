#pragma once

#include <QIcon>

#include "program_identity.h"

namespace velmoran {

// The die icon, in every size that was drawn for it.
QIcon ProgramIcon();

}  // namespace velmoran
