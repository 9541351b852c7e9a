/*
 * Tests how a spawn list reads, edits and writes the spawn file of a map, driving it through real
 * files in a working folder and a fake set of window controls. The fixture puts a ground file in
 * place first, because a load reads the ground before the spawns. A test then loads a spawn file,
 * clicks and edits, and compares the slots, the controls or the written bytes. Spawn numbers run
 * from 1, and 0 means that none is selected. Map coordinates are twice the pixel coordinates, so
 * pixel (60, 60) hits the start spawn at (120, 120).
 */
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "content/spawn_list.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

using namespace content;

namespace content {

// Must stay in the namespace of TSpawn, where GoogleTest finds it by argument-dependent lookup.
// The guard goes through int because a byte would otherwise be streamed as a character.
void PrintTo(const TSpawn& s, std::ostream* out) {
    *out << "{" << s.x << ", " << s.y << ", " << s.mob_type << ", " << s.mob_count << ", " << int(s.guard) << "}";
}

}  // namespace content

namespace {

using test_support::crlf;
using test_support::read_file;
using test_support::write_file;

// The window's three controls, as plain values.
struct FakeControls final : TSpawnControls {
    TSpawnFields shown{3, "7", true};  // as another spawn left them
    // Lets a test tell that the controls were left alone from their being shown the same values
    // again.
    int showings = 0;
    TSpawnFields spawn_fields() const override { return shown; }
    // Keeps the fields, so that the next spawn_fields() hands them back as a window would. A later
    // click then stores them into the spawn that was selected until then.
    void show_spawn_fields(const TSpawnFields& fields) override {
        shown = fields;
        ++showings;
    }
};

// What a fresh TSpawnList holds in slot 1, with a count of 1.
const TSpawn kStartSpawn{120, 120, 1, 2, 0};

// Copies only the counted slots; a test that needs a slot beyond the count has to ask spawn() for
// it.
std::vector<TSpawn> spawns_of(const TSpawnList& list) {
    std::vector<TSpawn> all;
    for (int k = 1; k <= list.count(); ++k) all.push_back(list.spawn(k));
    return all;
}

class SpawnList : public testing::Test {
protected:
    // The members exist before this body runs, so the file lands in the folder that the fixture
    // has just set up.
    SpawnList() { write_file("map01.prf", ground_file('1')); }

    // Builds 30 rows of 30 equal codes, one character to a cell. As the grid is uniform, a single
    // cell is enough to tell which ground file was read.
    static std::string ground_file(char code) {
        std::string file;
        for (int y = 1; y <= 30; ++y) file += std::string(30, code) + "\r\n";
        return file;
    }

    // Loads map 1 with this spawn file; returns the message of a failure.
    std::string load(const std::string& spawn_file) {
        write_file("mobs_map_file01.prf", spawn_file);
        return load_map("1");
    }
    // An empty string means success. Only runtime exceptions become messages; another kind of
    // exception escapes and fails the test.
    std::string load_map(const std::string& number) {
        try {
            list.load_spawns(number, ground, controls);
        } catch (const runtime::Exception& e) {
            return e.what();
        }
        return {};
    }

