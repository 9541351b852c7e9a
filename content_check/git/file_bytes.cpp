/*
 * Reads and writes whole files through POSIX calls, and supplies the program's own path and words
 * quoted for a shell. Reads and writes broken off by a signal are repeated.
 */
#include "file_bytes.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace content_check::git {

std::optional<std::string> read_file_bytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // close may change errno, so the error of the read is kept and put back for the
            // caller.
            const int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

int write_file_bytes(const std::string& path, std::string_view bytes, unsigned mode) {
    // The mode counts only when this call creates the file, and the umask still narrows it; an
    // existing file keeps its permissions.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) return errno;
    for (std::size_t put = 0; put < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        // write may take fewer bytes than asked, so the next round starts after those it took.
        put += static_cast<std::size_t>(wrote);
    }
    return ::close(fd) == 0 ? 0 : errno;
}

std::string own_program_path() {
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : std::string("rpg-content-check");
}

std::string shell_word(const std::string& word) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so each one closes them, adds an escaped
    // quote and opens them again: it's becomes 'it'\''s'.
    for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace content_check::git
