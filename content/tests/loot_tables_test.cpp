/*
 * Exercises the loot table, the item choices and the editable name rows against real files in a
 * working folder. A load takes the count first, then the rows in file order, then the names, and
 * calls the refresh callback at the end, so a failure leaves whatever was stored before it. A save
 * puts the window's values into the current loot and then writes the whole file, but refuses to
 * replace stored loots that no complete load has brought in. Name rows travel the other way: they
 * are copied into the table's names and then written to the .cer copy.
 */
#include "content/loot_tables.h"
#include "content/loot_name_rows.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include <string>
#include <vector>

using namespace content;

using table_files::TFieldValue;
using test_support::crlf;
using test_support::exists;
using test_support::read_file;
using test_support::write_file;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The 41 written fields of a loot: its name number, then item and chance
// of each pair given (the rest 0), each followed by a comma.
std::string loot_line(int name, std::vector<std::pair<int, int>> pairs = {}) {
    // Added pairs are zero-initialised, which gives 1 + 20 * 2 = 41 fields. For example,
    // loot_line(2, {{4, 10}}) is "2,4,10," followed by 38 zeros. More than 20 pairs would be cut
    // off.
    pairs.resize(20);
    std::string line = std::to_string(name) + ",";
    for (const auto& [item, chance] : pairs) line += std::to_string(item) + "," + std::to_string(chance) + ",";
    return line;
}

// The window's values: name position, then item position and chance text
// of each pair (the rest: no item chosen, chance "0").
TLootValues values(int name_position, std::vector<std::pair<int, std::string>> pairs = {}) {
    pairs.resize(20, {0, "0"});
    // List positions count from 0 and name numbers from 1, so position 4 is stored as name 5.
    TLootValues v{TFieldValue::of_number(1, name_position + 1)};
    for (int pair = 1; pair <= 20; ++pair) {
        // Pairs count from 1 and the vector from 0. Pair 1 occupies fields 2 and 3, and pair 20
        // fields 40 and 41.
        const auto& [item, chance] = pairs[static_cast<std::size_t>(pair - 1)];
        // The item goes in as a number, but the chance stays text: its conversion happens in the
        // save, which is where a bad chance has to fail.
        v.push_back(TFieldValue::of_number(loot_item_field(pair), item));
        v.push_back(TFieldValue::of_text(loot_chance_field(pair), chance));
    }
    return v;
}

// Three loots: a wolf's (names 1), a bandit's (name 2), a chest's (name 3).
void write_three_loots() {
    // The pair counts differ between the loots (two, one, three), so a row read into the wrong
    // place shows up in the cells.
    write_file("loot_file.prf", crlf({"3", loot_line(1, {{1, 50}, {11, 30}}), loot_line(2, {{4, 10}}),
                                      loot_line(3, {{8, 100}, {6, 5}, {13, 1}})}));
    write_file("loot_name_file.prf", crlf({"Волк", "Разбойник", "Сундук"}));
}

void load(TLootTable& loots) { loots.load_loots(); }

// Gives each test a fresh table. The folder is declared first, so it is set up before the table
// and torn down after it.
class LootTables : public testing::Test {
protected:
    test_support::WorkingFolder folder;
    TLootTable loots;
};

TEST_F(LootTables, StartsWithQuestionMarksAndNoLoot) {
    EXPECT_EQ(loots.count(), 0);
    EXPECT_EQ(loots.current, 1);
    for (int k = 1; k <= 50; ++k) EXPECT_EQ(loots.loot_names().name(k), "?");
    // The far corner of the table: 100 loots of 50 fields.
    EXPECT_EQ(loots.records.cell(100, 50), 0);
}

