#pragma once
// The check of a save against what this program saw of its files
// (save_conflicts.h says what follows from it), and the records a save
// leaves of what it wrote (runtime/seen_files.h).

#include "runtime/seen_files.h"
#include "save_plan.h"

#include <string>
#include <vector>

namespace runtime {

// A file of the save as it is now, which another program changed since
// this one saw it.
struct ChangedFile {
    std::string name;
    TSeenFile now;
};

// The plan's files that another program changed since this one saw them,
// apart from those the user agreed to replace as they are now, whose
// backup is then forced. Records whose file has only a new status are
// brought up to date.
std::vector<ChangedFile> changes_since_seen(SavePlan& plan, const std::vector<ChangedFile>& agreed);

std::vector<std::string> names_of(const std::vector<ChangedFile>& changed);

// After a save: every name of the plan is recorded as what it wrote (or
// found the same).
void remember_what_was_saved(const SavePlan& plan);

// After a failed save that the next start or load completes, for each of
// its files: it is recorded by the bytes it will hold.
void remember_what_will_be_saved(const PlannedFile& file);

}  // namespace runtime
