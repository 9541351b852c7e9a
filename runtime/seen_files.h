#pragma once
// What this program saw of the files it shows in its windows and of those
// it writes: for each, whether it was there, its size, modification time,
// device and inode, and a checksum of its bytes. A save compares what is on
// disk with it before it replaces anything (save/save_conflicts.h), so that
// a file another program changed since is never replaced unasked.
//
// The record is made by the reads that fill a window (TextFileReader with
// ReadKind::ForTheWindow: a table's Load, a map's or a spawn file's read; a
// file missing at that moment is recorded as absent), by
// remember_file_to_write for a file a program writes without reading it,
// and by every save, which records what it wrote. Reads that only look (is
// it there, does it hold data, the content checker's) record nothing.
//
// The records are kept for the whole process, by the working folder
// (device, inode and path) and the file's name as the program opens it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace runtime {

struct TSeenFile {
    bool present = false;
    std::uint64_t size = 0;
    std::int64_t modified_seconds = 0;
    std::int64_t modified_nanoseconds = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t checksum = 0;  // content_checksum of its bytes
    // False for a file a save will have written once an interrupted save is
    // completed: only its bytes are known.
    bool status_known = true;

    // Presence, size, modification time, device and inode alike: as far as
    // its status tells, the file is unchanged.
    bool same_status(const TSeenFile& other) const;
    // Both absent, or both present with the same bytes (by checksum).
    bool same_bytes(const TSeenFile& other) const;
};

// A file that is there, with that status and those bytes.
TSeenFile seen_file(const struct stat& info, std::string_view bytes);
// Whether the file that has this status now is, as far as status tells,
// the one seen (same_status); a file seen with unknown status never is.
bool status_unchanged(const TSeenFile& seen, const struct stat& now);
// A file that is not there.
TSeenFile absent_file();
// Bytes a save wrote or will have written, whatever their status will be.
TSeenFile bytes_only(std::string_view bytes);

void remember_seen_file(const std::string& name, const TSeenFile& seen);
// What this program saw of the file of that name in the working folder;
// nothing when it never read nor wrote it here.
std::optional<TSeenFile> seen_file_of(const std::string& name);

// The file of that name in the working folder as it is now: absent, or
// its status and bytes. Raises EInOutError when it cannot be read.
TSeenFile file_as_it_is(const std::string& name);

// For a file a program writes but never reads (the loot editor's
// "loot_name_file.cer"): remembers it as it is now, so that a save over it
// is checked like a save over a file it loaded. Call it where the program
// loads the files it shows. Raises EInOutError when it cannot be read.
void remember_file_to_write(const std::string& name);

// Forgets every record (tests start from none).
void forget_seen_files();

}  // namespace runtime
