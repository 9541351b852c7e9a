#pragma once
// The failures that the programs raise and that the window layer shows in a
// message box. Every message is UTF-8 text, ready to be shown, and travels
// whole as a C string: a NUL byte in the text it is made from (a rejected
// field "1\0" "2") is shown as the visible mark "␀" (U+2400) in its place.

#include <stdexcept>
#include <string>

namespace runtime {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message);
    explicit Exception(const char* message) : Exception(std::string(message)) {}
};

// A failed file operation, carrying the operating system's error code in the
// numbering the programs' messages use (2 file not found, 5 access denied ...).
class EInOutError : public Exception {
public:
    // The message for the code: "File not found", ..., "I/O error N".
    explicit EInOutError(int error_code);
    // A message that says more, such as which files of a save were replaced.
    EInOutError(int error_code, const std::string& message);
    int error_code() const noexcept { return code_; }

private:
    int code_;
};

// A text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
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

}  // namespace runtime
