#pragma once
// Text files with input/output checking.
//
// Reading: a line ends at LF; a CR before the LF, and any CR not followed by
// LF, is not part of the line. A byte 26 (the old end-of-text mark) ends the
// line's text: the rest of that line is dropped, and the next line is read
// as usual. Reading past the last line gives empty lines.
// Writing: every line is followed by CR LF; files are put in place whole by
// a save (save/save_transaction.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

// The text that a read gives for the bytes of one line (without its LF):
// every CR dropped, and nothing from a byte 26 on.
std::string line_text(std::string_view raw_line);

// Whether a read is remembered as what the program saw of the file
// (seen_files.h): the reads that fill a window are, those that only look
// (is it there, does it hold data) are not.
enum class ReadKind { LookOnly, ForTheWindow };

// Whether a reader takes a file that holds git's conflict marks
// (merge_conflict.h): the programs refuse it, the content checker reads it
// to report them.
enum class ConflictMarks { Refused, Read };

class TextFileReader {
public:
    // Opens and reads the whole file; a failure raises EInOutError naming
    // the file. For the window, what it read is remembered, and a file that
    // is not there is remembered as absent. A file holding a merge conflict
    // is refused (ERefused), and not remembered, unless the marks are read.
    explicit TextFileReader(const std::string& file_name, ReadKind kind = ReadKind::LookOnly,
                            ConflictMarks marks = ConflictMarks::Refused);
    TextFileReader(const std::string& file_name, ConflictMarks marks);

    std::string read_line() { return line_text(read_raw_line()); }
    // The bytes up to the next LF, as they are in the file (CR and byte 26
    // included); empty past the end.
    std::string_view read_raw_line();
    bool at_end() const noexcept { return pos_ >= content_.size(); }
    // The file's bytes, whole.
    std::string_view content() const noexcept { return content_; }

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

// Raises EInOutError 3 for an empty name or one holding a NUL byte.
void check_file_name(const std::string& name);

}  // namespace runtime
