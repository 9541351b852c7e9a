#pragma once
// Finishing what an interrupted save left: a save whose journal says
// "committed" is completed (every new content still waiting is put in
// place), one that was only "prepared" is undone (its work files are
// removed), and any piece of a save's work that no running save holds is
// removed. The journal is looked for in the working folder and in its
// state folder (state_folder.h).
//
// It acts only on what it can prove is the remainder of one of its own
// saves in this folder: a journal bound to this folder, naming files of
// this folder by bare name; it removes only work files of that save, renames
// only a work file of that save onto a file it names, and rewrites a file
// in place only from a copy of that save with the length and checksum the
// journal gives. Anything else touches no file and raises ERefused
// (foreign_journal_message), at every start, load and save until the
// journal is removed.

#include "folder_lock.h"

namespace runtime {

// Raises EInOutError, saying which files are new and which are not, when
// the save cannot be completed now; its journal stays for the next try.
void recover_interrupted_save(const FolderLock& locked);

}  // namespace runtime
