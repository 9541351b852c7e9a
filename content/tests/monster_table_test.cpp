/*
 * Drives a monster table through real files in a working folder and checks both what it keeps in
 * memory and the bytes it leaves on disk. A test writes the records and names files, loads them,
 * and saves the window's values into the record that current points at. Rows outlive a load, so
 * several tests seed cells or names first and then read from them how far a load or a store got.
 * That makes the order of seeding, loading and saving part of what each test proves.
 */
#include "content/monster_table.h"
#include "runtime/exceptions.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

using content::TMonsterTable;
using content::TMonsterValues;
using table_files::TFieldValue;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;

namespace {

// Holds 25 fields, the same ones values() builds with its defaults, so storing those over this
// record changes no byte.
constexpr const char* kRecord = "1,4,2,5,40,12,3,180,8,12,15,1200,10,1,4,2,8,4,20,0,0,0,0,0,0,";

// Values as the window hands them over: texts for the number boxes,
// positions for the rank and the abilities; level as given.
content::TMonsterValues values(const std::string& name, const std::string& level = "5") {
    // The list runs in field order from 2 to 25 and leaves field 1 out. The bad text test relies
    // on this order: a text that fails at field 4 comes after fields 2 and 3.
    content::TMonsterValues v{name, {TFieldValue::of_text(2, "4"), TFieldValue::of_number(3, 2), TFieldValue::of_text(4, level)}};
    const char* rest[] = {"40", "12", "3", "180", "8", "12", "15", "1200", "10", "1", "4"};
    for (int field = 5; field <= 15; ++field) v.fields.push_back(TFieldValue::of_text(field, rest[field - 5]));
    const int abilities[] = {2, 4, 0, 0, 0};
    const char* powers[] = {"8", "20", "0", "0", "0"};
    for (int n = 1; n <= 5; ++n) {
        // Abilities and powers alternate: n = 1 fills fields 16 and 17, n = 5 fills 24 and 25.
        v.fields.push_back(TFieldValue::of_number(14 + 2 * n, abilities[n - 1]));
        v.fields.push_back(TFieldValue::of_text(15 + 2 * n, powers[n - 1]));
    }
    return v;
}

class MonsterTable : public testing::Test {
protected:
    void write_two_monsters() {
        write_file("mobs_file.prf", crlf({"2", kRecord, kRecord}));
        write_file("mobs_name_file.prf", crlf({"Разбойник", "Тролль"}));
    }
    test_support::WorkingFolder folder;
    content::TMonsterTable monsters;
};

TEST_F(MonsterTable, LoadStoreSaveRoundTrip) {
    write_two_monsters();
    const std::string records = read_file("mobs_file.prf");
    const std::string names = read_file("mobs_name_file.prf");
    // Set before the load to show that loading keeps the chosen record; the save below then stores
    // into record 2.
    monsters.current = 2;
    monsters.load_monsters();
    EXPECT_EQ(monsters.count(), 2);
    EXPECT_EQ(monsters.current, 2);
    EXPECT_EQ(monsters.monster_names().name(2), "Тролль");
    monsters.save_monsters(values("Тролль"));
    EXPECT_EQ(read_file("mobs_file.prf"), records);
    EXPECT_EQ(read_file("mobs_name_file.prf"), names);
}

// A new record sets fields 1 to 22; fields 23 to 25 and the name keep
// what that row held earlier in the run.
TEST_F(MonsterTable, AddMonsterSetsTwentyTwoFieldsAndLeavesTheRest) {
    write_two_monsters();
    monsters.load_monsters();
    // Fills row 2 with nines while two monsters are loaded. The next load reads a file of one
    // record, so row 2 and its name stay in memory for add_monster to uncover.
    for (int field = 1; field <= 25; ++field) monsters.records.set_cell(2, field, 9);
    write_file("mobs_file.prf", crlf({"1", kRecord}));
    write_file("mobs_name_file.prf", crlf({"Разбойник"}));
    monsters.load_monsters();
    EXPECT_EQ(monsters.add_monster(), 2);
    // Adding does not move current, so the save stores the window's values into record 1 and
    // leaves the new record as add_monster made it.
    EXPECT_EQ(monsters.current, 1);
    monsters.save_monsters(values("Разбойник"));
    EXPECT_EQ(read_file("mobs_file.prf"),
              crlf({"2", kRecord, "1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,9,9,9,"}));
    EXPECT_EQ(read_file("mobs_name_file.prf"), crlf({"Разбойник", "Тролль"}));
}

TEST_F(MonsterTable, ABadTextStopsTheStoreWhereItStands) {
    write_two_monsters();
    const std::string records = read_file("mobs_file.prf");
    const std::string names = read_file("mobs_name_file.prf");
    monsters.load_monsters();
    monsters.current = 2;
    // 77 differs from each value the window sends for these fields, so a cell still at 77 was not
    // reached.
    for (int field : {2, 3, 4, 5}) monsters.records.set_cell(2, field, 77);
    try {
        monsters.save_monsters(values("Тролль мостовой", "5a"));
        FAIL() << "saved a level that is no integer";
    } catch (const runtime::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'5a' is not a valid integer value");
    }
    // The name is stored before the fields, so it has changed in memory although the save failed.
    EXPECT_EQ(monsters.monster_names().name(2), "Тролль мостовой");
    EXPECT_EQ(monsters.records.cell(2, 2), 4);
    EXPECT_EQ(monsters.records.cell(2, 3), 2);
    EXPECT_EQ(monsters.records.cell(2, 4), 77) << "the level is not reached";
    EXPECT_EQ(monsters.records.cell(2, 5), 77);
    // The store throws before anything is written, so both files keep their bytes.
    EXPECT_EQ(read_file("mobs_file.prf"), records);
    EXPECT_EQ(read_file("mobs_name_file.prf"), names);
}

TEST_F(MonsterTable, WhatEachLoadFailureLeaves) {
    // Rows can be set while the count is 0; these two values show later what a failed load
    // overwrote.
    monsters.records.set_cell(1, 2, 42);
    monsters.names[0].set_name(1, "old");
    // The records file missing, or its count line no integer: nothing changes.
    EXPECT_THROW(monsters.load_monsters(), runtime::EInOutError);
    write_file("mobs_file.prf", crlf({"2 ", kRecord}));
    EXPECT_THROW(monsters.load_monsters(), runtime::EConvertError);
    EXPECT_EQ(monsters.count(), 0);
    EXPECT_EQ(monsters.records.cell(1, 2), 42);

    // A bad field: the count and what came before it are read, no name is.
    write_file("mobs_file.prf", crlf({"3", kRecord, "1,6,x,", kRecord}));
    write_file("mobs_name_file.prf", crlf({"a", "b", "c"}));
    EXPECT_THROW(monsters.load_monsters(), runtime::EConvertError);
    EXPECT_EQ(monsters.count(), 3);
    EXPECT_EQ(monsters.records.cell(1, 2), 4);
    // Record 2 is kept up to the text that failed: 6 is stored, field 3 stays 0, and record 3 is
    // never read.
    EXPECT_EQ(monsters.records.cell(2, 2), 6);
    EXPECT_EQ(monsters.records.cell(2, 3), 0);
    EXPECT_EQ(monsters.records.cell(3, 2), 0);
    EXPECT_EQ(monsters.monster_names().name(1), "old");

    // The names file missing: the records are read, the names are not.
    write_file("mobs_file.prf", crlf({"1", "1,8,"}));
    ::unlink("mobs_name_file.prf");
    EXPECT_THROW(monsters.load_monsters(), runtime::EInOutError);
    EXPECT_EQ(monsters.count(), 1);
    EXPECT_EQ(monsters.records.cell(1, 2), 8);
    EXPECT_EQ(monsters.monster_names().name(1), "old");
}

}  // namespace
