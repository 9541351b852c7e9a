/*
 * Runs the item table on real files in a working folder: records and names are loaded, changed,
 * saved and compared byte for byte. A save first stores the window's values into the record chosen
 * by current and then writes both files whole. The failure tests pin down what memory and disk
 * hold after a step stops, and that items on disk which were not loaded completely are not
 * replaced.
 */
#include "content/item_table.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using content::TItemTable;
using content::TItemValues;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;

namespace {

// The written form of values() with its default level: field 1 is 1 and is not among those values,
// then come 5, 2, 3, 0, 4, 1 for fields 2 to 7, 3, 10, 2 for fields 8 to 10, zeros up to field 22,
// and 7, 8. A change to one needs the same change in the other.
constexpr const char* kRecord = "1,5,2,3,0,4,1,3,10,2,0,0,0,0,0,0,0,0,0,0,0,0,7,8,";

// Values as the window hands them over: texts for the sixteen integer
// fields, positions for the seven lists.
content::TItemValues values(const std::string& name, const std::string& level = "3") {
    content::TItemValues v{name, {}};
    using table_files::TFieldValue;
    // The order counts, because a save stores the fields as listed: when the level in field 4 is
    // bad, fields 2 and 3 are already stored.
    v.fields = {TFieldValue::of_text(2, "5"),   TFieldValue::of_number(3, 2), TFieldValue::of_text(4, level),
                TFieldValue::of_text(5, "0"),   TFieldValue::of_number(6, 4), TFieldValue::of_text(7, "1")};
    // Makes five triples: n = 1 gives fields 8, 9 and 10, n = 5 gives 20, 21 and 22. Only the
    // first triple holds anything but 0.
    for (int n = 1; n <= 5; ++n) {
        v.fields.push_back(TFieldValue::of_number(5 + 3 * n, n == 1 ? 3 : 0));
        v.fields.push_back(TFieldValue::of_text(6 + 3 * n, n == 1 ? "10" : "0"));
        v.fields.push_back(TFieldValue::of_text(7 + 3 * n, n == 1 ? "2" : "0"));
    }
    v.fields.push_back(TFieldValue::of_text(23, "7"));
    v.fields.push_back(TFieldValue::of_text(24, "8"));
    return v;
}

class ItemTable : public testing::Test {
protected:
    void write_three_items() {
        write_file("items_file.prf", crlf({"3", kRecord, kRecord, kRecord}));
        // The comma and the "!" in the second name show that a name line is taken whole and not
        // split as a record line is.
        write_file("items_name_file.prf", crlf({"Меч", "Щит, большой!", "Кольцо"}));
    }
    test_support::WorkingFolder folder;
    content::TItemTable items;
};

TEST_F(ItemTable, LoadStoreSaveRoundTrip) {
    write_three_items();
    const std::string records = read_file("items_file.prf");
    const std::string names = read_file("items_name_file.prf");
    items.load_items();
    EXPECT_EQ(items.count(), 3);
    EXPECT_EQ(items.current, 1);
    EXPECT_EQ(items.item_list_text(2), "id:2   Щит, большой!");
    // The save stores into item 2, so the name passed below must be the one item 2 already has, or
    // the names file would change.
    items.current = 2;
    items.save_items(values("Щит, большой!"));
    EXPECT_EQ(read_file("items_file.prf"), records);
    EXPECT_EQ(read_file("items_name_file.prf"), names);
}

TEST_F(ItemTable, AddItemAndSaveWritesDefaultsAndAnEmptyName) {
    write_three_items();
    items.load_items();
    EXPECT_EQ(items.add_item(), 4);
    // Adding does not move the selection, so the save below stores "Меч" into item 1 and the new
    // row keeps its defaults.
    EXPECT_EQ(items.current, 1);
    items.save_items(values("Меч"));
    EXPECT_EQ(read_file("items_file.prf"),
              crlf({"4", kRecord, kRecord, kRecord, "1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"}));
    EXPECT_EQ(read_file("items_name_file.prf"), crlf({"Меч", "Щит, большой!", "Кольцо", ""}));
    EXPECT_EQ(items.item_list_text(4), "id:4   ");
}

TEST_F(ItemTable, ShortRecordLinesKeepTheOtherFields) {
    const char* short_line = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,";
    write_file("items_file.prf", crlf({"2", short_line, short_line}));
    write_file("items_name_file.prf", crlf({"a", "b"}));
    items.load_items();
    EXPECT_EQ(items.records.cell(2, 22), 22);
    // The line ends after field 22, so field 23 keeps the 0 that it had in the new table.
    EXPECT_EQ(items.records.cell(2, 23), 0);
    items.save_items(values("a"));  // record 1 is current
    // Records are written at full width: record 1 takes the window's values, and record 2 gains a
    // 0 for each of fields 23 and 24.
    EXPECT_EQ(read_file("items_file.prf"),
              crlf({"2", kRecord, "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,0,0,"}));
}

TEST_F(ItemTable, BadTextStopsTheSaveBeforeAnyFileIsTouched) {
    write_three_items();
    const std::string records = read_file("items_file.prf");
    items.load_items();
    items.current = 3;
    // 77 differs from what the save would store, so the checks below can tell which cells it
    // reached: 5 and 2 replace it in fields 2 and 3, and field 4 keeps it.
    for (int field : {2, 3, 4}) items.records.set_cell(3, field, 77);
    try {
        items.save_items(values("Новое имя", "12a"));
        FAIL();
    } catch (const runtime::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
    EXPECT_EQ(items.item_names().name(3), "Новое имя");   // stored before the failing field
    EXPECT_EQ(items.records.cell(3, 2), 5);         // icon and type stored
    EXPECT_EQ(items.records.cell(3, 3), 2);
    EXPECT_EQ(items.records.cell(3, 4), 77);        // level: not reached
    EXPECT_EQ(read_file("items_file.prf"), records);
}

TEST_F(ItemTable, LoadFailures) {
    // Missing records file: nothing changes.
    items.records.set_cell(1, 2, 42);
    // The three loads in this test share one table, and each check builds on what the load before
    // it left, so their order matters.
    EXPECT_THROW(items.load_items(), runtime::EInOutError);
    EXPECT_EQ(items.count(), 0);
    EXPECT_EQ(items.records.cell(1, 2), 42);

    // Missing names file: records and count are read, names keep theirs.
    write_file("items_file.prf", crlf({"1", kRecord}));
    // A marker set by hand: it would be gone if a failing load had touched the names.
    items.names[0].set_name(1, "old");
    EXPECT_THROW(items.load_items(), runtime::EInOutError);
    EXPECT_EQ(items.count(), 1);
    EXPECT_EQ(items.records.cell(1, 2), 5);
    EXPECT_EQ(items.item_names().name(1), "old");

    // A bad field: count and the lines before are read, names are not.
    write_file("items_file.prf", crlf({"2", "9,9,", "1,,"}));
    write_file("items_name_file.prf", crlf({"a", "b"}));
    EXPECT_THROW(items.load_items(), runtime::EConvertError);
    EXPECT_EQ(items.count(), 2);
    EXPECT_EQ(items.records.cell(1, 2), 9);
    EXPECT_EQ(items.records.cell(2, 1), 1);
    EXPECT_EQ(items.item_names().name(1), "old");
}

TEST_F(ItemTable, Limits) {
    // One more than the 100 items allowed, refused before the count is taken over.
    write_file("items_file.prf", crlf({"101"}));
    EXPECT_THROW(items.load_items(), runtime::ERefused);
    EXPECT_EQ(items.count(), 0);

    std::string full = "100\r\n";
    for (int r = 1; r <= 100; ++r) full += std::string(kRecord) + "\r\n";
    write_file("items_file.prf", full);
    // An empty names file does not stop the load, so the refusal below comes from the full table
    // alone.
    write_file("items_name_file.prf", "");
    items.load_items();
    EXPECT_THROW(items.add_item(), runtime::ERefused);
    EXPECT_EQ(items.count(), 100);
}

TEST_F(ItemTable, NeverReplacesItemsThatWereNotLoaded) {
    write_three_items();
    const std::string records = read_file("items_file.prf");
    // The table has loaded nothing while the file holds three items, which writing it would lose.
    EXPECT_THROW(items.save_items(values("x")), runtime::ERefused);
    EXPECT_EQ(read_file("items_file.prf"), records);

    // A load that stops half-way leaves a partial table: still refused.
    write_file("items_file.prf", crlf({"3", kRecord, "oops,", kRecord}));
    EXPECT_THROW(items.load_items(), runtime::EConvertError);
    EXPECT_THROW(items.save_items(values("x")), runtime::ERefused);

    // With no files at all, the first save creates them.
    ::unlink("items_file.prf");
    ::unlink("items_name_file.prf");
    content::TItemTable fresh;
    fresh.add_item();
    fresh.save_items(values("Первый"));
    EXPECT_EQ(read_file("items_name_file.prf"), crlf({"Первый"}));
    // The files it made hold what it has in memory: it may save again.
    fresh.save_items(values("Второй"));
    EXPECT_EQ(read_file("items_name_file.prf"), crlf({"Второй"}));
}

TEST_F(ItemTable, WriteFailures) {
    write_three_items();
    const std::string records = read_file("items_file.prf");
    const std::string names = read_file("items_name_file.prf");
    items.load_items();

    // The records file cannot be written: nothing is written at all.
    runtime::set_write_fault_for_tests([](const std::string& name) { return name == "items_file.prf" ? ENOSPC : 0; });
    EXPECT_THROW(items.save_items(values("Меч")), runtime::EInOutError);
    EXPECT_EQ(read_file("items_file.prf"), records);
    EXPECT_EQ(read_file("items_name_file.prf"), names);

    // The names file cannot be written: neither file is replaced, the
    // records never part from their names.
    runtime::set_write_fault_for_tests([](const std::string& name) { return name == "items_name_file.prf" ? EIO : 0; });
    // With a fourth item both files would change. Without it a names file replaced by mistake
    // would hold the same bytes and go unnoticed.
    items.add_item();
    EXPECT_THROW(items.save_items(values("Меч")), runtime::EInOutError);
    // The fault is set through a free function and does not belong to the table, so it is cleared
    // here to keep it from later writes.
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(read_file("items_file.prf"), records);
    EXPECT_EQ(read_file("items_name_file.prf"), names);
}

}  // namespace
