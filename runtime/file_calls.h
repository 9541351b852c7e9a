#pragma once
// The file system calls of the runtime, each counted by kind and failed on
// demand by a FileFaultScope (file_faults.h). They behave as the POSIX
// calls of the same names: -1 (or a negative count) and errno on failure.
// An injected failure does not perform the call, except close, which always
// releases the descriptor.

#include "file_faults.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <ctime>
#include <sys/types.h>

namespace runtime::file_calls {

// The errno value the active scope wants the next operation of that kind
// to fail with, or 0.
int injected_error(FileOperation operation);

// The calls ending in _at take a name relative to an open folder (or
// AT_FDCWD, the working folder), as openat and the like do.
int open(const char* path, int flags, mode_t mode = 0);
int open_at(int folder, const char* name, int flags, mode_t mode = 0);
// An unnamed file in an open folder (O_TMPFILE); fails with EOPNOTSUPP
// where the file system or the system cannot make one, or cannot give it a
// name later.
int open_unnamed_in(int folder, mode_t mode);
ssize_t read(int fd, void* buffer, std::size_t size);
// Writes all of content at offset (retrying short writes); 0 or an errno value.
int write_all_at(int fd, std::string_view content, off_t offset);
int fsync(int fd);
int fsync_folder(int fd);
int ftruncate(int fd, off_t length);
// Reserves blocks for length bytes without changing the file's size.
int reserve_space(int fd, off_t length);
int fchown(int fd, uid_t owner, gid_t group);
int fchmod(int fd, mode_t mode);
// Sets the file's modification time (its access time stays).
int set_modification_time(int fd, const struct timespec& moment);
// Makes the extended attributes of the file open as fd (access lists
// among them) those of the file at path: the same names, the same values.
int match_extended_attributes(const char* path, int fd);
int rename(const char* from, const char* to);
int rename_at(int from_folder, const char* from, int to_folder, const char* to);
// Gives an unnamed file (open_unnamed_in) a name in an open folder.
int link_unnamed_at(int fd, int folder, const char* name);
int unlink(const char* path);
int unlink_at(int folder, const char* name);
// mkdir, counted as an open.
int make_folder(const char* path, mode_t mode);
int make_folder_at(int folder, const char* name, mode_t mode);
int close(int fd);

}  // namespace runtime::file_calls