TEST_F(LootTables, LoadReadsTheLootsAndFiftyNames) {
    write_three_loots();
    load(loots);
    EXPECT_EQ(loots.count(), 3);
    EXPECT_EQ(loots.records.cell(3, 1), 3);
    // Fields 4 and 5 are the second pair, here item 6 with chance 5.
    EXPECT_EQ(loots.records.cell(3, 4), 6);
    EXPECT_EQ(loots.records.cell(3, 5), 5);
    EXPECT_EQ(loots.display_name(2), "Разбойник");
    // A load assigns all fifty names, so the initial "?" gives way to an empty name where the file
    // has no line.
    EXPECT_EQ(loots.loot_names().name(4), "") << "past the end of the file";
    EXPECT_EQ(loots.loot_names().name(50), "");
}

// The row rules of the loot file, each on the line of loot 3 with loots 1
// and 2 plain and loot 3 holding 9s beforehand.
TEST_F(LootTables, LinesOfTheLootFile) {
    const struct {
        const char* line;
        std::vector<int> fields_1_to_4;  // of loot 3 afterwards
        bool fails;
    } cases[] = {
        {"1,!,5,", {9, 9, 9, 9}, false},        // third character "!": skipped
        {"!,2,", {9, 9, 9, 9}, true},            // "!" elsewhere is part of a field
        {"1,2,3,!", {1, 2, 3, 9}, false},        // ... or ignored after the last comma
        {"7,", {7, 9, 9, 9}, false},             // shorter than its row number: read
        {"", {9, 9, 9, 9}, false},               // empty: changes nothing
        {"5,7,30,", {5, 7, 30, 9}, false},       // fields it does not reach keep theirs
        {"5,7,30,12", {5, 7, 30, 9}, false},     // text after the last comma is ignored
        {"$1F,-5,+3,", {31, -5, 3, 9}, false},   // the read form of integers
        {"5, 7,", {5, 7, 9, 9}, false},          // blanks before a value are allowed
        {"5,7 ,8,", {5, 9, 9, 9}, true},         // ... after it, the value fails
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TLootTable table;
        // A 9 that survives shows that the load left the field alone; a field that was cleared
        // would hold 0.
        for (int field = 1; field <= 50; ++field) table.records.set_cell(3, field, 9);
        write_file("loot_file.prf", crlf({"3", "1,", "2,", c.line}));
        write_file("loot_name_file.prf", "");
        // Fields are stored one by one as they convert. With "5,7 ,8," field 1 becomes 5, field 2
        // fails and keeps its 9, and field 3 is not reached.
        if (c.fails) EXPECT_THROW(load(table), runtime::EConvertError);
        else EXPECT_NO_THROW(load(table));
        for (int field = 1; field <= 4; ++field)
            EXPECT_EQ(table.records.cell(3, field), c.fields_1_to_4[static_cast<std::size_t>(field - 1)]) << field;
        // No line here is long enough to reach field 50, so a load must not clear the tail of a
        // row.
        EXPECT_EQ(table.records.cell(3, 50), 9);
        // A failure in row 3 does not undo the rows before it.
        EXPECT_EQ(table.records.cell(2, 1), 2);
    }
}

TEST_F(LootTables, ValuesBeyondFiftyAreIgnored) {
    std::string line;
    // Each value equals its field number, so a shifted column would be noticed. Values 51 to 55
    // have no field to go to.
    for (int field = 1; field <= 55; ++field) line += std::to_string(field) + ",";
    write_file("loot_file.prf", crlf({"1", line}));
    write_file("loot_name_file.prf", "");
    load(loots);
    EXPECT_EQ(loots.records.cell(1, 42), 42) << "read, though never written";
    EXPECT_EQ(loots.records.cell(1, 50), 50);
}

TEST_F(LootTables, CountsOutsideTheTableAreRefusedWhole) {
    write_three_loots();
    load(loots);
    // The nearest counts outside 0 to 100. The check comes before anything is stored, so both the
    // old count and the old rows survive.
    for (const char* count : {"101", "-1"}) {
        write_file("loot_file.prf", crlf({count, loot_line(9)}));
        EXPECT_THROW(load(loots), runtime::ERefused) << count;
        EXPECT_EQ(loots.count(), 3);
        EXPECT_EQ(loots.records.cell(1, 1), 1);
    }
    // Zero is a valid count: the load succeeds and has no row to fill.
    write_file("loot_file.prf", crlf({"0"}));
    load(loots);
    EXPECT_EQ(loots.count(), 0);
    EXPECT_EQ(loots.records.cell(1, 1), 1) << "rows above the count keep their values";
}

