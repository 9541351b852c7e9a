#include "text_file.h"

#include "exceptions.h"
#include "file_calls.h"
#include "file_descriptor.h"
#include "merge_conflict.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace runtime {

namespace {

constexpr char kEndOfText = '\x1A';

}  // namespace

TextFileReader::TextFileReader(const std::string& file_name, ConflictMarks marks) {
    naming_files(FileUse::Read, {file_name}, [&] {
        check_file_name(file_name);
        FileDescriptor fd(file_calls::open(file_name.c_str(), O_RDONLY));
        if (!fd.is_open()) raise_io_error_from_errno(errno);
        content_ = read_to_end(fd);
        if (const int error = fd.close_checked()) raise_io_error_from_errno(error);
    });
    if (marks == ConflictMarks::Refused)
        if (const auto line = first_merge_conflict_line(content_)) refuse_merge_conflict(file_name, *line);
}

std::string_view TextFileReader::read_raw_line() {
    const std::string_view content(content_);
    const std::size_t start = pos_;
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
