#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <vector>

using test_support::read_file;
using test_support::write_file;

namespace {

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
    const struct { const char* bytes; L lines; } cases[] = {
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\rb\r\nc", {"ab", "c", ""}},       // a lone CR is dropped
        {"a\r\r\nb", {"a", "b", ""}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"", {"", "", ""}},                    // past the end: empty lines, no failure
        {"last line without end", {"last line without end", "", ""}},
        {"a\x1A" "b\r\n", {"a\x1A" "b", "", ""}},  // byte 26 is kept as text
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
    EXPECT_THROW(runtime::TextFileReader(std::string("a\0b", 3)), runtime::EInOutError);
}

TEST(IoErrorMessages, FromErrno) {
    const struct { int err; const char* message; } cases[] = {
        {ENOENT, "File not found"}, {ENOTDIR, "Invalid filename"}, {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"}, {ENFILE, "Too many open files"}, {EACCES, "File access denied"},
        {EPERM, "File access denied"}, {EROFS, "File access denied"}, {ENOSPC, "I/O error 112"},
        {EIO, "I/O error 1117"}, {EBUSY, "I/O error 16"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runtime::io_error_message(runtime::io_error_code_from_errno(c.err)), c.message) << c.err;
}

TEST(SafeFileWriter, WritesCrLfLinesAndKeepsPermissions) {
    test_support::WorkingFolder folder;
    write_file("t.prf", "old");
    ::chmod("t.prf", 0640);
    runtime::SafeFileWriter writer("t.prf");
    writer.write_line("2");
    writer.write_line("");
    writer.commit();
    EXPECT_EQ(read_file("t.prf"), "2\r\n\r\n");
    struct stat info {};
    ::stat("t.prf", &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(test_support::list_folder(), "t.prf");
}

TEST(SafeFileWriter, FailureLeavesOldFileWholeAndNoTemporary) {
    test_support::WorkingFolder folder;
    write_file("t.prf", "old content\r\n");
    runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
    try {
        runtime::replace_file("t.prf", "new\r\n");
        ADD_FAILURE();
    } catch (const runtime::EInOutError& e) {
        EXPECT_STREQ(e.what(), "I/O error 112");
    }
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(read_file("t.prf"), "old content\r\n");
    EXPECT_EQ(test_support::list_folder(), "t.prf");
}

TEST(SafeFileWriter, DirectoryInTheWayIsAccessDenied) {
    test_support::WorkingFolder folder;
    ::mkdir("t.prf", 0755);
    try {
        runtime::replace_file("t.prf", "x");
        ADD_FAILURE();
    } catch (const runtime::EInOutError& e) {
        EXPECT_STREQ(e.what(), "File access denied");
    }
}

TEST(SafeFileWriter, WritesThroughASymbolicLink) {
    test_support::WorkingFolder folder;
    write_file("real.prf", "old");
    ::symlink("real.prf", "link.prf");
    runtime::replace_file("link.prf", "new");
    EXPECT_EQ(read_file("real.prf"), "new");
    struct stat info {};
    ::lstat("link.prf", &info);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

}  // namespace