TEST_F(LootTables, ASaveWritesTheCountAndFortyOneFieldsPerLoot) {
    write_three_loots();
    load(loots);
    // Lowering the count leaves loot 3 out of the file, as a save writes just the rows up to the
    // count.
    loots.records.set_count(2);
    // The current loot is the one that receives the window's values; loot 1 has to come out of the
    // save unchanged.
    loots.current = 2;
    // Chances are read like the integers of the file, so "-5" is accepted and "$10" is hexadecimal
    // 16. An item of -1, none chosen, is written as it is.
    loots.save_loots(values(4, {{7, "-5"}, {-1, "12"}, {100, "$10"}}));
    std::string zeros;
    // The name and three pairs take 7 of the 41 fields, which leaves 34 zeros.
    for (int i = 0; i < 34; ++i) zeros += "0,";
    EXPECT_EQ(read_file("loot_file.prf"), crlf({"2", loot_line(1, {{1, 50}, {11, 30}}), "5,7,-5,-1,12,100,16," + zeros}));
    EXPECT_EQ(loots.records.cell(2, 3), -5);
}

TEST_F(LootTables, FieldsBeyondFortyOneStayInMemoryOnly) {
    loots.records.set_cell(1, 45, 7);
    // The count is set by hand, without a load. The save is allowed because the folder holds no
    // loot file that it could replace.
    loots.records.set_count(1);
    loots.save_loots(values(0));
    EXPECT_EQ(read_file("loot_file.prf"), crlf({"1", loot_line(1)}));
    EXPECT_EQ(loots.records.cell(1, 45), 7);
}

TEST_F(LootTables, AChanceThatIsNoIntegerStopsTheStoreThereAndTouchesNoFile) {
    write_three_loots();
    load(loots);
    const std::string before = read_file("loot_file.prf");
    // Values are converted and stored in field order, and the file is written after the last one.
    // The failure at pair 3 therefore leaves a half-changed row in memory and the old file on
    // disk.
    EXPECT_THROW(loots.save_loots(values(9, {{5, "1"}, {6, "2"}, {7, "три"}, {8, "4"}})), runtime::EConvertError);
    EXPECT_EQ(read_file("loot_file.prf"), before);
    // Field 1, pairs 1 and 2 and the item of pair 3 are stored; the rest
    // keeps what it held.
    const std::vector<int> fields{10, 5, 1, 6, 2, 7, 0, 0, 0};
    for (int field = 1; field <= 9; ++field)
        EXPECT_EQ(loots.records.cell(1, field), fields[static_cast<std::size_t>(field - 1)]) << field;
}

TEST_F(LootTables, DisplayNamesOutsideTheFiftyAreEmpty) {
    // Name numbers just outside the range, 0 and 51, and at its two ends, 1 and 50. Loading
    // accepts them all; the display name is what guards the lookup.
    write_file("loot_file.prf", crlf({"4", "0,", "51,", "1,", "50,"}));
    std::vector<std::string> names;
    for (int k = 1; k <= 50; ++k) names.push_back("name " + std::to_string(k));
    std::string file;
    for (const auto& n : names) file += n + "\r\n";
    write_file("loot_name_file.prf", file);
    load(loots);
    EXPECT_EQ(loots.display_name(1), "");
    EXPECT_EQ(loots.display_name(2), "");
    EXPECT_EQ(loots.display_name(3), "name 1");
    EXPECT_EQ(loots.display_name(4), "name 50");
}

