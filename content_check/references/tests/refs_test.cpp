// "refs" on a folder, one row per kind of reference in the field catalogue:
// the row puts number 3 into every field of its kind in one record (with the
// kind that makes it a reference, where one does), and refs of that target
// lists exactly those places, while refs of every other target lists none.
// The folder also holds 3 where no reference is (a chance, a plain ability's
// power, a quest id whose kind names nothing, a ground code). A reference
// the catalogue gains that no row covers fails the last test.

#include "content/fields.h"
#include "content_check/tests/content_folders.h"
#include "reference_folder.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using content::fields::FileKind;
using content::fields::Target;
using namespace content_check::references::testing;
using content_check::testing::set_field;
using content_check::testing::write_lines;

constexpr int kNumber = 3;  // what every row names
constexpr int kRecord = 2;  // the record that names it, line 3 of its file

struct RefsRow {
    const char* name;
    const char* kind_word;
    Target target;
    FileKind file_kind;
    std::vector<int> fields;                // of record 2 ...
    std::vector<std::pair<int, int>> cells;  // ... or the x, y of map 1's cells
    int kind_offset = 0;                     // where the kind field lies from the field, and the kind
    int kind = 0;
    const char* options = "";
};

void PrintTo(const RefsRow& row, std::ostream* out) { *out << row.name; }

std::vector<int> every(int first, int step, int count) {
    std::vector<int> fields;
    for (int k = 0; k < count; ++k) fields.push_back(first + k * step);
    return fields;
}

const std::vector<int> kConditionIds = every(2, 3, 5), kActionIds = every(17, 3, 5);

const RefsRow kRows[] = {
    {"a loot pair's item", "item", Target::Item, FileKind::Loots, every(2, 2, 20), {}},
    {"a loot's name", "loot-name", Target::LootName, FileKind::Loots, {1}, {}},
    {"an item's ability ID лута", "loot", Target::Loot, FileKind::Items, every(9, 3, 5), {}, -1, 4},
    {"a monster's loot table", "loot", Target::Loot, FileKind::Monsters, {7}, {}},
    {"a quest condition's monster", "monster", Target::Monster, FileKind::Quests, kConditionIds, {}, -1, 1},
    {"a quest condition's item", "item", Target::Item, FileKind::Quests, kConditionIds, {}, -1, 2},
    {"a quest action's quest", "quest", Target::Quest, FileKind::Quests, kActionIds, {}, -1, 1},
    {"a quest action's item", "item", Target::Item, FileKind::Quests, kActionIds, {}, -1, 2},
    {"a quest action's location", "map", Target::Map, FileKind::Quests, kActionIds, {}, -1, 5},
    {"a decoration's tile", "tile", Target::Tile, FileKind::Decorations, {}, {{3, 1}, {1, 17}, {30, 30}}},
    // Not a reference: the cells of a ground code, found the same way.
    {"a ground code's cells", "tile", Target::Tile, FileKind::Ground, {}, {{3, 1}}, 0, 0, " --layer ground"},
};

// A folder without a reference to any record 3, tile 3 or location 3, but
// with 3 in fields that name nothing.
void write_base_folder() {
    write_lines("items_file.prf", {"3", record_line(24, {{1, 1}, {3, 1}, {6, 1}, {8, 5}, {9, 3}, {10, 3}}),
                                   record_line(24, {{1, 1}, {3, 1}, {6, 1}}), record_line(24, {{1, 1}, {3, 1}, {6, 1}})});
    write_lines("items_name_file.prf", {"a", "b", "c"});
    write_lines("loot_file.prf", {"3", record_line(41, {{1, 1}, {2, 1}, {3, 3}}), record_line(41, {{1, 1}}),
                                  record_line(41, {{1, 2}})});
    write_lines("loot_name_file.prf", {"x", "y", "z"});
    write_lines("mobs_file.prf", {"3", record_line(25, {{3, 1}, {7, 1}, {8, 3}}), record_line(25, {{3, 1}, {7, 1}}),
                                  record_line(25, {{3, 1}, {7, 2}})});
    write_lines("mobs_name_file.prf", {"m", "n", "o"});
    // Kind 3 of a condition is a point on the map; of an action, experience.
    write_lines("quest_attr.prf", {"3", record_line(30, {{1, 3}, {2, 3}, {3, 3}, {16, 3}, {17, 3}, {18, 3}}),
                                   record_line(30, {}), record_line(30, {})});
    write_lines("quest_name.prf", {"q", "r", "s", "", ""});
    write_lines("quest_tip.prf", {"", "", "", "", ""});
    std::vector<std::string> ground(30, std::string(30, '1')), decorations(30, std::string(60, '0'));
    ground[0][2] = '3';
    write_lines("map01.prf", ground);
    write_lines("dec_map01.prf", decorations);
}

