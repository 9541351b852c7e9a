#pragma once
// The journal of a save of several files (or of one file rewritten in place,
// or of one that is backed up first), kept while the save puts its files in
// place (save_names.h). It binds the save to the working folder it was
// written in (the folder's device, inode and path), to the files it
// replaces (each as the save found it: device, inode, size and checksum,
// or none for a file it creates), and to the save that wrote it (the save's
// id, which every work file of that save carries in its name). It names
// only files of the working folder, each once, by bare name: where a file's
// new content waits follows from the save's id, the entry's part number
// and, for a rename, the folder where the name's symbolic links lead at
// recovery time.
//
// "prepared": new contents are being written; none is complete, no file is
// replaced. Undone by removing the save's own work files.
// "committed": every new content is complete and on disk; files may have
// been replaced. Completed by putting every content still waiting in place.
//
// The text:
//     save journal 3
//     folder <device> <inode> <length>:<path>
//     save <id>
//     backups folder | backups state     where the backups go (backups.h)
//     committed | prepared
//     rename | in-place <part> <size> <checksum> <found> <length>:<name>
//     backup <part> <size> <checksum> <length>:<name>
//     end
// <found> is "-" for a file the save creates, else
// "<device>:<inode>:<size>:<checksum>" of the file it replaces. A backup
// belongs to the file of the same part, whose name its own begins with.
//
// An earlier build wrote "save journal 2", without the folder's path, the
// "backups" line and the found files; such a journal is read too, and
// recovered only where it lies in the content folder itself
// (save_recovery.h).

#include "runtime/content_checksum.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace runtime {

struct SaveJournal {
    enum class State { Prepared, Committed };
    enum class Road {
        Rename,   // the work file beside the file is renamed over it
        InPlace,  // the file is rewritten in place from a copy beside the journal
        Backup,   // the work file in the backups folder gets the backup's name there
    };
    enum class BackupsPlace { ContentFolder, StateFolder };
    // A file as the save found it, before it replaced it.
    struct FoundFile {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::uint64_t size = 0;
        std::uint64_t checksum = 0;
        bool operator==(const FoundFile&) const = default;
    };
    struct Entry {
        Road road = Road::Rename;
        unsigned part = 0;          // the work file: part_work_name(save, part ...)
        std::uint64_t size = 0;     // of the new content
        std::uint64_t checksum = 0; // content_checksum of the new content
        std::string name;           // the file of the working folder; a backup's name in the backups folder
        std::optional<FoundFile> found;  // rename, in-place: the file replaced; nothing for a new one
    };
    static constexpr int kVersion = 3;
    int version = kVersion;
    std::uint64_t folder_device = 0;
    std::uint64_t folder_inode = 0;
    std::string folder_path;  // empty in an earlier build's journal
    std::string save;  // the save's id (new_save_token)
    BackupsPlace backups = BackupsPlace::ContentFolder;
    State state = State::Prepared;
    std::vector<Entry> entries;
};

// The most files one journal may name; a longer one is no journal of ours.
inline constexpr std::size_t kMostJournalEntries = 64;

// The journal as bytes (always of this build's form), and back. Parsing
// gives nothing for bytes that are no journal of this build or of the
// earlier one: a garbled or truncated text, a name that is not a bare name
// of the working folder (empty, "." or "..", holding "/" or a NUL byte, a
// name of the save's own work), a backup name of another form, a save id of
// another form, a part number used twice, a file named twice, a backup
// named twice or belonging to no file of its part, a file rewritten in
// place that the save did not find, more than kMostJournalEntries entries.
// It reads the text and nothing else; the binding to a folder and to its
// files is checked by the recovery.
std::string journal_text(const SaveJournal& journal);
std::optional<SaveJournal> parse_journal(std::string_view text);

// Writes the journal as kSaveJournalName in work_folder ("." or the state
// folder), replacing an earlier one, and flushes it and the folder to disk;
// raises EInOutError. A folder that does not let the journal be created
// (EACCES, EPERM) gives Refused instead, and nothing is written. placed
// tells, after a failure too, whether this journal has replaced the
// earlier one (a failure of the last flush).
enum class JournalWrite { Written, Refused };
JournalWrite write_journal(const SaveJournal& journal, const std::string& work_folder, bool& placed);

// The journal in work_folder, or nothing when there is none. One that is
// no regular file, that cannot be read, or that holds no journal of this
// build raises an exception whose message names it and says that removing
// it lets work go on (foreign_journal_message).
std::optional<SaveJournal> read_journal(const std::string& work_folder);

// Removes the journal of work_folder; raises EInOutError.
void remove_journal(const std::string& work_folder);

}  // namespace runtime
