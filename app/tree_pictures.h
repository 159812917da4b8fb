#pragma once

#include "tree_picture.h"
#include "tree_record.h"

namespace velmoran {

// A tree's record as its picture: each territory's chance and the plan's lines as the command
// line prints them.
plots::TreePicture TreePicture(const records::TreeRecord& record, bool partial);

}  // namespace velmoran
