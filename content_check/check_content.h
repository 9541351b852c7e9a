#pragma once
// The check of a content folder: every file of the suite that the working
// folder holds, read as the programs read it, each on its own and against
// the files it refers to. Nothing is written.

#include "report.h"

namespace content_check {

// Checks the working folder. A folder that cannot be listed raises
// runtime::EInOutError; a file that cannot be read is reported.
TReport check_content();

}  // namespace content_check
