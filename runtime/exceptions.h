#pragma once
// The failures that the programs raise and that the window layer shows in a
// message box. Every message is UTF-8 text, ready to be shown, and travels
// whole as a C string: a NUL byte in the text it is made from (a rejected
// field "1\0" "2") is shown as the visible mark "␀" (U+2400) in its place.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace runtime {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    explicit Exception(const char* message) : Exception(std::string(message)) {}
};

// What a failed file operation was doing with the files it names.
enum class FileUse { None, Read, Save };

// A failed file operation, carrying the operating system's error code in the
// numbering the programs' messages use (2 file not found, 5 access denied ...),
// and the files of the working folder it was reading or saving, when the
// place that failed knows them (file_messages.h says what the user is told
// about them).
class EInOutError : public Exception {
public:
    // The message for the code: "File not found", ..., "I/O error N".
    explicit EInOutError(int error_code);
    // A message that says more, such as which files of a save were replaced.
    EInOutError(int error_code, const std::string& message);
    // The same failure, naming the files it concerned.
    EInOutError(const EInOutError& failure, FileUse use, std::vector<std::string> file_names);

    int error_code() const noexcept { return code_; }
    FileUse use() const noexcept { return use_; }
    // Names in the programs' 8-bit code page, as the programs open them.
    const std::vector<std::string>& file_names() const noexcept { return file_names_; }

private:
    int code_;
    FileUse use_ = FileUse::None;
    std::vector<std::string> file_names_;
};

// Where in a file a text that is not an integer was read: the file (its
// name in the programs' 8-bit code page), the line from 1, and which value
// of that line it was, when the reader knows them.
struct TReadPlace {
    enum class Value {
        Line,   // the whole line: no place within it is known
        Count,  // the line holds the number of records
        Field,  // the index-th value of a record line
        Cell,   // the index-th cell of a map row
    };

    std::string file_name;  // empty: not read from a file
    int line = 0;
    bool past_end_of_file = false;  // the file ends before that line
    Value value = Value::Line;
    int index = 0;
};

// A text that is not an integer, and where it was read when it came from a
// file (file_messages.h says what the user is told about the place).
class EConvertError : public Exception {
public:
    using Exception::Exception;

    const TReadPlace& place() const noexcept { return place_; }

    // The same failure as the index-th value of its line, or as its count.
    EConvertError at_value(TReadPlace::Value value, int index = 0) const;
    // The same failure read at that line of that file; the place within
    // the line stays what an inner reader gave.
    EConvertError at_line(const std::string& file_name, int line, bool past_end_of_file = false) const;
    // The same failure of a text typed into a box, which the message's
    // second line names ("«Уровень»"), saying that it takes an integer.
    EConvertError in_box(const std::string& box_name) const;

private:
    TReadPlace place_;
};

// A list position beyond the end of a list.
class EListError : public Exception {
public:
    EListError();
};

class EZeroDivide : public Exception {
public:
    EZeroDivide();
};

class EInvalidOp : public Exception {
public:
    EInvalidOp();
};

// A request refused to keep the user's data whole (a save over records that
// were never loaded, a full table, a file beyond a table's limits ...).
class ERefused : public Exception {
public:
    using Exception::Exception;
};

// The text of a message as it is shown: every NUL byte replaced by "␀".
std::string visible_message(std::string message);

// "File not found", "Invalid filename", ... or "I/O error N".
std::string io_error_message(int error_code);

// The error code for an errno value: ENOENT 2; ENOTDIR, ENAMETOOLONG 3;
// EMFILE, ENFILE 4; EACCES, EPERM, EROFS, EISDIR 5; ENOSPC, EDQUOT 112;
// EIO 1117; any other its own number.
int io_error_code_from_errno(int errno_value);

[[noreturn]] void raise_io_error_from_errno(int errno_value);

// Runs a file operation; a failure that names no file yet is raised again
// naming these, as the files that operation read or saved.
void naming_files(FileUse use, const std::vector<std::string>& file_names,
                  const std::function<void()>& file_operation);

}  // namespace runtime
