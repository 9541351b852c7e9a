/*
 * Carries a staged file through its life: create_in() opens it with or without a name,
 * write_and_flush() fills it, give_name() links an unnamed one into its folder, and discard()
 * closes it and unlinks what was not placed. Two flags decide the end: named_ says the file got
 * its name, removable_ that it is still this object's to remove.
 */
#include "staged_file.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace runtime {

int StagedFile::create(const std::string& path, mode_t mode) {
    const std::string folder_path = folder_of(path);
    // O_PATH: the folder may take new files without letting itself be read.
    FileDescriptor folder(file_calls::open(folder_path.c_str(), O_PATH | O_DIRECTORY));
    if (!folder.is_open()) return errno;
    return create_in(folder.get(), folder_path, name_in_folder(path), mode);
}

int StagedFile::create_in(int folder, const std::string& folder_path, const std::string& name, mode_t mode) {
    discard();
    // A duplicate of its own lets the caller close its descriptor, as create() does on return,
    // while linking and unlinking still reach the same folder.
    folder_ = FileDescriptor(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
    if (!folder_.is_open()) return errno;
    name_ = name;
    path_ = path_in_folder(folder_path, name);
    int fd = file_calls::open_unnamed_in(folder_.get(), mode);
    named_ = false;
    if (fd < 0 && errno == EOPNOTSUPP) {
        fd = file_calls::open_at(folder_.get(), name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        named_ = true;
    }
    if (fd < 0) {
        const int error = errno;
        named_ = false;
        return error;
    }
    fd_ = FileDescriptor(fd);
    // Set only after a successful open: when O_EXCL met a file already there, discard() must not
    // unlink it.
    removable_ = true;
    // The duplicate shares the open file description that flock() locks, so the lock outlasts
    // close() on fd_.
    lock_ = FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    if (lock_.is_open()) ::flock(lock_.get(), LOCK_EX | LOCK_NB);
    return 0;
}

void StagedFile::write_and_flush(std::string_view content) {
    if (const int error = file_calls::write_all_at(fd_.get(), content, 0)) raise_io_error_from_errno(error);
    if (file_calls::fsync(fd_.get()) != 0) raise_io_error_from_errno(errno);
}

void StagedFile::give_name() {
    if (named_) return;
    if (file_calls::link_unnamed_at(fd_.get(), folder_.get(), name_.c_str()) != 0) raise_io_error_from_errno(errno);
    named_ = true;
}

void StagedFile::close() {
    if (const int error = fd_.close_checked()) raise_io_error_from_errno(error);
}

int StagedFile::discard() noexcept {
    fd_.close_quietly();
    lock_.close_quietly();
    // Read before the flags are cleared, so a second call removes nothing.
    const bool had_name = named_ && removable_;
    removable_ = false;
    named_ = false;
    if (had_name && file_calls::unlink_at(folder_.get(), name_.c_str()) != 0 && errno != ENOENT) return errno;
    return 0;
}

}  // namespace runtime
