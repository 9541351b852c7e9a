/*
 * Keeps one owner for each descriptor and builds whole-file reads, folder flushes and path
 * splitting around it. Moving and both ways of closing go through release, which leaves -1 behind,
 * so a descriptor is not closed twice. Failed reads and flushes turn errno into an exception.
 */
#include "file_descriptor.h"

#include "exceptions.h"
#include "file_calls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace runtime {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor it is meant to keep.
    if (this != &other) {
        close_quietly();
        fd_ = other.release();
    }
    return *this;
}

int FileDescriptor::release() noexcept {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int FileDescriptor::close_checked() noexcept {
    // Given up before closing, so even after a failed close the destructor does not try again.
    const int fd = release();
    if (fd < 0) return 0;
    return file_calls::close(fd) == 0 ? 0 : errno;
}

void FileDescriptor::close_quietly() noexcept {
    const int fd = release();
    // Calls the system directly, so this close is neither counted nor failed by a fault scope.
    if (fd >= 0) ::close(fd);
}

std::string read_to_end(const FileDescriptor& fd) {
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = file_calls::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) raise_io_error_from_errno(errno);
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

void flush_folder(const std::string& path) {
    FileDescriptor fd(file_calls::open(path.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.is_open()) raise_io_error_from_errno(errno);
    if (file_calls::fsync_folder(fd.get()) != 0) raise_io_error_from_errno(errno);
}

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_in_folder(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string path_in_folder(const std::string& folder, const std::string& name) {
    // Undoes folder_of for a bare name: "x" splits into "." and "x" and joins to "x" again.
    if (folder == ".") return name;
    if (folder.ends_with('/')) return folder + name;
    return folder + "/" + name;
}

}  // namespace runtime
