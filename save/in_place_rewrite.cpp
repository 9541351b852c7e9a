#include "in_place_rewrite.h"

#include "runtime/exceptions.h"
#include "runtime/file_calls.h"

#include <cerrno>
#include <fcntl.h>

namespace runtime {

InPlaceRewrite::InPlaceRewrite(const std::string& path, std::size_t new_size) : path_(path) {
    fd_ = FileDescriptor(file_calls::open(path.c_str(), O_RDWR | O_NOFOLLOW));
    if (!fd_.is_open()) raise_io_error_from_errno(errno);
    char buffer[65536];
    for (;;) {
        const ssize_t got = file_calls::read(fd_.get(), buffer, sizeof buffer);
        if (got < 0) raise_io_error_from_errno(errno);
        if (got == 0) break;
        old_bytes_.append(buffer, static_cast<std::size_t>(got));
    }
    // Rewriting the old length needs no new blocks; beyond it they are
    // reserved now, so that a full disk stops the save before any write.
    // A file system that cannot reserve is written and checked instead.
    if (new_size > old_bytes_.size() && file_calls::reserve_space(fd_.get(), static_cast<off_t>(new_size)) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        raise_io_error_from_errno(errno);
}

int InPlaceRewrite::write_whole(std::string_view content) noexcept {
    if (const int error = file_calls::write_all_at(fd_.get(), content, 0)) return error;
    if (file_calls::ftruncate(fd_.get(), static_cast<off_t>(content.size())) != 0) return errno;
    if (file_calls::fsync(fd_.get()) != 0) return errno;
    return 0;
}

void InPlaceRewrite::rewrite(std::string_view content) {
    rewritten_ = true;
    restored_ = false;
    if (const int error = write_whole(content)) {
        restore();
        raise_io_error_from_errno(error);
    }
}

int InPlaceRewrite::restore() noexcept {
    if (!rewritten_ || restored_) return 0;
    const int error = write_whole(old_bytes_);
    restored_ = error == 0;
    return error;
}

void InPlaceRewrite::close() {
    if (const int error = fd_.close_checked()) raise_io_error_from_errno(error);
}

}  // namespace runtime
