#include "text_file.h"

#include "exceptions.h"
#include "file_calls.h"
#include "file_descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace runtime {

namespace {

constexpr char kEndOfText = '\x1A';

}  // namespace

TextFileReader::TextFileReader(const std::string& file_name) {
    naming_files(FileUse::Read, {file_name}, [&] {
        check_file_name(file_name);
        FileDescriptor fd(file_calls::open(file_name.c_str(), O_RDONLY));
        if (!fd.is_open()) raise_io_error_from_errno(errno);
        content_ = read_to_end(fd);
        if (const int error = fd.close_checked()) raise_io_error_from_errno(error);
    });
}

std::string TextFileReader::read_line() {
    std::string line;
    bool text_ended = false;
    while (pos_ < content_.size()) {
        const char c = content_[pos_++];
        if (c == '\n') break;
        if (c == kEndOfText) text_ended = true;
        if (!text_ended && c != '\r') line += c;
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
