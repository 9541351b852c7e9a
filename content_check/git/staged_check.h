#pragma once
// content_check --staged [FOLDER]: the check of the content folder as git's
// index holds it, which is what the next commit will hold, rather than the
// work tree: its files are read out of the index into a temporary folder
// and checked there. The pre-commit hook runs it.

#include "content_check/command_line.h"

namespace content_check {

int check_staged(const TInvocation& invocation);

}  // namespace content_check
