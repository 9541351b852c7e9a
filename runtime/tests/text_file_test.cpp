/*
 * Checks how text files are split into lines, how failed opens are reported, and how errno values
 * turn into messages. The line tests write real bytes to a file in a working folder and read them
 * back through the reader.
 */
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

using test_support::read_file;
using test_support::write_file;

namespace {

// Asks for how_many lines whatever the file holds, so reads past the end are tested too.
std::vector<std::string> read_lines(const std::string& bytes, int how_many) {
    test_support::WorkingFolder folder;
    write_file("f.txt", bytes);
    runtime::TextFileReader reader("f.txt");
    std::vector<std::string> lines;
    for (int i = 0; i < how_many; ++i) lines.push_back(reader.read_line());
    return lines;
}

TEST(TextFileReader, LineEnds) {
    using L = std::vector<std::string>;
    // Each case lists three reads. In the byte 26 case the literal is split after \x1A because a
    // hex escape would otherwise take the following 4 as another digit.
    const struct { const char* bytes; L lines; } cases[] = {
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\rb\r\nc", {"ab", "c", ""}},       // a lone CR is dropped
        {"a\r\r\nb", {"a", "b", ""}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"", {"", "", ""}},                    // past the end: empty lines, no failure
        {"last line without end", {"last line without end", "", ""}},
        // byte 26 ends the line's text; the next line is read as usual
        {"3,\x1A" "4,\r\n5,\r\n", {"3,", "5,", ""}},
        {"\x1A\r\nx\x1A\x1A\ry\nz", {"", "x", "z"}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_lines(c.bytes, 3), c.lines) << c.bytes;
}

TEST(TextFileReader, MissingFileAndBadName) {
    test_support::WorkingFolder folder;
    try {
        runtime::TextFileReader reader("absent.prf");
        FAIL();
    } catch (const runtime::EInOutError& e) {
        EXPECT_EQ(e.error_code(), 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
    // The explicit length 3 keeps the NUL inside the name; built from the bare literal, the string
    // would end at "a".
    EXPECT_THROW(runtime::TextFileReader(std::string("a\0b", 3)), runtime::EInOutError);
}

TEST(IoErrorMessages, FromErrno) {
    // Each errno value goes through the error code to its message. Codes without a text of their
    // own show as a number, as ENOSPC does with 112.
    const struct { int err; const char* message; } cases[] = {
        {ENOENT, "File not found"}, {ENOTDIR, "Invalid filename"}, {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"}, {EACCES, "File access denied"},
        {EPERM, "File access denied"}, {EROFS, "File access denied"}, {ENOSPC, "I/O error 112"},
        {EIO, "I/O error 1117"}, {EBUSY, "I/O error 16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::io_error_message(runtime::io_error_code_from_errno(c.err)), c.message) << c.err;
}

}  // namespace
