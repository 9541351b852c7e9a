/*
 * Checks how 30 by 30 map grids are read from and written to text files, for ground maps with one
 * digit per cell and decoration maps with two. Small dispatch helpers let the same test body run
 * for both layers, with a generated pattern as the expected content. Reading stores cell by cell
 * and stops at the first one that is not a number, keeping what it has stored so far. Writing
 * checks the map number and every code first, so that a refused or failed write leaves the earlier
 * file whole.
 */
#include "content/map_grid.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

using namespace content;

namespace {

using test_support::read_file;
using test_support::write_file;
using Lines = std::vector<std::string>;

// Selects the file name, the cell width and the read and write functions in the helpers below.
enum class Layer { Ground, Decorations };

const char* layer_name(Layer layer) { return layer == Layer::Ground ? "ground" : "decorations"; }

// A code for every cell that uses every ground digit (3 to 8 included) and
// decoration codes below and above 10.
std::int32_t pattern_code(Layer layer, int x, int y) {
    // The unequal factors expose swapped coordinates: on the ground, cell [1][2] gives 13 % 10 = 3
    // and cell [2][1] gives 17 % 10 = 7.
    return layer == Layer::Ground ? (7 * x + 3 * y) % 10 : (7 * x + 3 * y) % 29;
}

Lines pattern_lines(Layer layer) {
    Lines lines;
    // A file line is one y, with x running along it.
    for (int y = 1; y <= 30; ++y) {
        std::string line;
        for (int x = 1; x <= 30; ++x) {
            const std::int32_t code = pattern_code(layer, x, y);
            // Decoration cells are two characters wide, so 7 becomes "07" and a line has 60
            // characters. Without the zero, every later cell of the line would shift.
            if (layer == Layer::Decorations && code < 10) line += '0';
            line += std::to_string(code);
        }
        lines.push_back(line);
    }
    return lines;
}

std::string crlf_file(const Lines& lines) {
    std::string bytes;
    // The last line gets its line break as well, and an empty list gives an empty file.
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string file_name(Layer layer, const std::string& number) {
    return layer == Layer::Ground ? ground_map_file_name(number)
                                  : decor_map_file_name(number);
}

void read_map(Layer layer, const std::string& number, TMapGrid& grid) {
    if (layer == Layer::Ground) read_ground_map(number, grid);
    else read_decor_map(number, grid);
}

void write_map(Layer layer, const std::string& number, const TMapGrid& grid) {
    if (layer == Layer::Ground) write_ground_map(number, grid);
    else write_decor_map(number, grid);
}

TMapGrid filled(std::int32_t code) {
    TMapGrid grid;
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 30; ++y) grid.at(x, y) = code;
    return grid;
}

constexpr std::int32_t kEarlier = -7;  // a code no file holds

// Reading: how far a read gets and what it raises, for files that differ
// from the pattern file in one way. Cells in reading order before the stop
// cell hold the file's codes; the stop cell and all after it keep theirs.
struct ReadCase {
    const char* what;
    Layer layer;
    // Edits the good pattern lines in place. The lambdas in the table capture nothing, so they
    // convert to this plain function pointer.
    void (*change)(Lines&);
    const char* error;  // nullptr: the read goes through
    // The cell where reading stops. The default lies just past the last cell, so a case without an
    // error expects the whole grid to be filled.
    int stop_x = 31, stop_y = 30;
};

// A cell beyond the end of its line, or on a line that does not exist, is converted as empty text.
constexpr const char* kEmptyCell = "'' is not a valid integer value";

// Lines and characters count from 0 here, stop cells from 1. Changing l[2][11] on the ground stops
// at x 12, y 3; replacing characters 8 and 9 of l[3] in decorations stops at x 5, y 4. A
// 59-character line leaves one digit for cell 30, and that cell still counts as empty. Extra
// characters and extra lines are ignored.
const ReadCase kReadCases[] = {
    {"35-character lines", Layer::Ground, [](Lines& l) { for (auto& line : l) line += "abcde"; }, nullptr},
    {"65-character lines", Layer::Decorations, [](Lines& l) { for (auto& line : l) line += "x-!?z"; }, nullptr},
    {"a 31st line", Layer::Ground, [](Lines& l) { l.push_back("not a map line"); }, nullptr},
    {"a 31st line", Layer::Decorations, [](Lines& l) { l.push_back(""); }, nullptr},
    {"a 29-character line", Layer::Ground, [](Lines& l) { l[4].pop_back(); }, kEmptyCell, 30, 5},
    {"a 59-character line", Layer::Decorations, [](Lines& l) { l[6].pop_back(); }, kEmptyCell, 30, 7},
    {"a letter", Layer::Ground, [](Lines& l) { l[2][11] = 'a'; }, "'a' is not a valid integer value", 12, 3},
    {"a blank", Layer::Ground, [](Lines& l) { l[0][0] = ' '; }, "' ' is not a valid integer value", 1, 1},
    {"a sign without digits", Layer::Decorations, [](Lines& l) { l[3].replace(8, 2, "- "); },
     "'- ' is not a valid integer value", 5, 4},
    {"an empty line", Layer::Ground, [](Lines& l) { l[1].clear(); }, kEmptyCell, 1, 2},
    {"an empty line", Layer::Decorations, [](Lines& l) { l[29].clear(); }, kEmptyCell, 1, 30},
    {"a file of 3 lines", Layer::Ground, [](Lines& l) { l.resize(3); }, kEmptyCell, 1, 4},
    {"an empty file", Layer::Decorations, [](Lines& l) { l.clear(); }, kEmptyCell, 1, 1},
};

// Reading order is line by line: an earlier y comes first, then a smaller x within the same y.
bool read_before(int x, int y, int stop_x, int stop_y) { return y < stop_y || (y == stop_y && x < stop_x); }

TEST(MapFiles, ReadStopsAtTheFirstCellThatIsNotACode) {
    for (const auto& c : kReadCases) {
        SCOPED_TRACE(std::string(layer_name(c.layer)) + ": " + c.what);
        test_support::WorkingFolder folder;
        Lines lines = pattern_lines(c.layer);
        c.change(lines);
        write_file(file_name(c.layer, "1"), crlf_file(lines));
        // Starting from a code that the pattern does not contain shows exactly which cells the
        // read assigned.
        TMapGrid grid = filled(kEarlier);
        if (c.error) {
            try {
                read_map(c.layer, "1", grid);
                ADD_FAILURE() << "the read went through";
            } catch (const runtime::EConvertError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            read_map(c.layer, "1", grid);
        }
        // Checked after failed reads too: cells before the stop keep the new codes, so a failed
        // read is not rolled back.
        for (int y = 1; y <= 30; ++y)
            for (int x = 1; x <= 30; ++x)
                ASSERT_EQ(grid.at(x, y), read_before(x, y, c.stop_x, c.stop_y) ? pattern_code(c.layer, x, y) : kEarlier)
                    << "cell [" << x << "][" << y << "]";
    }
}

TEST(MapFiles, MissingFileLeavesTheGridAsItWas) {
    test_support::WorkingFolder folder;
    for (Layer layer : {Layer::Ground, Layer::Decorations}) {
        TMapGrid grid = filled(kEarlier);
        try {
            read_map(layer, "1", grid);
            ADD_FAILURE() << layer_name(layer);
        } catch (const runtime::EInOutError& e) {
            EXPECT_STREQ(e.what(), "File not found");
        }
        // The whole grid is compared, as the file is opened before any cell is assigned.
        EXPECT_EQ(grid, filled(kEarlier));
    }
}

TEST(MapFiles, ReadAndWriteGiveBackTheSameBytes) {
    for (Layer layer : {Layer::Ground, Layer::Decorations}) {
        SCOPED_TRACE(layer_name(layer));
        test_support::WorkingFolder folder;
        const std::string original = crlf_file(pattern_lines(layer));
        write_file(file_name(layer, "1"), original);
        TMapGrid grid;
        read_map(layer, "1", grid);
        EXPECT_EQ(grid.at(1, 1), pattern_code(layer, 1, 1));
        // The grid goes to another map number, so the comparison cannot be satisfied by the file
        // that was read.
        write_map(layer, "2", grid);
        EXPECT_EQ(read_file(file_name(layer, "2")), original);
    }
}

TEST(MapFiles, WrittenLinesHoldOneOrTwoDigitsPerCell) {
    test_support::WorkingFolder folder;
    TMapGrid ground;
    ground.at(1, 1) = 7;
    // The end of the first line and the start of the last one pin down the orientation: x runs
    // along a line, y down the file.
    ground.at(30, 1) = 9;
    ground.at(1, 30) = 3;
    TMapGrid decorations;
    decorations.at(1, 1) = 7;
    decorations.at(2, 1) = 28;
    decorations.at(30, 1) = 9;
    write_ground_map("1", ground);
    write_decor_map("1", decorations);
    Lines ground_lines(30, std::string(30, '0'));
    ground_lines[0] = "7" + std::string(28, '0') + "9";
    ground_lines[29] = "3" + std::string(29, '0');
    Lines decor_lines(30, std::string(60, '0'));
    // 7 is padded to "07", 28 fills its cell, 27 zero cells take 54 characters and 9 ends the line
    // as "09", 60 in all.
    decor_lines[0] = "0728" + std::string(54, '0') + "09";
    EXPECT_EQ(read_file("map01.prf"), crlf_file(ground_lines));
    EXPECT_EQ(read_file("dec_map01.prf"), crlf_file(decor_lines));
}

TEST(MapFiles, FileNamesTakeTheMapNumberUnchanged) {
    // The number is text that is appended after the "0" of the name. It is neither padded nor
    // trimmed, so "12" gives map012.prf and the blank in " 7" stays.
    struct Case { std::string number, ground, decorations; };
    const Case cases[] = {
        {"1", "map01.prf", "dec_map01.prf"},   {"12", "map012.prf", "dec_map012.prf"},
        {"01", "map001.prf", "dec_map001.prf"}, {"", "map0.prf", "dec_map0.prf"},
        {" 7", "map0 7.prf", "dec_map0 7.prf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ground_map_file_name(c.number), c.ground);
        EXPECT_EQ(decor_map_file_name(c.number), c.decorations);
        EXPECT_EQ(map_file_name("mobs_map_file0", c.number), "mobs_map_file0" + c.number + ".prf");
    }
    EXPECT_THROW(map_file_name("mobs_map_file0", "a/b"), runtime::ERefused);
}

TEST(MapFiles, MapNumberLeadingOutOfTheFolderIsRefusedBeforeAnyFileIsOpened) {
    test_support::WorkingFolder folder;
    // The explicit length of 2 keeps the zero byte in the last number; built from the literal
    // alone, the string would end at "1".
    for (const std::string& number : {std::string("../1"), std::string("1\\2"), std::string("1\0", 2)}) {
        SCOPED_TRACE(number);
        for (Layer layer : {Layer::Ground, Layer::Decorations}) {
            TMapGrid grid = filled(kEarlier);
            try {
                read_map(layer, number, grid);
                ADD_FAILURE() << "read";
            } catch (const runtime::ERefused& e) {
                EXPECT_NE(std::string(e.what()).find("Номер карты не может содержать"), std::string::npos);
            }
            EXPECT_THROW(write_map(layer, number, TMapGrid()), runtime::ERefused);
            // The name is checked before reading starts, so the grid is untouched.
            EXPECT_EQ(grid, filled(kEarlier));
        }
    }
    // The refused writes have created nothing in the folder either.
    EXPECT_EQ(test_support::list_folder(), "");
}

// Codes that a file has no room for are refused whole, before anything is
// written; the highest codes that fit are written.
TEST(MapFiles, CodesTheFileCannotHoldAreRefused) {
    struct Case { Layer layer; std::int32_t code; bool refused; };
    const Case cases[] = {
        {Layer::Ground, 9, false},       {Layer::Ground, 10, true},       {Layer::Ground, -1, true},
        {Layer::Decorations, 99, false}, {Layer::Decorations, 100, true}, {Layer::Decorations, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(layer_name(c.layer)) + " code " + std::to_string(c.code));
        test_support::WorkingFolder folder;
        write_file(file_name(c.layer, "1"), "earlier");
        TMapGrid grid;
        // One bad cell in the middle of an otherwise valid grid is enough to refuse the whole
        // write.
        grid.at(17, 23) = c.code;
        if (!c.refused) {
            write_map(c.layer, "1", grid);
            // An accepted code must also survive the way back, which shows that it fills its cell
            // without disturbing the neighbours.
            TMapGrid back;
            read_map(c.layer, "1", back);
            EXPECT_EQ(back, grid);
            continue;
        }
        try {
            write_map(c.layer, "1", grid);
            ADD_FAILURE() << "written";
        } catch (const runtime::ERefused& e) {
            // The message names the cell as [x][y], so that the user can find it.
            EXPECT_NE(std::string(e.what()).find("клетка [17][23] хранит"), std::string::npos) << e.what();
        }
        EXPECT_EQ(read_file(file_name(c.layer, "1")), "earlier");
        // The refusal leaves no temporary file behind.
        EXPECT_EQ(test_support::list_folder(), file_name(c.layer, "1"));
    }
}

TEST(MapFiles, FailedWriteLeavesTheEarlierFileWhole) {
    for (Layer layer : {Layer::Ground, Layer::Decorations}) {
        SCOPED_TRACE(layer_name(layer));
        test_support::WorkingFolder folder;
        const std::string earlier = crlf_file(pattern_lines(layer));
        write_file(file_name(layer, "3"), earlier);
        // Every write now reports a full disk, until the hook is cleared below.
        runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
        try {
            write_map(layer, "3", TMapGrid());
            ADD_FAILURE() << "written";
        } catch (const runtime::EInOutError& e) {
            // ENOSPC reaches the caller as number 112 in the message, not as the errno value
            // itself.
            EXPECT_STREQ(e.what(), "I/O error 112");
        }
        // Cleared before the checks, since the hook would otherwise stay in force for the next
        // layer and for other tests.
        runtime::set_write_fault_for_tests({});
        EXPECT_EQ(read_file(file_name(layer, "3")), earlier);
        EXPECT_EQ(test_support::list_folder(), file_name(layer, "3"));
    }
}

TEST(MapFiles, CellsOutsideTheGridAreNeverTouched) {
    TMapGrid grid;
    EXPECT_THROW(grid.at(0, 1), std::out_of_range);
    EXPECT_THROW(grid.at(1, 31), std::out_of_range);
    EXPECT_THROW(grid.at(-1, -1), std::out_of_range);
    // With the extreme values, arithmetic on the coordinates could overflow and land on a valid
    // index, so the range has to be tested on the coordinates themselves.
    EXPECT_THROW(grid.at(INT32_MIN, 1), std::out_of_range);
    EXPECT_THROW(grid.at(1, INT32_MIN), std::out_of_range);
    EXPECT_THROW(grid.at(INT32_MAX, INT32_MAX), std::out_of_range);
    // Answers the same range question without throwing and without needing a grid.
    EXPECT_FALSE(TMapGrid::contains(31, 1));
    EXPECT_TRUE(TMapGrid::contains(30, 30));
}

}  // namespace