// The line and field a place of the row is listed at.
std::vector<std::string> places_of(const RefsRow& row) {
    const std::string file = content::fields::file_kind(row.file_kind).file_name_for("1");
    std::vector<std::string> places;
    for (const int field : row.fields) places.push_back(file + ":" + std::to_string(kRecord + 1) + ":" + std::to_string(field));
    for (const auto& [x, y] : row.cells) places.push_back(file + ":" + std::to_string(y) + ":" + std::to_string(x));
    return places;
}

void put_row(const RefsRow& row) {
    const std::string file = content::fields::file_kind(row.file_kind).file_name_for("1");
    const int width = content::fields::file_kind(row.file_kind).code_width;
    for (const int field : row.fields) {
        set_field(file, kRecord + 1, field, std::to_string(kNumber));
        if (row.kind_offset) set_field(file, kRecord + 1, field + row.kind_offset, std::to_string(row.kind));
    }
    for (const auto& [x, y] : row.cells)
        content_check::testing::edit_line(file, y, [&, x = x](std::string& line) {
            std::string code = std::to_string(kNumber);
            code.insert(0, static_cast<std::size_t>(width) - code.size(), '0');
            line.replace(static_cast<std::size_t>((x - 1) * width), static_cast<std::size_t>(width), code);
        });
}

// The places refs lists, its summary line left out.
std::vector<std::string> listed_places(const std::string& arguments) {
    const ProgramRun run = run_program(arguments + " --lang en");
    EXPECT_EQ(run.status, 0) << arguments;
    std::vector<std::string> places;
    for (const std::string& line : lines_of(run.out)) {
        if (line.starts_with("content_check: ")) continue;
        places.push_back(line.substr(0, line.find(": ")));
    }
    return places;
}

class RefsFinds : public ::testing::TestWithParam<RefsRow> {
protected:
    test_support::WorkingFolder folder;
};

TEST_P(RefsFinds, EveryReferenceOfItsKindAndNothingElse) {
    const RefsRow& row = GetParam();
    write_base_folder();
    put_row(row);
    const std::string number = " " + std::to_string(kNumber);
    EXPECT_EQ(listed_places("refs " + std::string(row.kind_word) + number + row.options), places_of(row));
    for (const char* other : {"item", "loot", "loot-name", "monster", "quest", "map", "tile"}) {
        if (other == std::string(row.kind_word) && !*row.options) continue;
        EXPECT_EQ(listed_places("refs " + std::string(other) + number), std::vector<std::string>{}) << other;
    }
}

// "a_loot_pair_s_item": the row's name as a test's.
std::string test_name(const ::testing::TestParamInfo<RefsRow>& row) {
    std::string name = row.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachKindOfReference, RefsFinds, ::testing::ValuesIn(kRows), test_name);

// Every reference of the catalogue, as a field of a file kind naming a
// target under a kind, is a place of some row.
TEST(RefsRows, CoverEveryReferenceOfTheCatalogue) {
    using Covered = std::tuple<FileKind, int, Target, int>;
    std::set<Covered> catalogue, rows;
    for (const Target target : {Target::Item, Target::Loot, Target::LootName, Target::Monster, Target::Quest,
                                Target::Map, Target::Tile})
        for (const auto& referring : content::fields::fields_referring_to(target))
            catalogue.insert({referring.kind, referring.field->position, target, referring.reference->when.value});
    for (const RefsRow& row : kRows) {
        if (*row.options) continue;
        for (const int field : row.fields) rows.insert({row.file_kind, field, row.target, row.kind});
        if (!row.cells.empty()) rows.insert({row.file_kind, 1, row.target, row.kind});
    }
    std::vector<Covered> uncovered;
    std::set_difference(catalogue.begin(), catalogue.end(), rows.begin(), rows.end(), std::back_inserter(uncovered));
    for (const auto& [kind, field, target, when] : uncovered)
        ADD_FAILURE() << content::fields::file_kind(kind).label.en << " field " << field << " naming a "
                      << content::fields::target_info(target).what.en << " (kind " << when << ") has no row";
    EXPECT_EQ(catalogue.size(), 53u) << "the catalogue's references, for the rows above";
}

}  // namespace
