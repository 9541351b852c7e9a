#pragma once
// Finishing what an interrupted save left: a save whose journal says
// "committed" is completed (every new content still waiting is put in
// place, every backup named), one that was only "prepared" is undone (its
// work files are removed), and any piece of a save's work that no running
// save holds is removed. The journal is looked for in the working folder
// and in its state folder (state_folder.h), which must be trusted.
//
// It acts only on what it can prove is the remainder of one of its own
// saves in this folder: a journal bound to this folder (its path, device
// and inode; an earlier build's journal, which names the device and inode
// alone, only where it lies in the folder itself), naming each file of
// this folder once, by bare name, each as the save found it; it removes
// only work files of that save, renames only a work file of that save onto
// a file it names, and rewrites a file in place only from a copy of that
// save with the length and checksum the journal gives. A file with no work
// left must hold its new content. Anything else touches no file and raises
// ERefused (foreign_journal_message), at every start, load and save until
// the journal is removed; so does an untrusted state folder
// (untrusted_state_folder_message). Backups folders are opened without
// following links; a backup whose work file and backup are both gone is
// lost: the rest is completed, and EInOutError names the lost backups once.
//
// What it cannot look at now (the state folder, a backups folder, a file a
// journal names) makes it finish and remove nothing: it raises EInOutError
// (unchecked_recovery_message), and the next start tries again.

#include "folder_lock.h"

namespace runtime {

// Raises EInOutError, saying which files are new and which are not, when
// the save cannot be completed now; its journal stays for the next try.
void recover_interrupted_save(const FolderLock& locked);

}  // namespace runtime
