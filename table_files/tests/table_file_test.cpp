/*
 * Tests table and name list files against exact bytes on disk and exact cells in memory. Most read
 * tests start from a table or list that already holds known values, because the reader overwrites
 * only what the file supplies and the tests must tell kept cells from stored ones. Write tests
 * compare the file's bytes, including those of an old file that a failed or refused save must
 * leave alone.
 */
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "table_files/table_file.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <vector>

using table_files::TNameList;
using table_files::TRecordTable;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;

namespace {

class TableFile : public testing::Test {
protected:
    test_support::WorkingFolder folder;
};

// A 10 x 4 table whose rows 1..10 hold (r, r, r, r), count 10.
TRecordTable filled_table() {
    // Each cell holds its own row number, so a cell the reader left alone is easy to recognise.
    TRecordTable table(10, 4);
    for (int r = 1; r <= 10; ++r)
        for (int f = 1; f <= 4; ++f) table.set_cell(r, f, r);
    table.set_count(10);
    return table;
}

std::vector<std::int32_t> row(const TRecordTable& t, int r) {
    std::vector<std::int32_t> v;
    for (int f = 1; f <= t.width(); ++f) v.push_back(t.cell(r, f));
    return v;
}

// The table has four fields but only three are written, so the 99s must not appear. With the count
// at 0 the file is the count line alone, although the rows still hold their values in memory.
TEST_F(TableFile, WritesCountAndRowsWithCrLf) {
    TRecordTable table(5, 4);
    table.set_count(2);
    const std::int32_t rows[2][4] = {{5, -2, 0, 99}, {1, 1, 1, 99}};
    for (int r = 0; r < 2; ++r)
        for (int f = 0; f < 4; ++f) table.set_cell(r + 1, f + 1, rows[r][f]);
    table_files::write_table("t.prf", table, 3);
    EXPECT_EQ(read_file("t.prf"), crlf({"2", "5,-2,0,", "1,1,1,"}));

    table.set_count(0);
    table_files::write_table("t.prf", table, 3);
    EXPECT_EQ(read_file("t.prf"), "0\r\n");
}

TEST_F(TableFile, CountLine) {
    // Leading blanks, "$" for hexadecimal and a bare LF as line end are all accepted.
    const struct { const char* file; std::int32_t count; } readable[] = {
        {"0\r\n", 0}, {"  3\r\n1,\r\n2,\r\n3,\r\n", 3}, {"$2\n1,\n2,\n", 2},
    };
    for (const auto& c : readable) {
        auto table = filled_table();
        write_file("t.prf", c.file);
        table_files::read_table("t.prf", table);
        EXPECT_EQ(table.count(), c.count) << c.file;
    }
    // A null message marks the counts that are valid integers but out of range for capacity 10;
    // these must give ERefused, not a conversion error.
    const struct { const char* file; const char* message; } refused[] = {
        {"3 \r\n1,\r\n", "'3 ' is not a valid integer value"},
        {"\r\n", "'' is not a valid integer value"},
        {"11\r\n", nullptr},
        {"-1\r\n", nullptr},
    };
    for (const auto& c : refused) {
        auto table = filled_table();
        write_file("t.prf", c.file);
        try {
            table_files::read_table("t.prf", table);
            ADD_FAILURE() << c.file;
        } catch (const runtime::Exception& e) {
            if (c.message) EXPECT_STREQ(e.what(), c.message);
            else EXPECT_NE(dynamic_cast<const runtime::ERefused*>(&e), nullptr) << e.what();
        }
        EXPECT_EQ(table.count(), 10) << "nothing changes: " << c.file;
        EXPECT_EQ(row(table, 1), (std::vector<std::int32_t>{1, 1, 1, 1}));
    }
}

TEST_F(TableFile, SkipTestLooksAtPositionOfTheRow) {
    TRecordTable table(40, 2);
    // Row 3's line has "!" third and is skipped; row 2's line begins with "!"
    // and is parsed (and fails).
    write_file("t.prf", crlf({"3", "7,7,", "8,8,", "99!,"}));
    // The 33 shows that row 3 was skipped: had the line been parsed, "99!" would not convert and
    // the read would throw.
    table.set_cell(3, 1, 33);
    table_files::read_table("t.prf", table);
    EXPECT_EQ(table.cell(3, 1), 33);
    EXPECT_EQ(table.cell(2, 1), 8);

    // The "!" of the second line is at position 1, but row 2 looks at position 2, which holds "5".
    // The line is therefore parsed, and "!5" is no integer.
    write_file("t.prf", crlf({"2", "1,", "!5,"}));
    EXPECT_THROW(table_files::read_table("t.prf", table), runtime::EConvertError);
}

TEST_F(TableFile, LineShorterThanItsRowIsNeverSkipped) {
    // Rows 1..39 are skipped; row 40, a line of 30 characters, is parsed.
    TRecordTable table(40, 2);
    std::string file = "40\r\n";
    // Line r is r - 1 zeros and then "!", which puts the mark exactly at position r: row 39 gets
    // 38 zeros.
    for (int r = 1; r <= 39; ++r) file += std::string(static_cast<std::size_t>(r - 1), '0') + "!\r\n";
    file += "123456789,123456789,1234567890\r\n";  // 30 characters
    write_file("t.prf", file);
    table_files::read_table("t.prf", table);
    // The row's position 40 lies beyond the line's 30 characters, so it is parsed. Two values fill
    // the width of 2, and the third number is ignored.
    EXPECT_EQ(row(table, 40), (std::vector<std::int32_t>{123456789, 123456789}));
    EXPECT_EQ(row(table, 39), (std::vector<std::int32_t>{0, 0}));
}

// The count is stored before the first row is read, so it is already 4 when row 3 fails. In
// "30,x,30," the first 30 is stored, and the "x" stops the whole read.
TEST_F(TableFile, WhatSurvivesAFailingField) {
    auto table = filled_table();
    write_file("t.prf", crlf({"4", "!,", "20,20,20,20,", "30,x,30,", "40,40,"}));
    EXPECT_THROW(table_files::read_table("t.prf", table), runtime::EConvertError);
    EXPECT_EQ(table.count(), 4);
    EXPECT_EQ(row(table, 1), (std::vector<std::int32_t>{1, 1, 1, 1}));      // skipped
    EXPECT_EQ(row(table, 2), (std::vector<std::int32_t>{20, 20, 20, 20}));
    EXPECT_EQ(row(table, 3), (std::vector<std::int32_t>{30, 3, 3, 3}));     // up to the bad field
    EXPECT_EQ(row(table, 4), (std::vector<std::int32_t>{4, 4, 4, 4}));      // not reached
}

// The count says 5 but only two row lines follow. Rows 3 to 5 read as empty lines, which hold no
// values, so they keep their old cells and the count remains 5.
TEST_F(TableFile, ShortFilesAndShortLines) {
    auto table = filled_table();
    write_file("t.prf", crlf({"5", "-7,$1F,", "20,20,20,20,20,20,"}));
    table_files::read_table("t.prf", table);
    EXPECT_EQ(table.count(), 5);
    EXPECT_EQ(row(table, 1), (std::vector<std::int32_t>{-7, 31, 1, 1}));
    EXPECT_EQ(row(table, 2), (std::vector<std::int32_t>{20, 20, 20, 20}));  // extra values ignored
    for (int r = 3; r <= 5; ++r) EXPECT_EQ(row(table, r), (std::vector<std::int32_t>(4, r)));
}

// The fifth text is "oops" in row 1 and empty in row 2. Either would throw if converted, so the
// parser has to stop after the table's four fields.
TEST_F(TableFile, ValuesBeyondTheWidthAreNotEvenConverted) {
    auto table = filled_table();
    write_file("t.prf", crlf({"2", "7,7,7,7,oops,", "8,8,8,8,,9,"}));
    table_files::read_table("t.prf", table);
    EXPECT_EQ(row(table, 1), (std::vector<std::int32_t>{7, 7, 7, 7}));
    EXPECT_EQ(row(table, 2), (std::vector<std::int32_t>{8, 8, 8, 8}));
}

// The file fails to open before a count has been read, so on_count is never called.
TEST_F(TableFile, MissingFileChangesNothing) {
    auto table = filled_table();
    EXPECT_THROW(table_files::read_table("absent.prf", table), runtime::EInOutError);
    EXPECT_EQ(table.count(), 10);
}

TEST_F(TableFile, WriteThenReadRoundTrip) {
    TRecordTable table(100, 25);
    table.set_count(100);
    // Odd fields get positive values and even fields negative ones. The largest is 100 * 7919 + 25
    // * 104729 = 3410125, well inside an int; the two extremes are set separately below.
    for (int r = 1; r <= 100; ++r)
        for (int f = 1; f <= 25; ++f) table.set_cell(r, f, (r * 7919 + f * 104729) * (f % 2 ? 1 : -1));
    table.set_cell(50, 3, INT32_MIN);
    table.set_cell(51, 3, INT32_MAX);
    // Writes 24 of the 25 fields, so field 25 of the table read back keeps its initial 0.
    table_files::write_table("t.prf", table, 24);
    TRecordTable back(100, 25);
    table_files::read_table("t.prf", back);
    EXPECT_EQ(back.count(), 100);
    for (int r = 1; r <= 100; ++r) {
        for (int f = 1; f <= 24; ++f) ASSERT_EQ(back.cell(r, f), table.cell(r, f)) << r << "," << f;
        EXPECT_EQ(back.cell(r, 25), 0);  // never written
    }
    // Writing the reread table must give the same bytes, so repeated loads and saves do not alter
    // a file.
    const std::string bytes = read_file("t.prf");
    table_files::write_table("t.prf", back, 24);
    EXPECT_EQ(read_file("t.prf"), bytes);
}

TEST_F(TableFile, NamesRoundTripAndShortFiles) {
    TNameList names(10);
    names.set_name(1, "Axe, sharp!");
    names.set_name(2, "");
    names.set_name(3, "\xCC\xE5\xF7 \x98\xFF");  // Windows-1251 bytes, 0x98 included
    table_files::write_names("n.prf", names, 3);
    // The empty second name keeps its own blank line; if it were left out, the third name would
    // come back as entry 2. The bytes of the third name pass through unconverted.
    EXPECT_EQ(read_file("n.prf"), "Axe, sharp!\r\n\r\n\xCC\xE5\xF7 \x98\xFF\r\n");

    TNameList back(10);
    back.set_name(4, "kept above n");
    back.set_name(5, "also kept");
    // Asks for four entries from a file of three lines: entry 4 is emptied, not kept, while entry
    // 5 lies above n and is left alone.
    table_files::read_names("n.prf", back, 4);
    EXPECT_EQ(back.name(1), "Axe, sharp!");
    EXPECT_EQ(back.name(2), "");
    EXPECT_EQ(back.name(3), names.name(3));
    EXPECT_EQ(back.name(4), "");           // beyond the end of the file
    EXPECT_EQ(back.name(5), "also kept");  // above n
}

TEST_F(TableFile, ANameWithALineBreakIsRefusedBeforeAnyFileIsTouched) {
    write_file("n.prf", "old\r\n");
    // Covers LF, CR and a break at the very end of a name. The bad name is entry 2, so the refusal
    // comes after one good line has been built, and the old file must still be whole.
    for (const char* name : {"two\nlines", "two\rlines", "ends\r\n"}) {
        TNameList names(3);
        names.set_name(1, "first");
        names.set_name(2, name);
        EXPECT_THROW(table_files::write_names("n.prf", names, 2), runtime::ERefused) << name;
        EXPECT_EQ(read_file("n.prf"), "old\r\n");
    }
}

TEST_F(TableFile, FailedWriteLeavesOldFileWhole) {
    write_file("t.prf", crlf({"1", "1,"}));
    runtime::set_write_fault_for_tests([](const std::string&) { return 28; /* ENOSPC */ });
    auto table = filled_table();
    EXPECT_THROW(table_files::write_table("t.prf", table, 4), runtime::EInOutError);
    // The fault stays set until it is cleared here. EXPECT_THROW does not leave the test when it
    // fails, so this line is reached either way and later tests can write.
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(read_file("t.prf"), crlf({"1", "1,"}));
}

// Byte 26 ends a line's text: the rest of that line is dropped, and the
// lines after it are read as usual.
TEST_F(TableFile, EndOfTextMarkEndsTheLine) {
    auto table = filled_table();
    // The literal is split after \x1A because a hex escape takes in every hex digit that follows,
    // so the 4 would become part of it. Row 1 is read as "3," and its other three fields keep
    // their 1s.
    write_file("t.prf", "2\x1A junk\r\n3,\x1A" "4,\r\n5,6,\r\n");
    table_files::read_table("t.prf", table);
    EXPECT_EQ(table.count(), 2);
    EXPECT_EQ(row(table, 1), (std::vector<std::int32_t>{3, 1, 1, 1}));
    EXPECT_EQ(row(table, 2), (std::vector<std::int32_t>{5, 6, 2, 2}));
}

}  // namespace
