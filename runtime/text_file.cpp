#include "text_file.h"

#include "exceptions.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runtime {

namespace {

std::function<int(const std::string&)>& write_fault() {
    static std::function<int(const std::string&)> fault;
    return fault;
}

void check_file_name(const std::string& file_name) {
    if (file_name.empty() || file_name.find('\0') != std::string::npos) throw EInOutError(3);
}

// Closes a descriptor on every path out of a scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close_quietly(); }
    int get() const noexcept { return fd_; }
    void close_checked() {
        const int fd = fd_;
        fd_ = -1;
        if (fd >= 0 && ::close(fd) != 0) raise_io_error_from_errno(errno);
    }

private:
    void close_quietly() noexcept {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int fd_;
};

// Removes the temporary file unless the commit went through.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    const std::string& path() const noexcept { return path_; }
    void keep() noexcept { path_.clear(); }

private:
    std::string path_;
};

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file that a write of file_name really replaces: a symbolic link is
// followed so that the link itself stays in place.
std::string replacement_target(const std::string& file_name) {
    struct stat link_info {};
    if (::lstat(file_name.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(file_name.c_str(), resolved)) return resolved;
    }
    return file_name;
}

mode_t new_file_mode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

void write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            raise_io_error_from_errno(errno);
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

TextFileReader::TextFileReader(const std::string& file_name) {
    check_file_name(file_name);
    FileDescriptor fd(::open(file_name.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) raise_io_error_from_errno(errno);
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            raise_io_error_from_errno(errno);
        }
        if (got == 0) break;
        content_.append(buffer, static_cast<std::size_t>(got));
    }
    fd.close_checked();
}

std::string TextFileReader::read_line() {
    std::string line;
    while (pos_ < content_.size()) {
        const char c = content_[pos_++];
        if (c == '\n') break;
        if (c != '\r') line += c;
    }
    return line;
}

bool file_exists(const std::string& file_name) {
    struct stat info {};
    return !file_name.empty() && ::stat(file_name.c_str(), &info) == 0;
}

SafeFileWriter::SafeFileWriter(std::string file_name) : file_name_(std::move(file_name)) {}

void TextFileBuilder::write_line(std::string_view line) {
    content_.append(line);
    content_.append("\r\n");
}

void SafeFileWriter::write_line(std::string_view line) { content_.write_line(line); }

void SafeFileWriter::commit() { replace_file(file_name_, content_.content()); }

void replace_file(const std::string& file_name, std::string_view content) {
    check_file_name(file_name);
    const std::string target = replacement_target(file_name);

    struct stat old_info {};
    const bool exists = ::stat(target.c_str(), &old_info) == 0;
    if (exists && S_ISDIR(old_info.st_mode)) throw EInOutError(5);
    if (exists && ::access(target.c_str(), W_OK) != 0) raise_io_error_from_errno(errno);

    std::string pattern = folder_of(target) + "/.saving-XXXXXX";
    FileDescriptor fd(::mkstemp(pattern.data()));
    if (fd.get() < 0) raise_io_error_from_errno(errno);
    TemporaryFile temporary(pattern);

    const mode_t mode = exists ? static_cast<mode_t>(old_info.st_mode & 07777) : new_file_mode();
    if (::fchmod(fd.get(), mode) != 0) raise_io_error_from_errno(errno);
    write_all(fd.get(), content);
    if (::fsync(fd.get()) != 0) raise_io_error_from_errno(errno);
    fd.close_checked();

    if (write_fault()) {
        if (const int injected = write_fault()(file_name)) raise_io_error_from_errno(injected);
    }
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) raise_io_error_from_errno(errno);
    temporary.keep();

    FileDescriptor folder(::open(folder_of(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
}

void set_write_fault_for_tests(std::function<int(const std::string& file_name)> fault) {
    write_fault() = std::move(fault);
}

}  // namespace runtime
