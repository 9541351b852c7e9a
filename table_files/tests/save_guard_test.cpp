#include "runtime/exceptions.h"
#include "table_files/save_guard.h"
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
