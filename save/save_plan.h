#pragma once
// One save's files on their way to the disk (save_transaction.h): the
// target each name leads to, checked before anything is written, and what
// each later step makes of it: its new content beside it or in place, its
// backup, whether it is replaced yet.

#include "in_place_rewrite.h"
#include "save_messages.h"
#include "save_target.h"
#include "save_transaction.h"
#include "staged_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

// The file as it was, on its way into the backups folder.
struct PlannedBackup {
    std::string name;  // in the backups folder: "<file>.YYYYMMDD-HHMMSS"
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
    StagedFile staged;
    bool placed = false;
};

struct PlannedFile {
    SaveTarget target;
    std::vector<std::string> names;  // every name of the save that leads to the target
    const std::string* content = nullptr;
    std::optional<std::string> old_bytes;  // of the file that exists
    // Another program's version, which the user agreed to replace: it is
    // backed up, even when this run backed the file up already.
    bool backup_forced = false;
    // The new content in a file of its own: beside the target for a rename,
    // beside the journal for the recovery of an in-place rewrite.
    StagedFile staged;
    bool staged_made = false;
    std::optional<InPlaceReason> in_place;
    std::optional<InPlaceRewrite> rewrite;
    std::optional<PlannedBackup> backup;
    bool renamed = false;

    bool replaced() const { return renamed || (rewrite && rewrite->rewritten() && !rewrite->restored()); }
    // Its new bytes are its old ones: it is neither replaced nor backed up.
    bool unchanged() const { return old_bytes && *old_bytes == *content; }
};

using SavePlan = std::vector<PlannedFile>;

// Every target checked, and every file that exists read, before anything
// is written. Two names of one file write it once, with the content added
// last. Raises EInOutError.
SavePlan plan_save(const std::vector<TSaveTransaction::File>& files);

// The files whose bytes change, taken out of the plan.
SavePlan changed_files(SavePlan& plan);

// The names of the plan's files, as the program gave them.
std::vector<std::string> names_of(const SavePlan& plan);

// The save is decided and cut short: every new content and backup it made
// stays where it is, for the recovery.
void keep_work_for_recovery(SavePlan& plan) noexcept;

}  // namespace runtime
