/*
 * Puts a fault check in front of the system's file calls. A wrapper asks fail_if_injected first,
 * and a planned error comes back through errno with the file untouched; close differs, since it
 * releases the descriptor either way. The forms that take a plain path pass AT_FDCWD to their _at
 * forms and do no check of their own, so one operation is counted once. Several wrappers repeat a
 * call that a signal interrupted, and such repeats are not counted again.
 */
#include "file_calls.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace runtime::file_calls {

namespace {

// -1 with errno set when the operation is to fail, else 0.
int fail_if_injected(FileOperation operation) {
    // Asking also counts the operation in the active scope, so a second call for the same
    // operation would shift every later occurrence number.
    if (const int error = injected_error(operation)) {
        errno = error;
        return -1;
    }
    return 0;
}

std::string descriptor_path(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

bool can_name_unnamed_files() {
    // Tested on the first call only; the answer is kept for the life of the process.
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// The names of the extended attributes of a file (listed by list), each
// ended by a NUL byte; none where the file system keeps no such attributes.
template <typename List>
int attribute_names(List list, std::vector<std::string>& names) {
    std::vector<char> buffer;
    for (;;) {
        // The first call only asks for the size. If the list grows before the second call, that
        // one fails with ERANGE and the loop starts over with a fresh size.
        const ssize_t size = list(nullptr, 0);
        if (size < 0) return errno == ENOTSUP ? 0 : -1;
        buffer.resize(static_cast<std::size_t>(size));
        if (size == 0) break;
        const ssize_t got = list(buffer.data(), buffer.size());
        if (got >= 0) {
            // The list may also have shrunk; without the cut, leftover zero bytes would be read as
            // empty names.
            buffer.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) return -1;
    }
    // Steps from name to name over the NUL bytes: "a\0bc\0" gives "a" at 0 and "bc" at 2, then at
    // becomes 5, the size, and the loop ends.
    for (std::size_t at = 0; at < buffer.size();) {
        names.emplace_back(buffer.data() + at);
        at += names.back().size() + 1;
    }
    return 0;
}

}  // namespace

int open(const char* path, int flags, mode_t mode) { return open_at(AT_FDCWD, path, flags, mode); }

int open_at(int folder, const char* name, int flags, mode_t mode) {
    if (fail_if_injected(FileOperation::Open) != 0) return -1;
    int fd;
    do fd = ::openat(folder, name, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int open_unnamed_in(int folder, mode_t mode) {
    if (fail_if_injected(FileOperation::Open) != 0) return -1;
    // link_unnamed_at names the file through /proc/self/fd, so without that folder the file is
    // refused before it is made.
    if (!can_name_unnamed_files()) {
        errno = EOPNOTSUPP;
        return -1;
    }
    const int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // Kernels and file systems without unnamed files answer in several ways.
    if (fd < 0 && (errno == EISDIR || errno == EINVAL || errno == ENOTSUP)) errno = EOPNOTSUPP;
    return fd;
}

ssize_t read(int fd, void* buffer, std::size_t size) {
    if (fail_if_injected(FileOperation::Read) != 0) return -1;
    ssize_t got;
    do got = ::read(fd, buffer, size);
    while (got < 0 && errno == EINTR);
    return got;
}

int write_all_at(int fd, std::string_view content, off_t offset) {
    // Checked once for the whole content, so a call counts as one write however many pwrite calls
    // it takes. The error is returned as a value here, not as -1.
    if (fail_if_injected(FileOperation::Write) != 0) return errno;
    while (!content.empty()) {
        const ssize_t written = ::pwrite(fd, content.data(), content.size(), offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // No progress and no error would repeat the loop forever, so it is reported as EIO.
        if (written == 0) return EIO;
        // After a short write the rest goes right behind it: 10 bytes at offset 100 with 4 written
        // leave 6 bytes for offset 104.
        content.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

int fsync(int fd) {
    if (fail_if_injected(FileOperation::Flush) != 0) return -1;
    return ::fsync(fd);
}

int fsync_folder(int fd) {
    if (fail_if_injected(FileOperation::FolderFlush) != 0) return -1;
    // Some file systems cannot flush a folder; their renames last anyway.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return -1;
    return 0;
}

int ftruncate(int fd, off_t length) {
    if (fail_if_injected(FileOperation::Resize) != 0) return -1;
    int result;
    do result = ::ftruncate(fd, length);
    while (result != 0 && errno == EINTR);
    return result;
}

int reserve_space(int fd, off_t length) {
    if (fail_if_injected(FileOperation::Resize) != 0) return -1;
    int result;
    do result = ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, length);
    while (result != 0 && errno == EINTR);
    return result;
}

int fchown(int fd, uid_t owner, gid_t group) {
    if (fail_if_injected(FileOperation::Attributes) != 0) return -1;
    return ::fchown(fd, owner, group);
}

int fchmod(int fd, mode_t mode) {
    if (fail_if_injected(FileOperation::Attributes) != 0) return -1;
    return ::fchmod(fd, mode);
}

int set_modification_time(int fd, const struct timespec& moment) {
    if (fail_if_injected(FileOperation::Attributes) != 0) return -1;
    // The first entry is the access time, which UTIME_OMIT leaves alone; the second is the
    // modification time.
    const struct timespec times[2] = {{0, UTIME_OMIT}, moment};
    return ::futimens(fd, times);
}

// Reads both name lists before changing anything, removes the names that only fd has, then copies
// each value from path. Each removal and each set counts as one attributes operation, while
// listing and reading count as none. A failure returns at once and leaves the changes made so far
// in place.
int match_extended_attributes(const char* path, int fd) {
    std::vector<std::string> wanted, present;
    if (attribute_names([&](char* list, std::size_t size) { return ::listxattr(path, list, size); }, wanted) != 0 ||
        attribute_names([&](char* list, std::size_t size) { return ::flistxattr(fd, list, size); }, present) != 0)
        return -1;
    for (const std::string& name : present) {
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) continue;
        if (fail_if_injected(FileOperation::Attributes) != 0) return -1;
        if (::fremovexattr(fd, name.c_str()) != 0) return -1;
    }
    for (const std::string& name : wanted) {
        const ssize_t size = ::getxattr(path, name.c_str(), nullptr, 0);
        if (size < 0) return -1;
        std::vector<char> value(static_cast<std::size_t>(size));
        const ssize_t got = ::getxattr(path, name.c_str(), value.data(), value.size());
        if (got < 0) return -1;
        if (fail_if_injected(FileOperation::Attributes) != 0) return -1;
        // Passes got, not size, because the value may have become shorter between the two reads.
        // Flags of 0 create the attribute or replace an existing one.
        if (::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) != 0) return -1;
    }
    return 0;
}

int rename(const char* from, const char* to) { return rename_at(AT_FDCWD, from, AT_FDCWD, to); }

int rename_at(int from_folder, const char* from, int to_folder, const char* to) {
    if (fail_if_injected(FileOperation::Rename) != 0) return -1;
    return ::renameat(from_folder, from, to_folder, to);
}

int link_unnamed_at(int fd, int folder, const char* name) {
    if (fail_if_injected(FileOperation::Rename) != 0) return -1;
    // The /proc path is a symbolic link to the open file; without AT_SYMLINK_FOLLOW linkat would
    // try to link the symbolic link itself.
    return ::linkat(AT_FDCWD, descriptor_path(fd).c_str(), folder, name, AT_SYMLINK_FOLLOW);
}

int unlink(const char* path) { return unlink_at(AT_FDCWD, path); }

int unlink_at(int folder, const char* name) {
    if (fail_if_injected(FileOperation::Remove) != 0) return -1;
    return ::unlinkat(folder, name, 0);
}

int make_folder(const char* path, mode_t mode) { return make_folder_at(AT_FDCWD, path, mode); }

int make_folder_at(int folder, const char* name, mode_t mode) {
    if (fail_if_injected(FileOperation::Open) != 0) return -1;
    return ::mkdirat(folder, name, mode);
}

int close(int fd) {
    // The planned error is fetched first but reported only after the real close, so an injected
    // failure leaks no descriptor.
    const int injected = injected_error(FileOperation::Close);
    const int result = ::close(fd);
    if (injected) {
        errno = injected;
        return -1;
    }
    // A close interrupted by a signal has released the descriptor anyway.
    if (result != 0 && errno == EINTR) return 0;
    return result;
}

}  // namespace runtime::file_calls
