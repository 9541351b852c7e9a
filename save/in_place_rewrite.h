#pragma once
// A file rewritten in place, keeping its owner, group, mode and hard links:
// for the files that a rename would change (save_transaction.h).
//
// It holds the file's old bytes from the start, makes sure that the disk
// has room for the new content before anything is written, writes it from
// the first byte, cuts the file to its length and flushes it to disk; any
// failure puts the old bytes back. The old bytes stay held after a
// successful rewrite, so that the file can be put back if a later file of
// the same save fails.

#include "runtime/file_descriptor.h"

#include <string>
#include <string_view>

namespace runtime {

class InPlaceRewrite {
public:
    // Opens the file for reading and writing, reads its bytes and reserves
    // the blocks new_size bytes need. Raises EInOutError; the file is
    // unchanged then.
    InPlaceRewrite(const std::string& path, std::size_t new_size);

    const std::string& path() const noexcept { return path_; }

    // Writes the content in place of the old bytes. On failure the old bytes
    // are put back and EInOutError raised; restored() tells whether that
    // worked.
    void rewrite(std::string_view content);
    // Puts the old bytes back after a rewrite; 0 or the errno value of the
    // failure.
    int restore() noexcept;
    bool restored() const noexcept { return restored_; }
    bool rewritten() const noexcept { return rewritten_; }

    // Closes the file; a failure raises EInOutError.
    void close();

private:
    int write_whole(std::string_view content) noexcept;

    std::string path_;
    FileDescriptor fd_;
    std::string old_bytes_;
    bool rewritten_ = false;
    bool restored_ = true;
};

}  // namespace runtime
