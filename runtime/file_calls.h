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
#include <sys/types.h>

namespace runtime::file_calls {

// The errno value the active scope wants the next operation of that kind
// to fail with, or 0.
int injected_error(FileOperation operation);

int open(const char* path, int flags, mode_t mode = 0);
// An unnamed file in a folder (O_TMPFILE); fails with EOPNOTSUPP where the
// file system or the system cannot make one, or cannot give it a name later.
int open_unnamed(const char* folder, mode_t mode);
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
// Makes the extended attributes of the file open as fd (access lists
// among them) those of the file at path: the same names, the same values.
int match_extended_attributes(const char* path, int fd);
int rename(const char* from, const char* to);
// Gives an unnamed file (open_unnamed) the name path.
int link_unnamed(int fd, const char* path);
int unlink(const char* path);
// mkdir, counted as an open.
int make_folder(const char* path, mode_t mode);
int close(int fd);

}  // namespace runtime::file_calls
