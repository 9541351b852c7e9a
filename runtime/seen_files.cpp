/*
 * Keeps the process's record of file states in one map and builds the values stored there: from a
 * status and the bytes read, from bytes alone, or for an absent file. The key joins the working
 * folder's identity with the file name, so after a change of folder the same name leads to another
 * record. Two records can be compared by status or by size and checksum.
 */
#include "seen_files.h"

#include "content_checksum.h"
#include "exceptions.h"
#include "file_calls.h"
#include "file_descriptor.h"
#include "folder_identity.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <tuple>

namespace runtime {

namespace {

using Key = std::tuple<std::uint64_t, std::uint64_t, std::string, std::string>;

std::map<Key, TSeenFile>& records() {
    static std::map<Key, TSeenFile> seen;
    return seen;
}

std::optional<Key> key_of(const std::string& name) {
    try {
        FolderIdentity folder = working_folder_identity();
        return Key{folder.device, folder.inode, std::move(folder.path), name};
    } catch (const EInOutError&) {
        return std::nullopt;  // a working folder that cannot be named keeps no records
    }
}

}  // namespace

bool TSeenFile::same_status(const TSeenFile& other) const {
    // Unknown status matches nothing, not even another unknown one.
    if (!status_known || !other.status_known) return false;
    if (present != other.present) return false;
    // Two absent files are alike; their other fields carry no meaning.
    if (!present) return true;
    return std::tie(size, modified_seconds, modified_nanoseconds, device, inode) ==
           std::tie(other.size, other.modified_seconds, other.modified_nanoseconds, other.device, other.inode);
}

bool TSeenFile::same_bytes(const TSeenFile& other) const {
    if (present != other.present) return false;
    return !present || (size == other.size && checksum == other.checksum);
}

namespace {

// A file that is there, with that status; its bytes not yet known.
TSeenFile with_status(const struct stat& info) {
    TSeenFile seen;
    seen.present = true;
    seen.size = static_cast<std::uint64_t>(info.st_size);
    seen.modified_seconds = info.st_mtim.tv_sec;
    seen.modified_nanoseconds = info.st_mtim.tv_nsec;
    seen.device = static_cast<std::uint64_t>(info.st_dev);
    seen.inode = static_cast<std::uint64_t>(info.st_ino);
    return seen;
}

}  // namespace

// The temporary has no checksum, which does no harm because same_status does not look at it.
bool status_unchanged(const TSeenFile& seen, const struct stat& now) { return seen.same_status(with_status(now)); }

TSeenFile seen_file(const struct stat& info, std::string_view bytes) {
    TSeenFile seen = with_status(info);
    seen.checksum = content_checksum(bytes);
    // The bytes read decide: a file that grew or shrank while it was read
    // is not what its status says.
    if (bytes.size() != seen.size) {
        // With a status of 100 bytes and 120 read, the record says 120 and status_unchanged
        // answers false from then on.
        seen.size = bytes.size();
        seen.status_known = false;
    }
    return seen;
}

// The defaults mean absent with known status, so two such records match in same_status.
TSeenFile absent_file() { return {}; }

TSeenFile bytes_only(std::string_view bytes) {
    TSeenFile seen;
    seen.present = true;
    seen.size = bytes.size();
    seen.checksum = content_checksum(bytes);
    seen.status_known = false;
    return seen;
}

void remember_seen_file(const std::string& name, const TSeenFile& seen) {
    // A later record for the same key replaces the earlier one.
    if (auto key = key_of(name)) records()[std::move(*key)] = seen;
}

std::optional<TSeenFile> seen_file_of(const std::string& name) {
    const auto key = key_of(name);
    if (!key) return std::nullopt;
    const auto found = records().find(*key);
    if (found == records().end()) return std::nullopt;
    return found->second;
}

TSeenFile file_as_it_is(const std::string& name) {
    TSeenFile now;
    naming_files(FileUse::Read, {name}, [&] {
        FileDescriptor fd(file_calls::open(name.c_str(), O_RDONLY));
        if (!fd.is_open()) {
            // Only ENOENT counts as absence; a file that is there but may not be opened raises
            // instead of passing for a missing one.
            if (errno != ENOENT) raise_io_error_from_errno(errno);
            now = absent_file();
            return;
        }
        struct stat info {};
        // The status is taken from the open descriptor, so it belongs to the file whose bytes are
        // read even if the name is given to another file meanwhile.
        if (::fstat(fd.get(), &info) != 0) raise_io_error_from_errno(errno);
        now = seen_file(info, read_to_end(fd));
    });
    return now;
}

void remember_file_to_write(const std::string& name) { remember_seen_file(name, file_as_it_is(name)); }

void forget_seen_files() { records().clear(); }

}  // namespace runtime
