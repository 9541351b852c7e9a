/*
 * Checks which texts count as holding a merge conflict and how a reader treats a file that holds
 * one. The first test passes texts straight to merge_conflict_lines; the second writes a
 * conflicted file and opens it twice, once with the default marks and once asking to read them.
 */
#include "runtime/exceptions.h"
#include "runtime/merge_conflict.h"
#include "runtime/text_file.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MergeConflict, OnlyAWholeConflictCounts) {
    using Lines = std::vector<int>;
    const struct {
        const char* text;
        Lines opening_lines;
    } cases[] = {
        {"1\r\n<<<<<<< ours\r\na\r\n=======\r\nb\r\n>>>>>>> theirs\r\n", {2}},
        {"<<<<<<< ours\na\n||||||| base\nc\n=======\nb\n>>>>>>> theirs\n", {1}},  // git's diff3 style, LF
        {"<<<<<<<<< ours\r\n=========\r\n>>>>>>>>> theirs", {1}},  // the longer marks of a merge of merges
        {"<<<<<<< a\n=======\n>>>>>>> b\nx\n<<<<<<< a\n=======\n>>>>>>> b\n", {1, 5}},
        {"<<<<<<< ours\na\n=======\nb\n", {}},            // never closed
        {"=======\n<<<<<<< ours\n>>>>>>> theirs\n", {}},  // no parting mark after the opening
        {"<<<<<<<ours\n=======\n>>>>>>> theirs\n", {}},   // a name that only begins so
        {"<<<<<< ours\n=======\n>>>>>> theirs\n", {}},    // six are not a mark
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::merge_conflict_lines(c.text), c.opening_lines) << c.text;
}

TEST(MergeConflict, AProgramRefusesTheFileNamingItsLineAndTheCheckerReadsIt) {
    test_support::WorkingFolder folder;
    const std::string conflicted = "2\r\n1,2,\r\n<<<<<<< ours\r\n1,3,\r\n=======\r\n1,4,\r\n>>>>>>> theirs\r\n";
    test_support::write_file("items_file.prf", conflicted);
    try {
        runtime::TextFileReader reader("items_file.prf");
        FAIL() << "read";
    } catch (const runtime::ERefused& refused) {
        const std::string message = refused.what();
        EXPECT_NE(message.find("«items_file.prf»"), std::string::npos) << message;
        EXPECT_NE(message.find("строка 3"), std::string::npos) << message;
        EXPECT_NE(message.find(folder.path()), std::string::npos) << message;
    }
    runtime::TextFileReader reader("items_file.prf", runtime::ConflictMarks::Read);
    EXPECT_EQ(reader.content(), conflicted);
}

}  // namespace
