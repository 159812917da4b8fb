#pragma once

#include <string>

#include "question.h"

namespace velmoran::web {

// How lucky the end given as "A:D" (or "A:D:T" in a chain) was, as `velmoran ... --ended A:D -f
// json` prints it; a problem of the field "ended" when it is no end of the battle or chain
// (not_accepted: not read; no_such_end: it cannot happen; end_ambiguous: the armies alone fit
// ends after low and after high territories taken).
std::string LuckAnswer(const Question& question, const std::string& ended);

}  // namespace velmoran::web
