#pragma once
// Text files with input/output checking.
//
// Reading: a line ends at LF; a CR before the LF, and any CR not followed by
// LF, is not part of the line. Reading past the last line gives empty lines.
// Writing: every line is followed by CR LF; the file is replaced safely when
// the writer is committed (see SafeFileWriter).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

class TextFileReader {
public:
    // Opens and reads the whole file; a failure raises EInOutError.
    explicit TextFileReader(const std::string& file_name);

    std::string read_line();
    bool at_end() const noexcept { return pos_ >= content_.size(); }

private:
    std::string content_;
    std::size_t pos_ = 0;
};

// Whether a file of that name exists in the working folder.
bool file_exists(const std::string& file_name);

// The bytes of a text file built line by line: every line is followed by
// CR LF.
class TextFileBuilder {
public:
    void write_line(std::string_view line);
    const std::string& content() const noexcept { return content_; }
    std::string take() noexcept { return std::move(content_); }

private:
    std::string content_;
};

// Collects the lines of a new file and puts it in place of the old one at
// commit: the content goes into a temporary file in the same folder, is
// flushed to disk and renamed over the old file, whose permissions it keeps.
// A failure at any step raises EInOutError, removes the temporary file and
// leaves the old file whole. Nothing touches the disk before commit.
class SafeFileWriter {
public:
    explicit SafeFileWriter(std::string file_name);

    void write_line(std::string_view line);
    void commit();

private:
    std::string file_name_;
    TextFileBuilder content_;
};

// Writes content as the new whole file, with the guarantees of SafeFileWriter.
void replace_file(const std::string& file_name, std::string_view content);

// For tests: called with the file name after the new content is on disk and
// before it replaces the old file; a non-zero errno value makes that commit
// fail as the operating system would. Pass an empty function to clear.
void set_write_fault_for_tests(std::function<int(const std::string& file_name)> fault);

}  // namespace runtime
