#pragma once
// Step 2 of a save (save_transaction.h): every new content on disk before
// anything is replaced. A file replaced by a rename gets its new content
// beside it, with its owner, group, mode and extended attributes; one that a
// rename would change (or whose folder takes no new file) is opened for its
// rewrite in place instead, its old bytes held and room for the new ones
// reserved.

#include "save_plan.h"

#include <string>

namespace runtime {

// Raises EInOutError; what was made is removed with the plan.
void write_new_contents(SavePlan& plan, const std::string& save_token);

}  // namespace runtime
