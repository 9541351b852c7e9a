// Where a Load that stops at a text that is no integer says it stopped, for
// every file format whose reader needs integers: record tables (their count
// line and their fields), the two map layers, and spawn files. The spawn
// list links every one of these readers, so the table lives here.

#include "content/map_grid.h"
#include "runtime/exceptions.h"
#include "runtime/file_messages.h"
#include "content/spawn_list.h"
#include "table_files/record_table.h"
#include "table_files/table_file.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace content;

namespace {

using test_support::crlf;
using test_support::write_file;

// Loading spawns resets the controls, so it needs some. These drop what they are shown, which
// leaves the files as the source of a failure.
struct NullControls final : TSpawnControls {
    TSpawnFields spawn_fields() const override { return {}; }
    void show_spawn_fields(const TSpawnFields&) override {}
};

// The lines are all alike and end in CRLF, so a line of 30 characters takes 32 bytes.
std::string map_lines(int lines, std::string_view line) {
    std::string file;
    for (int y = 1; y <= lines; ++y) file.append(line).append("\r\n");
    return file;
}

// A ground map whose row 4 holds "x" in cell 17.
std::string ground_with_bad_cell() {
    std::string file = map_lines(30, std::string(30, '1'));
    // Three rows of 30 cells and CRLF fill 96 bytes, and 16 more cells lead to offset 112, which
    // is cell 17 of row 4.
    file[3 * 32 + 16] = 'x';
    return file;
}

void read_items() {
    table_files::TRecordTable table(250, 25);
    table_files::read_table("items_file.prf", table);
}

// The ground file is read before the spawn file, so map01.prf must be whole for the load to get as
// far as the spawns.
void load_spawns() {
    TSpawnList list;
    TMapGrid ground;
    NullControls controls;
    list.load_spawns("1", ground, controls);
}

TEST(FilePlace, AStoppedReadNamesTheFileTheLineAndTheValue) {
    const struct {
        const char* what;
        const char* file_name;
        std::string bytes;
        std::function<void()> read;
        const char* first_line;
        const char* place;  // the second line after the folder
    } cases[] = {
        {"a count line with a blank", "items_file.prf", crlf({"3 ", "1,"}), read_items,
         "'3 ' is not a valid integer value", "строка 1: здесь должно быть целое число — число записей в файле."},
        {"a record field", "items_file.prf", crlf({"3", "1,2,3,4,5,", "1,2,3,4,1\xE1,"}), read_items,
         "'1б' is not a valid integer value", "строка 3, поле 5: здесь должно быть целое число."},
        {"a field after a skipped line", "items_file.prf", crlf({"2", "!", "!5,"}), read_items,
         "'!5' is not a valid integer value", "строка 3, поле 1: здесь должно быть целое число."},
        {"a ground cell", "map01.prf", ground_with_bad_cell(),
         [] {
             TMapGrid grid;
             read_ground_map("1", grid);
         },
         "'x' is not a valid integer value", "строка 4, клетка 17: здесь должно быть целое число."},
        {"a decoration cell", "dec_map01.prf", map_lines(1, std::string(60, '0')) + map_lines(29, "0102037 0506"),
         [] {
             TMapGrid grid;
             read_decor_map("1", grid);
         },
         "'7 ' is not a valid integer value", "строка 2, клетка 4: здесь должно быть целое число."},
        {"a map that ends early", "dec_map01.prf", map_lines(5, std::string(60, '0')),
         [] {
             // Only five of the 30 rows exist. The sixth reads as empty text, and the place adds
             // that the file ends before that line.
             TMapGrid grid;
             read_decor_map("1", grid);
         },
         "'' is not a valid integer value",
         "строка 6, клетка 1: здесь должно быть целое число, а файл кончается раньше этой строки."},
        {"a spawn count", "mobs_map_file01.prf", crlf({"x", "1,1,1,1,0,"}), load_spawns,
         "'x' is not a valid integer value", "строка 1: здесь должно быть целое число — число записей в файле."},
        {"a spawn line", "mobs_map_file01.prf", crlf({"2", "240,120,3,2,1,", "10,20,,1,0,"}), load_spawns,
         "'' is not a valid integer value", "строка 3, поле 3: здесь должно быть целое число."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        // Has to come before the next write: the spawn cases need this good ground, while the
        // ground case replaces it with its own map01.prf.
        write_file("map01.prf", map_lines(30, std::string(30, '1')));
        write_file(c.file_name, c.bytes);
        try {
            c.read();
            // Reached only when the read did not throw; it notes the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no failure";
        } catch (const runtime::EConvertError& e) {
            // what() holds the first line alone; shown_message adds the file, the folder and the
            // place.
            EXPECT_EQ(e.what(), std::string(c.first_line));
            EXPECT_EQ(runtime::shown_message(e), std::string(c.first_line) + "\nФайл «" + c.file_name +
                                                     "» в папке «" + folder.path() + "», " + c.place);
        }
    }
}

}  // namespace