TEST_F(LootTables, AddLootAppendsLootNameOneWithEmptyPairs) {
    write_three_loots();
    load(loots);
    // Leftover values in the row above the count show which fields adding a loot really resets.
    for (int field = 1; field <= 50; ++field) loots.records.set_cell(4, field, 8);
    EXPECT_EQ(loots.add_loot(), 4);
    EXPECT_EQ(loots.count(), 4);
    // Adding does not select the new loot, so a save straight afterwards still stores the window's
    // values in loot 1.
    EXPECT_EQ(loots.current, 1);
    EXPECT_EQ(loots.records.cell(4, 1), 1);
    for (int field = 2; field <= 41; ++field) EXPECT_EQ(loots.records.cell(4, field), 0) << field;
    EXPECT_EQ(loots.records.cell(4, 42), 8) << "fields beyond the written ones are not touched";
    EXPECT_EQ(read_file("loot_file.prf").substr(0, 3), "3\r\n") << "nothing is written";
}

TEST_F(LootTables, AddOnAFullTableIsRefused) {
    std::string file = "100\r\n";
    // Fills the table to its limit of 100 loots, which the load still accepts.
    for (int loot = 0; loot < 100; ++loot) file += loot_line(1) + "\r\n";
    write_file("loot_file.prf", file);
    write_file("loot_name_file.prf", "");
    load(loots);
    // The refusal comes before the count is raised, so no loot 101 is ever counted.
    EXPECT_THROW(loots.add_loot(), runtime::ERefused);
    EXPECT_EQ(loots.count(), 100);
}

