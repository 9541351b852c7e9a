#pragma once
// The recovery of one journal (save_recovery.h says what it proves before
// it acts): a committed save completed, a prepared one undone.

#include "backups.h"
#include "runtime/folder_identity.h"
#include "save_journal.h"

#include <string>

namespace runtime {

// The journal found in work_folder ("." or the state folder), whose
// backups are in `backups` (a folder that may not be open: there is none).
// Raises ERefused for a journal of no save of this folder, EInOutError when
// the save cannot be completed now or its backups are lost.
void recover_journal(const SaveJournal& journal, const std::string& work_folder, const BackupsFolder& backups,
                     const FolderIdentity& folder);

// Removes a save's work file from an open folder; one that is gone is
// fine. Raises EInOutError.
void remove_work_file(int folder, const std::string& name);

}  // namespace runtime
