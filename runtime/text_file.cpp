/*
 * Reads a whole file into memory when the reader is constructed, then hands it out line by line by
 * moving pos_ through that copy. Opening, reading and closing run inside naming_files; the search
 * for conflict marks comes next, and only then is the file remembered as seen, so a refused one
 * leaves no new record. The builder goes the other way and gathers lines into one text.
 */
#include "text_file.h"

#include "exceptions.h"
#include "file_calls.h"
#include "file_descriptor.h"
#include "merge_conflict.h"
#include "seen_files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace runtime {

namespace {

constexpr char kEndOfText = '\x1A';

}  // namespace

TextFileReader::TextFileReader(const std::string& file_name, ConflictMarks marks)
    : TextFileReader(file_name, ReadKind::LookOnly, marks) {}

TextFileReader::TextFileReader(const std::string& file_name, ReadKind kind, ConflictMarks marks) {
    struct stat info {};
    naming_files(FileUse::Read, {file_name}, [&] {
        check_file_name(file_name);
        FileDescriptor fd(file_calls::open(file_name.c_str(), O_RDONLY));
        if (!fd.is_open()) {
            // Only ENOENT shows that there is no file; another failure leaves the record as it
            // was.
            if (errno == ENOENT && kind == ReadKind::ForTheWindow) remember_seen_file(file_name, absent_file());
            raise_io_error_from_errno(errno);
        }
        // The status before the bytes: a change while they are read shows.
        if (kind == ReadKind::ForTheWindow && ::fstat(fd.get(), &info) != 0) raise_io_error_from_errno(errno);
        content_ = read_to_end(fd);
        if (const int error = fd.close_checked()) raise_io_error_from_errno(error);
    });
    // A file a program refuses fills no window: what it holds is not seen.
    if (marks == ConflictMarks::Refused)
        if (const auto line = first_merge_conflict_line(content_)) refuse_merge_conflict(file_name, *line);
    if (kind == ReadKind::ForTheWindow) remember_seen_file(file_name, seen_file(info, content_));
}

std::string_view TextFileReader::read_raw_line() {
    const std::string_view content(content_);
    const std::size_t start = pos_;
    // For "a\nb" the first call gives "a" and sets pos_ to 2; the second finds no LF, gives "b"
    // and stops at 3, the size. pos_ never passes the size, so a further call gives an empty view
    // and substr does not throw.
    const std::size_t end = std::min(content.find('\n', start), content.size());
    pos_ = end < content.size() ? end + 1 : end;
    return content.substr(start, end - start);
}

std::string line_text(std::string_view raw_line) {
    std::string line;
    line.reserve(raw_line.size());
    for (const char c : raw_line) {
        if (c == kEndOfText) break;
        if (c != '\r') line += c;
    }
    return line;
}

void check_file_name(const std::string& name) {
    // A NUL would end the name early in c_str(), and another file would be opened.
    if (name.empty() || name.find('\0') != std::string::npos) throw EInOutError(3);
}

bool file_exists(const std::string& file_name) {
    struct stat info {};
    return !file_name.empty() && ::stat(file_name.c_str(), &info) == 0;
}

void TextFileBuilder::write_line(std::string_view line) {
    content_.append(line);
    content_.append("\r\n");
}

}  // namespace runtime