// What each failure of a Load leaves.
TEST_F(LootTables, LoadFailures) {
    write_three_loots();
    load(loots);
    const struct {
        const char* what;
        const char* loot_file;  // null: missing
        bool names_missing;
        const char* message;
        int count;
        int loot_1_field_1;
    } cases[] = {
        {"loot file missing", nullptr, false, "File not found", 3, 1},
        {"count not an integer", "2a\r\n5,\r\n", false, "'2a' is not a valid integer value", 3, 1},
        {"field not an integer", "2\r\n7,8,\r\n6,x,\r\n", false, "'x' is not a valid integer value", 2, 7},
        {"names file missing", "2\r\n7,8,\r\n6,5,\r\n", true, "File not found", 2, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh table for each case, loaded from good files first, so that what remains after
        // the failure can be told from what the failing load brought in.
        TLootTable table;
        write_three_loots();
        load(table);
        if (c.loot_file) write_file("loot_file.prf", c.loot_file);
        else ::unlink("loot_file.prf");
        if (c.names_missing) ::unlink("loot_name_file.prf");
        else write_file("loot_name_file.prf", crlf({"Новое имя"}));
        bool refreshed = false;
        try {
            // The callback belongs to a load that went through; in each of these cases it must not
            // run.
            table.load_loots([&] { refreshed = true; });
            ADD_FAILURE() << "the load went through";
        } catch (const runtime::Exception& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_FALSE(refreshed);
        // The count is stored before the rows. A bad field in the second row leaves count 2 and
        // the new loot 1, whereas "2a" fails before either changes.
        EXPECT_EQ(table.count(), c.count);
        EXPECT_EQ(table.records.cell(1, 1), c.loot_1_field_1);
        // Names are read after the loots: a bad field stops the load before them, and a missing
        // names file leaves them untouched.
        EXPECT_EQ(table.loot_names().name(1), "Волк") << "the loot names keep their old contents";
    }
}

TEST_F(LootTables, ASaveNeverReplacesLootsThatWereNotLoaded) {
    write_three_loots();
    const std::string stored = read_file("loot_file.prf");
    // The file holds loots but nothing has been loaded, so a save would overwrite all three with
    // an empty table.
    EXPECT_THROW(loots.save_loots(values(0)), runtime::ERefused);
    EXPECT_EQ(read_file("loot_file.prf"), stored);

    // A Load that stopped at the missing names file has not loaded the
    // table: the refusal names that file and says how to provide it.
    ::unlink("loot_name_file.prf");
    // By now the loot rows are in memory, yet the table does not count as loaded, and the save
    // below has to be refused.
    EXPECT_THROW(load(loots), runtime::EInOutError);
    try {
        loots.save_loots(values(0));
        ADD_FAILURE() << "saved over loots loaded in part";
    } catch (const runtime::ERefused& e) {
        const std::string message = e.what();
        EXPECT_TRUE(contains(message, "loot_file.prf"));
        EXPECT_TRUE(contains(message, "loot_name_file.prf (File not found)")) << message;
        EXPECT_TRUE(contains(message, "не пишет ни одна программа")) << message;
        EXPECT_TRUE(contains(message, "loot_name_file.cer")) << message;
    }
    EXPECT_EQ(read_file("loot_file.prf"), stored);

    // Once the names file is there, a whole Load lets saves through.
    write_file("loot_name_file.prf", crlf({"Волк"}));
    load(loots);
    // The earlier refusals leave no lasting mark; one complete load is enough to lift them.
    EXPECT_NO_THROW(loots.save_loots(values(0)));
}

TEST_F(LootTables, ASaveWithoutStoredLootsCreatesTheFile) {
    for (const char* before : {"", "0\r\n"}) {
        SCOPED_TRACE(before);
        TLootTable table;
        // An entry with text becomes the file's contents, and an empty entry means that there is
        // no file at all. Neither case holds loots that a save could destroy.
        if (*before) write_file("loot_file.prf", before);
        else ::unlink("loot_file.prf");
        table.save_loots(values(2, {{3, "7"}}));
        // The table has no loots, so the count line stands alone, even though loot 1 has been
        // given values in memory.
        EXPECT_EQ(read_file("loot_file.prf"), crlf({"0"}));
        EXPECT_EQ(table.records.cell(1, 1), 3) << "loot 1 took the values all the same";
    }
}

TEST(ItemChoices, OneHundredAndOneChoicesWhateverTheFileGives) {
    test_support::WorkingFolder folder;
    TItemChoices items;
    // A failed read must still leave a usable list, which is why the size is checked right after
    // it.
    EXPECT_THROW(items.read_item_names(), runtime::EInOutError);
    std::vector<std::string> choices = items.choices();
    // A fatal check, because the lines below index up to 100 and would run past a shorter list.
    ASSERT_EQ(choices.size(), 101u);
    EXPECT_EQ(choices[0], "------ -\xED\xE5\xF2- ------");
    EXPECT_EQ(choices[100], "");

    std::string file;
    for (int line = 1; line <= 120; ++line) file += "item " + std::to_string(line) + "\r\n";
    write_file("items_name_file.prf", file);
    items.read_item_names();
    choices = items.choices();
    ASSERT_EQ(choices.size(), 101u);
    // Choice 0 is the constant label, so choice k is item name k and the list has 1 + 100 entries.
    EXPECT_EQ(choices[1], "item 1");
    EXPECT_EQ(choices[100], "item 100");
    EXPECT_EQ(items.item_names().name(101), "") << "lines after the hundredth are not read";

    write_file("items_name_file.prf", crlf({"Меч", "Щит"}));
    items.read_item_names();
    EXPECT_EQ(items.choices()[2], "Щит");
    // Choice 3 was "item 3" after the previous read. A shorter file clears the names beyond its
    // end instead of keeping old ones.
    EXPECT_EQ(items.choices()[3], "");
}

// Holds the editable rows next to the table they are applied to; both start empty of file data in
// a fresh folder.
class NameRows : public testing::Test {
protected:
    test_support::WorkingFolder folder;
    TNameRows rows;
    TLootTable loots;
};

TEST_F(NameRows, ReadFillsRowsOneToTwentyTwo) {
    EXPECT_EQ(rows.name(1), "!");
    EXPECT_THROW(rows.read_name_rows(), runtime::EInOutError);
    // A read that finds no file leaves the initial "!" in place.
    EXPECT_EQ(rows.name(1), "!");
    std::string file;
    for (int line = 1; line <= 10; ++line) file += "loot " + std::to_string(line) + "\r\n";
    write_file("loot_name_file.prf", file);
    rows.read_name_rows();
    EXPECT_EQ(rows.name(10), "loot 10");
    // Rows 11 to 22 are past the end of the file but within what is read, so they become empty.
    // From row 23 on nothing is assigned and "!" stays.
    EXPECT_EQ(rows.name(11), "");
    EXPECT_EQ(rows.name(22), "");
    EXPECT_EQ(rows.name(23), "!");
    EXPECT_EQ(rows.name(50), "!");
}

TEST_F(NameRows, ATenLineNamesFileGivesEmptyLootNamesAfterTen) {
    std::string file;
    for (int line = 1; line <= 10; ++line) file += "loot " + std::to_string(line) + "\r\n";
    write_file("loot_name_file.prf", file);
    write_file("loot_file.prf", crlf({"0"}));
    loots.load_loots();
    EXPECT_EQ(loots.loot_names().name(10), "loot 10");
    // Unlike the name rows, which stop at 22, the table's own load clears every name up to 50.
    for (int k = 11; k <= 50; ++k) EXPECT_EQ(loots.loot_names().name(k), "") << k;
}

TEST_F(NameRows, ApplyCopiesTwentyFiveNamesAndWritesThemToTheCopy) {
    write_file("loot_name_file.cer", "old\r\n");
    rows.set_name(1, "Волк, серый!");
    // These bytes are not valid UTF-8; names are written byte for byte, without any conversion.
    rows.set_name(2, "\x98\xFF");
    // Row 26 is the first one beyond the twenty-five that are applied.
    rows.set_name(26, "never copied");
    bool shown = false;
    rows.apply_name_rows(loots, [&] { shown = true; });
    EXPECT_TRUE(shown);
    EXPECT_EQ(loots.loot_names().name(1), "Волк, серый!");
    EXPECT_EQ(loots.loot_names().name(25), "!");
    EXPECT_EQ(loots.loot_names().name(26), "?");
    std::string expected = "Волк, серый!\r\n\x98\xFF\r\n";
    // Rows that were never set are written too, as "!", which makes 2 + 23 = 25 lines.
    for (int row = 3; row <= 25; ++row) expected += "!\r\n";
    EXPECT_EQ(read_file("loot_name_file.cer"), expected);
    EXPECT_EQ(test_support::list_folder(), "loot_name_file.cer") << "no temporary file is left";
}

TEST_F(NameRows, TheCopyMustAlreadyExist) {
    rows.set_name(1, "Волк");
    try {
        rows.apply_name_rows(loots);
        ADD_FAILURE() << "wrote a copy that did not exist";
    } catch (const runtime::EInOutError& e) {
        EXPECT_EQ(std::string(e.what()), "File not found");
    }
    // The names in memory change before the file is opened, so this failure leaves memory and disk
    // apart.
    EXPECT_EQ(loots.loot_names().name(1), "Волк") << "the loot names were updated first";
    EXPECT_FALSE(exists("loot_name_file.cer"));
}

TEST_F(NameRows, ANameWithALineBreakChangesNothing) {
    write_file("loot_name_file.cer", "old\r\n");
    rows.set_name(1, "Волк");
    // A line break would split the name over two lines and shift every later name in the copy. All
    // rows are checked before the first is copied, so the bad row 24 also keeps row 1 out of the
    // table.
    rows.set_name(24, "two\nlines");
    EXPECT_THROW(rows.apply_name_rows(loots), runtime::ERefused);
    EXPECT_EQ(loots.loot_names().name(1), "?");
    EXPECT_EQ(read_file("loot_name_file.cer"), "old\r\n");
}

TEST_F(NameRows, AFailedWriteLeavesTheOldCopyWhole) {
    write_file("loot_name_file.cer", "old\r\n");
    // The hook makes writes fail with the given errno, here a full disk.
    runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
    EXPECT_THROW(rows.apply_name_rows(loots), runtime::EInOutError);
    // The hook outlives this test, so it is cleared again; otherwise later writes would fail as
    // well.
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(read_file("loot_name_file.cer"), "old\r\n");
    // The attempt must not leave a temporary file beside the old copy.
    EXPECT_EQ(test_support::list_folder(), "loot_name_file.cer");
}

}  // namespace
