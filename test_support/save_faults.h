#pragma once
// "Every N" tests of a save: the save is run once per planned failure of
// one of its file operations (each kind, each occurrence, ENOSPC, EIO and
// EMFILE, once and lasting; runtime/file_faults.h), each time in a fresh
// working folder. After each run the recovery runs as at the next start,
// and the folder must hold the old files or the new ones, byte for byte:
// never a mix, never a piece of the save's work, never a backup without
// the save it belongs to. A save that reports
// nothing must have written the new files; one that gives the platform's
// plain message ("I/O error 112") must have changed no file. Every failure
// message must say what became of the files, and the folder after the
// recovery must bear it out: no file changed ("Ни один файл не изменён"),
// or the new files (the save "завершит сохранение" at the next start, or
// the files are "заменены новыми" already).
//
//     TEST(Items, EveryFailureKeepsOldOrNew) {
//         const auto figures = test_support::check_save_under_every_fault(
//             [] { write_file("a.prf", "old"); write_file("b.prf", "old"); },  // the fixture
//             [] { save_both_files(); });                                      // the save
//         EXPECT_GT(figures.failed, 0);
//     }
//
// prepare() runs in each fresh folder (it may also set up the program's
// state there, a load for instance); save() is the program's save.

#include <cerrno>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace test_support {

// Every entry of the working folder, hidden ones included, with its bytes;
// a folder shows as "<folder>", a symbolic link as "-> " and where it leads.
// The backups folder's files are listed too, as ".backup/<file>.YYYYMMDD-HHMMSS"
// whatever their moment, so that a backup counts as part of the save's outcome;
// an empty backups folder is not listed. So are those of the backups folder
// in the state folder, as "<state folder>/.backup/<file>.YYYYMMDD-HHMMSS".
using FolderContents = std::map<std::string, std::string>;
FolderContents folder_contents();

// The files in the working folder's backups folder, by name, with their bytes.
FolderContents backups_in_folder();

// The folder's entries that are no piece of a save's work.
FolderContents visible_files(const FolderContents& contents);

struct SaveFaultFigures {
    int operations = 0;     // file operations of the save without faults
    int runs = 0;           // saves run with a fault planned
    int failed = 0;         // ... that reported a failure
    int kept_old = 0;       // ... after which (and the recovery) the folder held the old files
    int completed_new = 0;  // ... or the new ones
};

SaveFaultFigures check_save_under_every_fault(const std::function<void()>& prepare, const std::function<void()>& save,
                                              std::initializer_list<int> errors = {ENOSPC, EIO, EMFILE});

}  // namespace test_support