    // Declared first, so it is built before the other members and destroyed after them.
    test_support::WorkingFolder folder;
    TSpawnList list;
    TMapGrid ground;
    FakeControls controls;
};

// Each spawn line is gathered into the scratch record, whose fields the
// line does not reach keep what the lines before left there, and copied
// whole into its slot.
TEST_F(SpawnList, ReadingRules) {
    struct Case {
        const char* what;
        std::string file;
        std::vector<TSpawn> spawns;
    };
    // Fields run x, y, kind, count, guard. In the second row "240,120,3," reaches three of them,
    // so count 4 and guard 1 stay from "10,20,5,4,1,". In the LF row the CR inside "9,1\r0,1,1,1,"
    // vanishes from its field, which reads as 10.
    const Case cases[] = {
        {"the example line", crlf({"1", "240,120,3,2,1,"}), {{240, 120, 3, 2, 1}}},
        {"missing fields come from the line before", crlf({"2", "10,20,5,4,1,", "240,120,3,"}),
         {{10, 20, 5, 4, 1}, {240, 120, 3, 4, 1}}},
        {"a line without its final comma loses its last field", crlf({"2", "10,20,5,4,1,", "240,120,3,2,0"}),
         {{10, 20, 5, 4, 1}, {240, 120, 3, 2, 1}}},
        {"an empty line copies the last line read", crlf({"3", "10,20,5,4,1,", "", "30,40,1,1,0,"}),
         {{10, 20, 5, 4, 1}, {10, 20, 5, 4, 1}, {30, 40, 1, 1, 0}}},
        {"a short file copies the last line read", crlf({"3", "10,20,5,4,1,"}),
         {{10, 20, 5, 4, 1}, {10, 20, 5, 4, 1}, {10, 20, 5, 4, 1}}},
        {"the first line's missing fields are 0", crlf({"1", "240,120,"}), {{240, 120, 0, 0, 0}}},
        {"guard 257 is its low 8 bits", crlf({"1", "1,2,3,4,257,"}), {{1, 2, 3, 4, 1}}},
        {"guard 2 and -1 are kept as 2 and 255", crlf({"2", "1,2,3,4,2,", "1,2,3,4,-1,"}),
         {{1, 2, 3, 4, 2}, {1, 2, 3, 4, 255}}},
        {"integer forms", crlf({"$2", "  $F0,x78,+3,-7,0x1,", "-2147483648,2147483647,0,0,0,"}),
         {{240, 120, 3, -7, 1}, {INT_MIN, INT_MAX, 0, 0, 0}}},
        {"values beyond field 20 are ignored",
         crlf({"1", "1,2,3,4,1,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,x,23,"}), {{1, 2, 3, 4, 1}}},
        {"LF alone and a lone CR", "2\n5,6,7,8,0,\n9,1\r0,1,1,1,\r\n", {{5, 6, 7, 8, 0}, {9, 10, 1, 1, 1}}},
        {"count 0 reads no line", crlf({"0", "1,2,3,4,1,"}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSpawnList fresh;
        // Slots outlive a load, and so can the scratch record, so each row starts from a fresh
        // list. The row that expects zeros for missing fields depends on it.
        list = fresh;
        EXPECT_EQ(load(c.file), "");
        EXPECT_EQ(spawns_of(list), c.spawns);
    }
}

// The line of spawn r is skipped when its r-th character is "!": the slot
// keeps what it held and is still counted (and written back). A "!"
// anywhere else fails its field.
TEST_F(SpawnList, SkippedLinesKeepTheirSlots) {
    // Fills slots 1 to 3 with values that the next load can be seen to keep.
    ASSERT_EQ(load(crlf({"3", "1,1,1,1,0,", "2,2,2,2,0,", "3,3,3,3,0,"})), "");
    EXPECT_EQ(load(crlf({"4", "!9,9,9,9,1,", "8!8,8,8,1,", "70!,7,7,7,0,", "6,6,6,6,1,"})), "");
    EXPECT_EQ(spawns_of(list),
              (std::vector<TSpawn>{{1, 1, 1, 1, 0}, {2, 2, 2, 2, 0}, {3, 3, 3, 3, 0}, {6, 6, 6, 6, 1}}));

    EXPECT_EQ(load(crlf({"2", "5,5,5,5,0,", "!4,4,4,4,0,"})), "'!4' is not a valid integer value");
    EXPECT_EQ(list.spawn(1), (TSpawn{5, 5, 5, 5, 0}));
}

TEST_F(SpawnList, LoadFailuresLeaveWhatWasReadBeforeThem) {
    struct Case {
        const char* what;
        const char* ground;  // nullptr: no ground file
        const char* spawn_file;
        std::string error;
        bool ground_replaced;
        std::int32_t count;
        std::vector<TSpawn> first_slots;
    };
    const std::string two_lines = crlf({"2", "10,20,5,4,1,", "30,40,6,"});
    const Case cases[] = {
        {"no ground file", nullptr, "1\r\n1,1,1,1,1,\r\n", "File not found", false, 1, {kStartSpawn}},
        {"no spawn file", "2", nullptr, "File not found", true, 1, {kStartSpawn}},
        {"count not an integer", "2", "two\r\n1,1,1,1,1,\r\n", "'two' is not a valid integer value", true, 1,
         {kStartSpawn}},
        {"a bad field", "2", "3\r\n10,20,5,4,1,\r\n30,40,,\r\n50,60,1,1,1,\r\n", "'' is not a valid integer value",
         true, 3, {{10, 20, 5, 4, 1}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list = TSpawnList();
        ground = TMapGrid();
        // The fixture wrote a ground file and the row before may have left both, so both go before
        // the row writes its own. Otherwise the rows for an absent file would find one.
        std::remove("map01.prf");
        std::remove("mobs_map_file01.prf");
        if (c.ground) write_file("map01.prf", ground_file(c.ground[0]));
        if (c.spawn_file) write_file("mobs_map_file01.prf", c.spawn_file);
        EXPECT_EQ(load_map("1"), c.error);
        // A ground file of "2" codes puts 2 in the last cell, while a new grid holds 0 there.
        EXPECT_EQ(ground.at(30, 30), c.ground_replaced ? 2 : 0);
        EXPECT_EQ(list.count(), c.count);
        for (std::size_t k = 0; k < c.first_slots.size(); ++k)
            EXPECT_EQ(list.spawn(static_cast<int>(k) + 1), c.first_slots[k]) << "slot " << k + 1;
    }
    // The scratch record holds the fields of the bad line before its bad one.
    EXPECT_EQ(list.scratch()[0], 30);
    EXPECT_EQ(list.scratch()[1], 40);
    // The empty third field of "30,40,," failed before it was stored, so the 5 of the line
    // "10,20,5,4,1," is still there.
    EXPECT_EQ(list.scratch()[2], 5);
}

// A spawn file whose count lies outside 0 to 50 is refused whole.
TEST_F(SpawnList, CountOutsideTheListIsRefusedWhole) {
    // 51 and -1 are the nearest counts on either side of the accepted range.
    for (const char* count : {"51", "-1", "2147483647"}) {
        SCOPED_TRACE(count);
        list = TSpawnList();
        const std::string error = load(std::string(count) + "\r\n1,1,1,1,1,\r\n");
        // The expected text says that the value is outside the permitted limits, from 0 to 50.
        EXPECT_NE(error.find("вне допустимых пределов (от 0 до 50)"), std::string::npos) << error;
        EXPECT_EQ(spawns_of(list), std::vector<TSpawn>{kStartSpawn});
        // The refusal comes before the controls are touched, unlike a failure in a later line.
        EXPECT_EQ(controls.showings, 0);
    }
    // The upper bound itself is accepted. Each x is its line number, so slot 50 must hold x 50.
    std::string fifty = "50\r\n";
    for (int k = 1; k <= 50; ++k) fifty += std::to_string(k) + ",0,0,0,0,\r\n";
    EXPECT_EQ(load(fifty), "");
    EXPECT_EQ(list.count(), 50);
    EXPECT_EQ(list.spawn(50).x, 50);
}

// Once a load has taken the new count, no spawn is selected and the
// controls show their design state, whether the rest of the load succeeds
// or not: what they showed for an earlier spawn can reach no loaded one.
TEST_F(SpawnList, LoadDeselectsAndClearsTheControls) {
    // The first file loads completely; the second fails at "x" after its count has been taken.
    for (const std::string& file : {crlf({"2", "1,1,1,1,1,", "2,2,2,2,0,"}), crlf({"2", "1,1,1,1,1,", "x,"})}) {
        SCOPED_TRACE(file);
        list = TSpawnList();
        controls = FakeControls();
        list.click_map(60, 60, controls);  // selects the start spawn
        ASSERT_EQ(list.selected(), 1);
        // Set directly, as if the user had edited the controls while the start spawn was selected.
        controls.shown = {9, "4", true};
        // The message is dropped because one of the two files is expected to fail.
        load(file);
        EXPECT_EQ(list.selected(), 0);
        EXPECT_EQ(controls.shown, TSpawnFields());
        // With no spawn selected this must store nothing, so slot 1 keeps the 1s from the file.
        list.store_fields({9, "4", true});
        EXPECT_EQ(list.spawn(1), (TSpawn{1, 1, 1, 1, 1}));
    }
}

TEST_F(SpawnList, SaveWritesTheCountAndEverySpawnLine) {
    list.save_spawns("1", {});
    EXPECT_EQ(read_file("mobs_map_file01.prf"), crlf({"1", "120,120,1,2,0,"})) << "nothing selected: nothing stored";

    ASSERT_EQ(load(crlf({"3", "-5,7,-1,0,2,", "1,2,3,4,1,", "2147483647,-2147483648,32,5,0,"})), "");
    // A load leaves nothing selected, so the empty fields passed here are not stored and the file
    // comes back byte for byte, negative and extreme values included.
    list.save_spawns("1", {});
    EXPECT_EQ(read_file("mobs_map_file01.prf"),
              crlf({"3", "-5,7,-1,0,2,", "1,2,3,4,1,", "2147483647,-2147483648,32,5,0,"}));

    list.click_map(0, 3, controls);  // the first spawn, at (-2.5, 3.5)
    ASSERT_EQ(list.selected(), 1);
    // With spawn 1 selected, the save first stores the fields into it: kind -1, count 0 and guard
    // 2 become 7, 12 and 0, while x and y stay.
    list.save_spawns("1", {7, "12", false});
    EXPECT_EQ(read_file("mobs_map_file01.prf"),
              crlf({"3", "-5,7,7,12,0,", "1,2,3,4,1,", "2147483647,-2147483648,32,5,0,"}));
    // The listing shows that the save left no working file of its own in the folder.
    EXPECT_EQ(test_support::list_folder(), "map01.prf mobs_map_file01.prf");
}

// The controls are stored into the selected spawn field by field: a count
// text that is not an integer stops after the kind.
TEST_F(SpawnList, StoringTheControls) {
    list.click_map(60, 60, controls);
    list.store_fields({4, "9", true});
    EXPECT_EQ(list.spawn(1), (TSpawn{120, 120, 4, 9, 1}));
    // Kind 6 is stored before the empty count text fails, so count 9 and guard 1 remain from the
    // call above.
    EXPECT_THROW(list.store_fields({6, "", false}), runtime::EConvertError);
    EXPECT_EQ(list.spawn(1), (TSpawn{120, 120, 6, 9, 1}));
    // The trailing space makes "1 " no integer. The controls are stored before the file is
    // written, so the failure leaves no file at all.
    EXPECT_THROW(list.save_spawns("1", {6, "1 ", false}), runtime::EConvertError);
    EXPECT_FALSE(test_support::exists("mobs_map_file01.prf"));
    list.store_fields({-1, "-3", false});
    EXPECT_EQ(list.spawn(1), (TSpawn{120, 120, -1, -3, 0}));
}

TEST_F(SpawnList, ShowingTheSelectedSpawn) {
    ASSERT_EQ(load(crlf({"3", "0,0,33,5,2,", "100,0,-1,-4,1,", "200,0,1,2,2,"})), "");
    EXPECT_EQ(list.fields_of_selected(), TSpawnFields());
    list.click_map(0, 0, controls);
    EXPECT_EQ(controls.shown, (TSpawnFields{33, "5", false})) << "guard 2 shows unticked";
    // Selecting spawn 2 first stores the controls back into spawn 1, which was selected until now.
    list.click_map(50, 0, controls);
    EXPECT_EQ(controls.shown, (TSpawnFields{-1, "-4", true}));
    // Stored back from the unticked box, guard 2 becomes 0; unselected it stays.
    EXPECT_EQ(list.spawn(1).guard, 0);
    EXPECT_EQ(list.spawn(3).guard, 2);
}

// The count text: a text that is not empty becomes the selected spawn's
// count; a text that is not an integer stores nothing.
TEST_F(SpawnList, CountText) {
    list.click_map(60, 60, controls);
    struct Case { const char* text; bool fails; std::int32_t count; };
    // The rows build on each other. An empty or failing text must leave the count of the row
    // before, so "" and "-" still expect 3 and "4x" still expects the 16 that "$10" gave.
    const Case cases[] = {{"3", false, 3}, {"", false, 3}, {"-", true, 3}, {"-12", false, -12}, {"$10", false, 16},
                          {"4x", true, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.fails) EXPECT_THROW(list.count_text_changed(c.text), runtime::EConvertError);
        else list.count_text_changed(c.text);
        EXPECT_EQ(list.spawn(1).mob_count, c.count);
    }
}

// A click picks the spawn whose truncated distance is 14 or less, the lower
// number among equals; otherwise it adds a spawn there.
TEST_F(SpawnList, PickingAndAdding) {
    struct Case {
        const char* what;
        std::vector<TSpawn> spawns;
        int px, py;
        std::int32_t selected;
        std::int32_t count_after;
    };
    // The distance is in pixels, cut to a whole number. A click at x 115 is map x 230, 29 from
    // 201, so 14.5 pixels, cut to 14 and picked. At 10.5 across and down the square sum is 220.5,
    // whose root is also cut to 14. At 12 and 9 it is 225, whose root is 15, so a spawn is added
    // instead.
    const Case cases[] = {
        {"14.5 pixels right of an odd x", {{201, 100, 1, 1, 0}}, 115, 50, 1, 1},
        {"15 pixels right", {{200, 100, 1, 1, 0}}, 115, 50, 2, 2},
        {"10 pixels across and 10 down: dist 14", {{200, 100, 1, 1, 0}}, 110, 60, 1, 1},
        {"10.5 across and 10.5 down: d 220", {{201, 101, 1, 1, 0}}, 111, 61, 1, 1},
        {"12 across and 9 down: d 225", {{200, 100, 1, 1, 0}}, 112, 59, 2, 2},
        {"two at the same distance", {{180, 100, 1, 1, 0}, {220, 100, 1, 1, 0}, {200, 80, 1, 1, 0}}, 100, 50, 1, 3},
        {"a later one strictly nearer", {{180, 100, 1, 1, 0}, {205, 100, 1, 1, 0}}, 100, 50, 2, 2},
        {"far values do not overflow", {{INT_MIN, INT_MIN, 1, 1, 0}, {INT_MAX, INT_MAX, 1, 1, 0}}, 1073741823,
         1073741823, 2, 2},
        {"no spawn at all", {}, 100, 50, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only x and y come from the row; kind, count and guard are written as 1, 1 and 0, as the
        // rows have them.
        std::string file = std::to_string(c.spawns.size()) + "\r\n";
        for (const TSpawn& s : c.spawns)
            file += std::to_string(s.x) + "," + std::to_string(s.y) + ",1,1,0,\r\n";
        list = TSpawnList();
        ASSERT_EQ(load(file), "");
        list.click_map(c.px, c.py, controls);
        EXPECT_EQ(list.selected(), c.selected);
        EXPECT_EQ(list.count(), c.count_after);
    }
}

TEST_F(SpawnList, NewSpawnAtTheClickSelectedAndShown) {
    // The controls still show leftovers of another spawn here, which must not reach the start
    // spawn.
    list.click_map(100, 50, controls);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(list.spawn(2), (TSpawn{200, 100, 0, 0, 0}));
    EXPECT_EQ(controls.shown, (TSpawnFields{0, "0", false}));
    EXPECT_EQ(list.spawn(1), kStartSpawn) << "nothing was selected before: nothing stored";

    // Twice -20 is -40, and twice 1073741824 is 2147483648, one past the int range, which wraps to
    // INT_MIN.
    list.click_map(-20, 1073741824, controls);
    EXPECT_EQ(list.spawn(3), (TSpawn{-40, INT_MIN, 0, 0, 0})) << "twice the pixel, wrapping";
}

// A full list refuses a new spawn: the count, every spawn and the selection
// stay; picking still works.
TEST_F(SpawnList, FullListRefusesANewSpawn) {
    std::string file = "50\r\n";
    // Spawns lie 40 map units apart, which is 20 pixels, so a click straight on one is out of
    // reach of its neighbours.
    for (int k = 1; k <= 50; ++k) file += std::to_string(40 * k) + ",0,1,1,0,\r\n";
    ASSERT_EQ(load(file), "");
    list.click_map(40, 0, controls);
    ASSERT_EQ(list.selected(), 2);
    const std::vector<TSpawn> before = spawns_of(list);
    try {
        // All spawns have y 0, so a click 300 pixels down hits none and asks for a new one.
        list.click_map(500, 300, controls);
        FAIL() << "a 51st spawn was added";
    } catch (const runtime::ERefused& e) {
        // The message says that the map already has 50 spawn points, that the list holds no more
        // and that the new one was not added.
        EXPECT_STREQ(e.what(), "На карте уже 50 точек появления, больше список не вмещает. Новая точка не добавлена.");
    }
    EXPECT_EQ(list.count(), 50);
    EXPECT_EQ(list.selected(), 2);
    EXPECT_EQ(spawns_of(list), before);
    // The limit holds for a direct call too, without a click.
    EXPECT_THROW(list.add_spawn(1, 1), runtime::ERefused);
    EXPECT_EQ(list.count(), 50);
    // Pixel 1000 is map x 2000, which is spawn 50.
    list.click_map(1000, 0, controls);
    EXPECT_EQ(list.selected(), 50);
}

// Delete moves the last spawn into the selected slot and shows it; deleting
// the last spawn leaves nothing selected. One spawn, or none selected, stays.
TEST_F(SpawnList, Delete) {
    const std::string four = crlf({"4", "20,0,1,1,0,", "60,0,2,2,0,", "100,0,3,3,0,", "140,0,4,4,1,"});
    struct Case { const char* what; int click_x; std::int32_t selected_after; std::vector<TSpawn> after; };
    // Pixel 30 is map x 60, so spawn 2 goes and the former spawn 4 takes its slot, which changes
    // the order. Pixel 70 is spawn 4 itself, where there is nothing to move.
    const Case cases[] = {
        {"spawn 2 of 4", 30, 2, {{20, 0, 1, 1, 0}, {140, 0, 4, 4, 1}, {100, 0, 3, 3, 0}}},
        {"the last of 4", 70, 0, {{20, 0, 1, 1, 0}, {60, 0, 2, 2, 0}, {100, 0, 3, 3, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        list = TSpawnList();
        ASSERT_EQ(load(four), "");
        list.click_map(c.click_x, 0, controls);
        list.delete_spawn(controls);
        EXPECT_EQ(spawns_of(list), c.after);
        EXPECT_EQ(list.selected(), c.selected_after);
        EXPECT_EQ(controls.shown, (c.selected_after ? TSpawnFields{4, "4", true} : TSpawnFields()));
        // Reads a slot beyond the new count: a delete copies the last spawn and lowers the count
        // but does not clear the slot.
        EXPECT_EQ(list.spawn(4), (TSpawn{140, 0, 4, 4, 1})) << "slot 4 keeps its values";
    }

    list = TSpawnList();
    // The first call has no selection; the second, after the click, has one but meets the only
    // spawn. Both must change nothing.
    list.delete_spawn(controls);
    list.click_map(60, 60, controls);
    list.delete_spawn(controls);
    EXPECT_EQ(spawns_of(list), std::vector<TSpawn>{kStartSpawn});
    EXPECT_EQ(list.selected(), 1);

    ASSERT_EQ(load(four), "");
    list.delete_spawn(controls);
    EXPECT_EQ(list.count(), 4) << "nothing selected after the load";
}

TEST_F(SpawnList, Nudges) {
    list.click_map(100, 50, controls);
    for (int i = 0; i < 3; ++i) list.nudge_spawn(-5, 0);
    EXPECT_EQ(list.spawn(2).x, 185);
    list.nudge_spawn(0, 5);
    EXPECT_EQ(list.spawn(2).y, 105);
    // spawn() gives access to the slot itself, so the test can put it next to the limits of int.
    list.spawn(2).x = INT_MAX - 2;
    list.spawn(2).y = INT_MIN + 1;
    list.nudge_spawn(5, -5);
    // INT_MAX - 2 plus 5 goes three past the maximum and wraps to INT_MIN + 2. INT_MIN + 1 minus 5
    // goes four below the minimum and wraps to INT_MAX - 3.
    EXPECT_EQ(list.spawn(2).x, INT_MIN + 2);
    EXPECT_EQ(list.spawn(2).y, INT_MAX - 3);

    ASSERT_EQ(load(crlf({"1", "10,10,1,1,0,"})), "");
    list.nudge_spawn(5, 5);
    EXPECT_EQ(list.spawn(1), (TSpawn{10, 10, 1, 1, 0})) << "nothing selected";
}

// A save over a spawn file that holds spawns this run has not loaded
// completely is refused before anything is written; creating a file, or
// saving a loaded map under its own number, goes on.
TEST_F(SpawnList, SaveNeverReplacesSpawnsThatWereNotLoaded) {
    const std::string map1 = crlf({"2", "1,1,1,1,0,", "2,2,2,2,0,"});
    const std::string map2 = crlf({"1", "9,9,9,9,1,"});
    write_file("mobs_map_file01.prf", map1);
    write_file("map02.prf", ground_file('2'));
    write_file("mobs_map_file02.prf", map2);
    // Returns the refusal's text, or an empty string for a save that went through. Other
    // exceptions are not caught.
    auto save = [&](const std::string& number) {
        try {
            list.save_spawns(number, {});
        } catch (const runtime::ERefused& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    // The expected text says that the save is cancelled because the named file contains data.
    const std::string refused = "Сохранение отменено: файл mobs_map_file01.prf содержит данные";
    EXPECT_TRUE(save("1").starts_with(refused)) << "the start spawn over map 1's spawns";
    EXPECT_EQ(read_file("mobs_map_file01.prf"), map1);

    EXPECT_EQ(save("3"), "") << "a new file";
    // A count of 0 means there are no spawns to lose, so this existing file may be replaced.
    write_file("mobs_map_file04.prf", "0\r\n");
    EXPECT_EQ(save("4"), "") << "a file without spawns";

    ASSERT_EQ(load_map("1"), "");
    EXPECT_EQ(save("1"), "");
    EXPECT_TRUE(save("2").starts_with("Сохранение отменено: файл mobs_map_file02.prf")) << "map 1's spawns over map 2's";
    EXPECT_EQ(read_file("mobs_map_file02.prf"), map2);

    ASSERT_EQ(load_map("2"), "");
    EXPECT_TRUE(save("1").starts_with(refused)) << "map 1 is no longer what the list holds";
    EXPECT_EQ(save("2"), "");

    // The list held all of map 2 just before. The failed load must end that, or the save would
    // replace the file with half-read spawns.
    write_file("mobs_map_file02.prf", crlf({"2", "9,9,9,9,1,", "bad,"}));
    EXPECT_NE(load_map("2"), "");
    EXPECT_TRUE(save("2").starts_with("Сохранение отменено")) << "a load that stopped half-way";
    EXPECT_EQ(read_file("mobs_map_file01.prf"), map1);
}

// A failure while the file is replaced leaves the earlier file whole.
TEST_F(SpawnList, FailedSaveLeavesTheEarlierFile) {
    write_file("mobs_map_file01.prf", crlf({"1", "5,5,5,5,0,"}));
    ASSERT_EQ(load_map("1"), "");
    // Adds a spawn so that the new file would differ from the old one; otherwise the comparison
    // below could not tell them apart.
    list.click_map(100, 50, controls);
    // Makes writes report a full disk, which the save passes on as I/O error 112.
    runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
    try {
        list.save_spawns("1", {});
        ADD_FAILURE() << "the save went through";
    } catch (const runtime::EInOutError& e) {
        EXPECT_STREQ(e.what(), "I/O error 112");
    }
    // The hook is not part of the fixture, so it is removed here before it can reach other tests.
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(read_file("mobs_map_file01.prf"), crlf({"1", "5,5,5,5,0,"}));
    EXPECT_EQ(test_support::list_folder(), "map01.prf mobs_map_file01.prf");
}

TEST_F(SpawnList, MapNumberLeadingOutOfTheFolderIsRefused) {
    write_file("mobs_map_file0.prf", "0\r\n");
    for (const char* number : {"../1", "..\\1", "a/b"}) {
        SCOPED_TRACE(number);
        // The expected text says what a map number cannot contain.
        EXPECT_TRUE(load_map(number).starts_with("Номер карты не может содержать"));
        EXPECT_THROW(list.save_spawns(number, {}), runtime::ERefused);
    }
    // The number is put after a fixed 0 without being normalised, so "1" gives 01, "01" gives 001
    // and an empty number leaves the bare 0.
    EXPECT_EQ(spawn_file_name(""), "mobs_map_file0.prf");
    EXPECT_EQ(spawn_file_name("01"), "mobs_map_file001.prf");
    EXPECT_EQ(test_support::list_folder(), "map01.prf mobs_map_file0.prf");
}

}  // namespace
