/*
 * Builds the messages and error codes of the runtime's failures and adds context to them on their
 * way up. A failure is not changed in place: the code that knows more makes a copy with the file,
 * line or box added and throws that instead. System errors enter as errno values and are
 * renumbered before an EInOutError is made from them.
 */
#include "exceptions.h"

#include <cerrno>

namespace runtime {

std::string visible_message(std::string message) {
    static constexpr char kNulMark[] = "\xE2\x90\x80";  // U+2400 SYMBOL FOR NULL
    // The search can resume at the same position because the mark put there holds no NUL byte.
    // "a\0b" grows from 3 bytes to 5.
    for (std::size_t at = message.find('\0'); at != std::string::npos; at = message.find('\0', at))
        message.replace(at, 1, kNulMark);
    return message;
}

Exception::Exception(const std::string& message) : std::runtime_error(visible_message(message)) {}

EInOutError::EInOutError(int error_code) : EInOutError(error_code, io_error_message(error_code)) {}

EInOutError::EInOutError(int error_code, const std::string& message) : Exception(message), code_(error_code) {}

// Copying the failure first keeps its message and code; only the use and the names are replaced.
EInOutError::EInOutError(const EInOutError& failure, FileUse use, std::vector<std::string> file_names)
    : EInOutError(failure) {
    use_ = use;
    file_names_ = std::move(file_names);
}

// Sets only the place within the line, as at_line sets only the file and line, so the two can be
// applied in either order without losing anything.
EConvertError EConvertError::at_value(TReadPlace::Value value, int index) const {
    EConvertError placed(*this);
    placed.place_.value = value;
    placed.place_.index = index;
    return placed;
}

EConvertError EConvertError::at_line(const std::string& file_name, int line, bool past_end_of_file) const {
    EConvertError placed(*this);
    placed.place_.file_name = file_name;
    placed.place_.line = line;
    placed.place_.past_end_of_file = past_end_of_file;
    return placed;
}

EConvertError EConvertError::in_box(const std::string& box_name) const {
    // The text of a runtime_error is fixed once built, so a new exception is made and the place
    // has to be carried over by hand.
    EConvertError named(std::string(what()) + "\nПоле " + box_name + ": введите целое число.");
    named.place_ = place_;
    return named;
}

EListError::EListError() : Exception("Unable to insert a line") {}

EZeroDivide::EZeroDivide() : Exception("Floating point division by zero") {}

EInvalidOp::EInvalidOp() : Exception("Invalid floating point operation") {}

std::string io_error_message(int error_code) {
    switch (error_code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    default: return "I/O error " + std::to_string(error_code);
    }
}

int io_error_code_from_errno(int errno_value) {
    switch (errno_value) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;
    case ENOSPC:
    case EDQUOT: return 112;
    // errno 5 would read as "File access denied"; a device error gets the
    // code the programs' message numbering gives it.
    case EIO: return 1117;
    default: return errno_value;
    }
}

void raise_io_error_from_errno(int errno_value) {
    throw EInOutError(io_error_code_from_errno(errno_value));
}

void naming_files(FileUse use, const std::vector<std::string>& file_names,
                  const std::function<void()>& file_operation) {
    try {
        file_operation();
    } catch (const EInOutError& failure) {
        // With nested calls the innermost one names the files, since it knows best which were in
        // use; outer calls pass that failure on untouched.
        if (!failure.file_names().empty()) throw;
        throw EInOutError(failure, use, file_names);
    }
}

}  // namespace runtime
