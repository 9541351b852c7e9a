#include "runtime/exceptions.h"
#include "runtime/content_checksum.h"
#include "runtime/seen_files.h"
#include "table_files/save_guard.h"
#include "table_files/table_file.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

using test_support::write_file;

namespace {

TEST(SaveGuard, RefusesOnlyWhereUnloadedDataWouldBeLost) {
    test_support::WorkingFolder folder;
    table_files::TSaveGuard guard;
    // Absent or empty files may be created.
    EXPECT_NO_THROW(guard.check_table_file("t.prf"));
    EXPECT_NO_THROW(guard.check_names_file("n.prf"));
    write_file("t.prf", "0\r\n");
    write_file("n.prf", "\r\n\r\n");
    EXPECT_NO_THROW(guard.check_table_file("t.prf"));
    EXPECT_NO_THROW(guard.check_names_file("n.prf"));
    // Files with data may not, until loaded completely.
    for (const char* records : {"2\r\n1,\r\n2,\r\n", "junk\r\n"}) {
        write_file("t.prf", records);
        EXPECT_THROW(guard.check_table_file("t.prf"), runtime::ERefused) << records;
    }
    write_file("n.prf", "\r\nName\r\n");
    EXPECT_THROW(guard.check_names_file("n.prf"), runtime::ERefused);
    guard.loaded("t.prf");
    guard.loaded("n.prf");
    EXPECT_NO_THROW(guard.check_table_file("t.prf"));
    EXPECT_NO_THROW(guard.check_names_file("n.prf"));
    // A load that starts again and stops half-way leaves a partial table.
    guard.loading("t.prf");
    EXPECT_THROW(guard.check_table_file("t.prf"), runtime::ERefused);
}

}  // namespace

namespace {

// A table's Load remembers what it read of its files, a missing one as
// absent; the guard's look at a file remembers nothing.
TEST(SeenFiles, TheReadersOfAWindowRememberWhatTheyReadTheGuardsLookNothing) {
    test_support::WorkingFolder folder;
    write_file("t.prf", "1\r\n5,\r\n");
    write_file("n.prf", "Name\r\n");
    const table_files::TSaveGuard guard;
    EXPECT_TRUE(guard.would_lose_data("t.prf", table_files::TSaveGuard::FileKind::RecordTable));
    EXPECT_TRUE(guard.would_lose_data("n.prf", table_files::TSaveGuard::FileKind::Lines));
    EXPECT_FALSE(runtime::seen_file_of("t.prf"));
    EXPECT_FALSE(runtime::seen_file_of("n.prf"));

    table_files::TRecordTable table(10, 3);
    table_files::TNameList names(10);
    table_files::read_table("t.prf", table);
    table_files::read_names("n.prf", names, 1);
    EXPECT_THROW(table_files::read_names("missing.prf", names, 1), runtime::EInOutError);
    const auto records = runtime::seen_file_of("t.prf");
    ASSERT_TRUE(records);
    EXPECT_TRUE(records->present);
    EXPECT_EQ(records->size, 7u);
    EXPECT_EQ(records->checksum, runtime::content_checksum("1\r\n5,\r\n"));
    EXPECT_TRUE(runtime::seen_file_of("n.prf"));
    const auto missing = runtime::seen_file_of("missing.prf");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->present);
}

}  // namespace
