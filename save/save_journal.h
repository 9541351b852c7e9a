#pragma once
// The journal of a save of several files (or of one file rewritten in place,
// or of one that is backed up first), kept while the save puts its files in
// place (save_names.h). It is bound to the working folder it was written in
// (the folder's device and inode) and to the save that wrote it (the save's
// id, which every work file of that save carries in its name), and it names
// only files of the working folder, by bare name: where a file's new content
// waits follows from the save's id, the entry's part number and, for a
// rename, the folder where the name's symbolic links lead at recovery time.
//
// "prepared": new contents are being written; none is complete, no file is
// replaced. Undone by removing the save's own work files.
// "committed": every new content is complete and on disk; files may have
// been replaced. Completed by putting every content still waiting in place.
//
// The text:
//     save journal 2
//     folder <device> <inode>
//     save <id>
//     committed | prepared
//     rename | in-place | backup <part> <size> <checksum> <length>:<name>    one line per file
//     end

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
    struct Entry {
        Road road = Road::Rename;
        unsigned part = 0;          // the work file: save_work_name(save, part ...)
        std::uint64_t size = 0;     // of the new content
        std::uint64_t checksum = 0; // content_checksum of the new content
        std::string name;           // the file of the working folder; a backup's name in the backups folder
    };
    std::uint64_t folder_device = 0;
    std::uint64_t folder_inode = 0;
    std::string save;  // the save's id (new_save_token)
    State state = State::Prepared;
    std::vector<Entry> entries;
};

// The most files one journal may name; a longer one is no journal of ours.
inline constexpr std::size_t kMostJournalEntries = 64;

// 64-bit FNV-1a of the bytes: tells a copy of the right content from any
// other, torn ones included.
std::uint64_t content_checksum(std::string_view bytes);

// The journal as bytes, and back. Parsing gives nothing for bytes that are
// no journal of this build: a garbled or truncated text, a name that is not
// a bare name of the working folder (empty, "." or "..", holding "/" or a
// NUL byte, a name of the save's own work), a backup name of another form,
// a save id of another form, a part number used twice, more than
// kMostJournalEntries entries. It reads the text and nothing else; the
// binding to a folder is checked by the recovery.
std::string journal_text(const SaveJournal& journal);
std::optional<SaveJournal> parse_journal(std::string_view text);

// Writes the journal as kSaveJournalName in work_folder ("." or the state
// folder), replacing an earlier one, and flushes it and the folder to disk;
// raises EInOutError. With may_be_refused, a folder that does not let the
// journal be created (EACCES, EPERM) gives false instead, and nothing is
// written.
bool write_journal(const SaveJournal& journal, const std::string& work_folder, bool may_be_refused = false);

// The journal in work_folder, or nothing when there is none. One that is
// no regular file, that cannot be read, or that holds no journal of this
// build raises an exception whose message names it and says that removing
// it lets work go on (foreign_journal_message).
std::optional<SaveJournal> read_journal(const std::string& work_folder);

// Removes the journal of work_folder; raises EInOutError.
void remove_journal(const std::string& work_folder);

}  // namespace runtime
