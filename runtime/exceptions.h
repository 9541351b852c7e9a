#pragma once
// The failures that the programs raise and that the window layer shows in a
// message box. Every message is UTF-8 text, ready to be shown.

#include <stdexcept>
#include <string>

namespace runtime {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failed file operation, carrying the operating system's error code in the
// numbering the programs' messages use (2 file not found, 5 access denied ...).
class EInOutError : public Exception {
public:
    explicit EInOutError(int error_code);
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

// "File not found", "Invalid filename", ... or "I/O error N".
std::string io_error_message(int error_code);

// The error code for an errno value: ENOENT 2; ENOTDIR, ENAMETOOLONG 3;
// EMFILE, ENFILE 4; EACCES, EPERM, EROFS, EISDIR 5; ENOSPC 112;
// EIO 1117; any other its own number.
int io_error_code_from_errno(int errno_value);

[[noreturn]] void raise_io_error_from_errno(int errno_value);

}  // namespace runtime
