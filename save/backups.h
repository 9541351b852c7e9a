#pragma once
// Backups of the files a program replaces: the file as it was before the
// run's first save that changed it, kept in a backups folder as
// "<file>.YYYYMMDD-HHMMSS" (local time). The backups folder is ".backup"
// in the content folder, or in the user's state folder where the content
// folder takes no new files (state_folder.h). The save makes the backups
// as work files of its own (save_backups.h), so that a save that fails
// leaves none behind; this records which files the run has backed up,
// names the backups and keeps at most kMostBackupsPerFile of each file,
// the oldest by age removed first. No program reads a backups folder.
//
// A backup's age is its modification time, which a save makes later than
// that of every other backup of the file, even when the clock went back:
// so "the oldest" holds across changes of the clock and of the time zone,
// which the stamps in the names do not follow.
//
// A backups folder is opened without following a symbolic link, and every
// backup is made, named, listed and removed relative to it: backups never
// leave it, whatever a link in its place leads to.

#include "runtime/file_descriptor.h"

#include <ctime>
#include <optional>
#include <string>

namespace runtime {

inline constexpr std::size_t kMostBackupsPerFile = 20;

// Whether this process has replaced the file of that name in the working
// folder already (its first save made the backup, if one was due).
bool saved_this_run(const std::string& name);
void remember_saved_this_run(const std::string& name);

// "<name>.YYYYMMDD-HHMMSS" for that moment, local time.
std::string backup_name_at(const std::string& name, std::time_t moment);

class BackupsFolder {
public:
    // The backups folder in the folder open as `within` (AT_FDCWD: the
    // working folder), whose path is within_path: 0, ENOENT when there is
    // none, EACCES when something else than a folder is there (a link, a
    // file), or the errno value of another failure.
    int open(int within, const std::string& within_path);
    // Makes the folder there (made tells whether it did) and opens it; 0
    // or the errno value.
    int make(int within, const std::string& within_path, bool& made);

    int fd() const noexcept { return folder_.get(); }
    // Its path, also when it could not be opened.
    const std::string& path() const noexcept { return path_; }
    // "<folder>/<name>", for messages: ".backup/a.prf.20240131-235959".
    std::string path_of(const std::string& name) const;

    // The backup name for the present moment; when a backup of that name
    // is there already (a run that saved within the same second), the
    // first later second that names none, so that no backup replaces
    // another.
    std::string next_name(const std::string& file) const;
    // The age to give the file's next backup: now, or just after its
    // newest backup when the clock says otherwise.
    timespec next_moment(const std::string& file) const;

    // Removes the oldest backups of the file beyond `keep`; a failure
    // leaves them for the next save. A save makes room for its backup just
    // before the backup gets its name, and the recovery of a save it
    // completes keeps kMostBackupsPerFile, so that no kill leaves more.
    void remove_oldest(const std::string& file, std::size_t keep = kMostBackupsPerFile) const;

    // Removes the folder if it is empty (one that a failed save made).
    void remove_if_empty(int within) const;

private:
    FileDescriptor folder_;
    std::string path_;
};

}  // namespace runtime
