/*
 * Carries one file's new bytes from create through write_and_flush, give_name and close, with
 * discard as the way out at any point. create and discard return errno values, while the steps
 * between them raise. named_ and removable_ together tell discard whether there is a path to
 * unlink.
 */
#include "staged_file.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"

#include <cerrno>
#include <unistd.h>
#include <fcntl.h>
#include <sys/file.h>

namespace runtime {

int StagedFile::create(const std::string& path, mode_t mode) {
    discard();
    path_ = path;
    int fd = file_calls::open_unnamed(folder_of(path).c_str(), mode);
    named_ = false;
    // Only EOPNOTSUPP leads to the file with a name; any other error is returned. O_EXCL makes a
    // name already taken fail with EEXIST instead of opening that file.
    if (fd < 0 && errno == EOPNOTSUPP) {
        fd = file_calls::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
        named_ = true;
    }
    if (fd < 0) {
        const int error = errno;
        named_ = false;
        return error;
    }
    fd_ = FileDescriptor(fd);
    removable_ = true;
    // The duplicate shares the open file description, so the lock outlasts close() on fd_ and ends
    // when discard closes lock_.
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
    if (file_calls::link_unnamed(fd_.get(), path_.c_str()) != 0) raise_io_error_from_errno(errno);
    named_ = true;
}

void StagedFile::close() {
    if (const int error = fd_.close_checked()) raise_io_error_from_errno(error);
}

int StagedFile::discard() noexcept {
    fd_.close_quietly();
    lock_.close_quietly();
    // Read before the flags are cleared, so a second call, such as the destructor's, unlinks
    // nothing.
    const bool had_name = named_ && removable_;
    removable_ = false;
    named_ = false;
    if (had_name && file_calls::unlink(path_.c_str()) != 0 && errno != ENOENT) return errno;
    return 0;
}

}  // namespace runtime
