#pragma once

// The page's answer for a tree of territories: the exact figures under the attacker's best plan,
// and the plan's likely decisions, as JSON.

#include <string>

#include "question.h"

namespace velmoran::web {

std::string TreeAnswer(const Question& question);

}  // namespace velmoran::web
