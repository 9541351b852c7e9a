#pragma once
// An open file or folder that is closed on every path out of a scope, its
// bytes read whole, a folder flushed, and the folder part of a path.

#include <string>

namespace runtime {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor() { close_quietly(); }

    int get() const noexcept { return fd_; }
    bool is_open() const noexcept { return fd_ >= 0; }
    int release() noexcept;
    // Closes and reports a failure: 0 or an errno value.
    int close_checked() noexcept;
    // Closes where a failure no longer matters (the file is being dropped).
    void close_quietly() noexcept;

private:
    int fd_ = -1;
};

// Everything from the file's position to its end; a failed read raises
// EInOutError.
std::string read_to_end(const FileDescriptor& fd);

// Makes the renames, links and removals in the folder at path last on
// disk; a failure raises EInOutError.
void flush_folder(const std::string& path);

// "." for a bare name, "/" for a name right under the root, else the part
// before the last "/".
std::string folder_of(const std::string& path);

// path's last part: the name of the file within its folder.
std::string name_in_folder(const std::string& path);

// A name within a folder: "x" in "." is "x", in "d" it is "d/x".
std::string path_in_folder(const std::string& folder, const std::string& name);

}  // namespace runtime
