#pragma once
// Finishing what an interrupted save left in the working folder: a save
// whose journal says "committed" is completed (every new content still
// waiting is put in place), one that was only "prepared" is undone (its new
// contents are removed), and any piece of a save's work that no running
// save holds is removed.

#include "folder_lock.h"

namespace runtime {

// Raises EInOutError, saying which files are new and which are not, when
// the save cannot be completed now; its journal stays for the next try.
void recover_interrupted_save(const FolderLock& locked);

}  // namespace runtime
