#pragma once
// One save of a program: the new contents of all the files it writes, put
// in place all or none.
//
// Nothing touches the disk before commit. Commit takes the folder lock
// (folder_lock.h), first finishes what an earlier interrupted save left
// (finish_interrupted_saves), then:
//  1. checks every target: a folder in the way, a missing folder, a file
//     that may not be written, a symbolic link (followed, so the link stays;
//     one that names no file creates the file it names), and reads every
//     file that exists;
//  2. compares each file with what this program saw of it: a file another
//     program changed since stops the save before anything is written, and
//     the question of save_conflicts.h is asked with the lock released; a
//     file whose new bytes are its old ones is left as it is, neither
//     replaced nor backed up;
//  3. writes every new content beside its file and flushes it to disk, in
//     a file that has no name until it is complete where the file system
//     allows, under a name no program reads (save_names.h); the run's first
//     save that changes a file writes its backup (save_backups.h);
//  4. for a save of more than one file (or one rewritten in place, backed
//     up or put in another folder), writes its journal (save_journal.h) in
//     the working folder, or in the user's state folder where the working
//     folder takes no new files: from here on the save is decided and is
//     completed at the next start or load if it is cut short;
//  5. puts every file in place, names the backups and flushes the folders
//     to disk;
//  6. removes the journal, and records what it wrote as what this program
//     saw (runtime/seen_files.h).
// A failure before step 5 changes no file, and its message is the
// platform's ("I/O error 112"), or says so. A failure in step 5 after a
// file has been replaced says which files are new and which are not; the
// rest follows at the next start or load. A failure after step 5 is
// reported too. Every message says what became of the files.
//
// A file is replaced by a rename, which keeps its mode, owner, group and
// extended attributes, unless the rename would change one of them or cut
// the file's hard links, or the folder does not let a new file be created
// beside it. Then the file is rewritten in place (in_place_rewrite.h): its
// old bytes are held from step 3, room for the new bytes is reserved, and
// they are written only once every other new content is complete; any
// failure before a rename has succeeded puts the old bytes back and leaves
// every file as it was.
//
// The parts, each in a file of its own: the plan (save_plan.h), the new
// contents (new_contents.h), the backups (save_backups.h), the journal
// steps (journal_steps.h), the replacement and its messages
// (replacement.h), the check against what was seen (changes_since_seen.h).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

class TSaveTransaction {
public:
    // The whole new content of a file of the working folder. A file added
    // twice keeps the content added last.
    void add_file(std::string file_name, std::string content);
    bool empty() const noexcept { return files_.empty(); }

    // Puts every file in place; a failure raises EInOutError. A save over
    // another program's change raises ERefused when no question is set,
    // ELoadAgain or ESaveCancelled after those answers (save_conflicts.h).
    void commit();

    struct File {
        std::string name;
        std::string content;
    };

private:
    std::vector<File> files_;
};

// Completes a save in the working folder that a failure or a kill cut short
// after it was decided, undoes one cut short before, and removes what any
// such save left behind. Programs call it at start and before each load; a
// save does it first too. Raises EInOutError when an earlier save cannot be
// completed now, saying which of its files are new and which are not; its
// journal stays, and the next call tries again.
void finish_interrupted_saves();

// Writes content as the new whole file: a save of that one file, which
// replaces it whole or leaves it as it was.
void replace_file(const std::string& file_name, std::string_view content);

// For tests: called with the name of each file of a save, those whose bytes
// stay the same included, once the new contents are on disk and before any
// file is replaced; a non-zero errno value makes the save fail there, as
// the operating system would. Pass an empty function to clear.
// (runtime/file_faults.h fails any single operation.)
void set_write_fault_for_tests(std::function<int(const std::string& file_name)> fault);

}  // namespace runtime
