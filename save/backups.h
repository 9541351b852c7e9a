#pragma once
// Backups of the files a program's first save of a run replaces: the file
// as it was, kept in ".backup" inside the content folder as
// "<file>.YYYYMMDD-HHMMSS" (local time). The save makes them as work files
// of its own (save_transaction.h), so that a save that fails leaves none
// behind; this records which files the run has backed up, names the
// backups and keeps at most kMostBackupsPerFile of each file. No program
// reads ".backup".

#include <ctime>
#include <string>

namespace runtime {

inline constexpr std::size_t kMostBackupsPerFile = 20;

// Whether this process has saved the file of that name in the working
// folder already (its first save made the backup, if one was due).
bool saved_this_run(const std::string& name);
void remember_saved_this_run(const std::string& name);

// "<name>.YYYYMMDD-HHMMSS" for that moment, local time.
std::string backup_name_at(const std::string& name, std::time_t moment);

// The backup name for the present moment; when a backup of that name is
// there already (a run that saved within the same second), the first later
// second that names none, so that no backup replaces another.
std::string backup_name_now(const std::string& name);

// Makes ".backup" in the working folder unless it is there; 0 or the errno
// value of the failure. One that is no real folder (a file, a symbolic
// link) gives EACCES: backups never leave the content folder. made tells
// whether this call made it.
int make_backup_folder(bool& made);

// Removes the oldest backups of the file beyond `keep`; a failure leaves
// them for the next save. A save makes room for its backup just before the
// backup gets its name, and the recovery of a save it completes keeps
// kMostBackupsPerFile, so that no kill leaves more.
void remove_oldest_backups(const std::string& name, std::size_t keep = kMostBackupsPerFile);

}  // namespace runtime
