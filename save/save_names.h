#pragma once
// The names under which a save keeps its work beside the files it writes.
// No program reads them: they begin with a dot and with one prefix, so
// that a later save or start knows them for what they are.
//
//   ".save-in-progress"                      the journal of a save under way
//   ".save-in-progress.<save>.<n>"           new content of the save's n-th file
//   ".save-in-progress.<save>.<n>.copy"      the same for a file rewritten in place
//   ".save-in-progress.<save>.<n>.backup"    the backup of the n-th file, in ".backup"
//   ".save-in-progress.<save>.journal"       the journal while it is written
//
// <save> is the save's id: the process number, "-" and 16 hexadecimal
// digits. Earlier builds wrote a file's new content under ".saving-" and
// six letters or digits, and a killed save left it for good; those count as
// work too.
//
// Backups are kept in ".backup" (of the content folder or of its state
// folder) as "<file>.YYYYMMDD-HHMMSS".

#include <string>
#include <string_view>

namespace runtime {

inline constexpr std::string_view kSaveJournalName = ".save-in-progress";
inline constexpr std::string_view kSaveWorkPrefix = ".save-in-progress.";
inline constexpr std::string_view kBackupFolderName = ".backup";

// A fresh id for one save: the process and a random number.
std::string new_save_token();
// Whether text has the form of a save's id.
bool is_save_token(std::string_view text);

// The name of a piece of a save's work: prefix + token + "." + part.
std::string save_work_name(const std::string& token, const std::string& part);

// What a work file of a save's n-th file holds.
enum class WorkKind {
    NewContent,   // ".<n>": beside the file, renamed over it
    InPlaceCopy,  // ".<n>.copy": beside the journal, for an in-place rewrite
    Backup,       // ".<n>.backup": in the backups folder, the file as it was
};
std::string part_work_name(const std::string& token, unsigned part, WorkKind kind);

// Whether a name in a folder is a piece of some save's work (the journal
// itself excluded), this build's or an earlier one's.
bool is_save_work_name(std::string_view name);

// A name of a file right in the working folder: not empty, not "." or "..",
// without "/" or NUL, neither the journal nor a piece of a save's work.
bool is_bare_file_name(std::string_view name);

// "<file>.YYYYMMDD-HHMMSS" for a bare file name; backup_stamp_size is the
// length of the part after the last dot.
inline constexpr std::size_t kBackupStampSize = 15;
bool is_backup_name(std::string_view name);
// The file a backup name belongs to ("a.prf" of "a.prf.20240131-235959").
std::string_view backed_up_file_of(std::string_view backup_name);

}  // namespace runtime
