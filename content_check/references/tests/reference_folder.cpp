/*
 * Builds a small content folder whose tables refer to each other in known ways, reads those
 * references back by record name, and runs the content_check program through the shell. The tables
 * are written under bare file names, so a working folder must be in place first. A test writes the
 * folder, edits it through the library or the program, then compares references, output or bytes.
 * The places and counts the tests expect follow from the numbers written here, so changing a field
 * changes those expectations.
 */
#include "reference_folder.h"

#include "content_check/references/content_files.h"
#include "content_check/references/record_places.h"
#include "content_check/references/record_titles.h"
#include "content_check/tests/content_folders.h"
#include "runtime/code_page.h"
#include "test_support/working_folder.h"

#include <array>
#include <cstdio>
#include <memory>
#include <sys/wait.h>

namespace content_check::references::testing {

namespace {

using content::fields::FileKind;
using content::fields::Target;

std::string ansi(const std::string& utf8) { return runtime::utf8_to_ansi(utf8); }

// Fields in one record line of each table; record_line fills up to this width.
constexpr int kItemWidth = 24, kLootWidth = 41, kMonsterWidth = 25, kQuestWidth = 30;

}  // namespace

// Fields count from 1, those not listed are 0, and each value is followed by a comma, the last one
// too: width 3 with {2, 7} gives "0,7,0,". If a field is listed twice the later pair wins; a field
// beyond the width is ignored.
std::string record_line(int width, const std::vector<std::pair<int, int>>& values) {
    std::string line;
    for (int field = 1; field <= width; ++field) {
        int value = 0;
        for (const auto& [at, set] : values)
            if (at == field) value = set;
        line += std::to_string(value) + ",";
    }
    return line;
}

namespace {

// The fixed fields are appended after the abilities, so they win over a pair for the same field.
// Item(2, {{8, 4}, {9, 3}}) begins "1,2,1,1,0,1,0,4,3,".
std::string item(int icon, std::vector<std::pair<int, int>> abilities) {
    abilities.insert(abilities.end(), {{1, 1}, {2, icon}, {3, 1}, {4, 1}, {6, 1}});
    return record_line(kItemWidth, abilities);
}

}  // namespace

void write_reference_folder() {
    using content_check::testing::write_lines;
    // Item 2: "ID лута" 3; item 4: "Сила" 3 (no loot), then "ID лута" 1.
    write_lines("items_file.prf", {"5", item(1, {}), item(2, {{8, 4}, {9, 3}}), item(3, {}),
                                   item(4, {{8, 5}, {9, 3}, {11, 4}, {12, 1}}), item(5, {})});
    write_lines("items_name_file.prf", {ansi("Меч"), ansi("Щит"), ansi("Лук"), ansi("Посох"), ansi("Кольцо")});
    // There are twice as many names as loots, and loots 1 to 4 use names 2, 4, 6 and 7, so a
    // loot's number never equals its name's number and a mix-up of the two shows.
    std::vector<std::string> loot_names;
    for (int k = 1; k <= 8; ++k) loot_names.push_back(ansi("Добыча " + std::to_string(k)));
    write_lines("loot_name_file.prf", loot_names);
    // Field 1 is the loot's name, and items stand in the even fields after it; loot 3 fills the
    // last pair, 40 and 41, to cover the end of the line.
    write_lines("loot_file.prf", {"4", record_line(kLootWidth, {{1, 2}, {2, 1}, {3, 10}, {4, 2}, {5, 20}}),
                                  record_line(kLootWidth, {{1, 4}, {2, 3}, {3, 5}}),
                                  record_line(kLootWidth, {{1, 6}, {2, 5}, {3, 50}, {40, 1}, {41, 3}}),
                                  record_line(kLootWidth, {{1, 7}, {2, 4}, {3, 1}, {4, 2}, {5, 1}, {6, 5}, {7, 1}})});
    // Field 7 is the loot a monster names: monster 1 names loot 1, and so on to 4.
    write_lines("mobs_file.prf", {"4", record_line(kMonsterWidth, {{1, 1}, {2, 1}, {3, 1}, {7, 1}}),
                                  record_line(kMonsterWidth, {{1, 1}, {2, 2}, {3, 2}, {7, 2}}),
                                  record_line(kMonsterWidth, {{1, 1}, {2, 3}, {3, 3}, {7, 3}}),
                                  record_line(kMonsterWidth, {{1, 1}, {2, 4}, {3, 4}, {7, 4}})});
    write_lines("mobs_name_file.prf", {ansi("Волк"), ansi("Гоблин"), ansi("Скелет"), ansi("Дракон")});
    // Conditions: kind 1 kills a monster, 2 finds an item; actions: 1 opens
    // a quest, 2 gives an item, 5 moves to a location.
    write_lines("quest_attr.prf",
                {"5",
                 record_line(kQuestWidth, {{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 1},
                                           {16, 1}, {17, 2}, {19, 2}, {20, 5}, {21, 1}, {22, 5}, {23, 1}}),
                 record_line(kQuestWidth, {{1, 1}, {2, 4}, {3, 1}, {16, 1}, {17, 3}, {19, 2}, {20, 1}, {21, 1}}),
                 record_line(kQuestWidth, {{1, 2}, {2, 2}, {3, 1}, {16, 1}, {17, 1}}),
                 record_line(kQuestWidth, {{1, 1}, {2, 1}, {3, 2}, {16, 1}, {17, 4}}),
                 record_line(kQuestWidth, {{1, 2}, {2, 4}, {3, 1}, {16, 2}, {17, 3}, {18, 1}})});
    write_lines("quest_name.prf", {ansi("Волчья тропа"), ansi("Гоблинский лес"), ansi("Старый лук"),
                                   ansi("Кости"), ""});
    write_lines("quest_tip.prf", {ansi("Убейте волков."), ansi("Лес за рекой."), ansi("Найдите лук."),
                                  ansi("Снова и снова."), ""});
    // The maps and the tile sheet are copied from the samples, so expected cell counts depend on
    // those files.
    for (const char* file : {"map01.prf", "dec_map01.prf", "mobs_map_file01.prf", "decor_block.bmp"})
        test_support::write_file(file, test_support::read_file(std::string(SAMPLE_DIR) + "/" + file));
}

// Two folders give equal results when each reference still joins the same named records, whatever
// their numbers. A multiset keeps repeated references, so losing one of two alike is noticed.
// Records skip_from to skip_to of skip_table are left out as referrers, which lets a caller ignore
// records it has just inserted.
std::multiset<std::string> references_by_name(const std::string& skip_table, int skip_from, int skip_to) {
    std::set<FileKind> kinds;
    for (const content::fields::TFileKind& kind : content::fields::file_kinds())
        if (kind.shape != content::fields::Shape::Bitmap) kinds.insert(kind.kind);
    TContentFiles files(kinds);
    std::multiset<std::string> found;
    for (const Target target : {Target::Item, Target::Loot, Target::LootName, Target::Monster, Target::Quest,
                                Target::Map, Target::Tile}) {
        for (const TFoundReference& each : find_references(files, fields_naming(target), [](std::int32_t) { return true; })) {
            const TRecordPlace& place = each.place;
            if (place.file->name == skip_table && place.record >= skip_from && place.record <= skip_to) continue;
            // A field holding its "none" value names no record; the optional is tested before it
            // is read.
            if (each.reference->none && each.value() == *each.reference->none) continue;
            const std::string from = place.record == 0 ? "cell " + std::to_string(place.x) + "," + std::to_string(place.y)
                                                      : record_name(files, *place.file, place.record, place.values);
            const std::string to = target_title(files, target, each.value()).en;
            // A record's number changes with an insert: its name, after the number, is what it is.
            const std::size_t name = to.find('"');
            // For example, item 2 "Щит" and item 5 "Щит" both become "Щит" in quotes. A tile keeps
            // its code, and a record without a name keeps its number, so that entry would change
            // if the record moved.
            found.insert(from + " | " + each.field->label.en + " | " +
                         (name == std::string::npos || target == Target::Tile ? to : to.substr(name)));
        }
    }
    return found;
}

// A trailing 2>&1 adds the error text to the output; without it that text is dropped. The check
// looks only at the end of the arguments.
ProgramRun run_program(const std::string& arguments) {
    const std::string command = std::string(CONTENT_CHECK_PROGRAM) + " " + arguments +
                                (arguments.ends_with("2>&1") ? "" : " 2>/dev/null");
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), got);
    // The pipe is released before closing, so the deleter does not close it again, and pclose is
    // called here because its result holds the exit status.
    const int status = ::pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A final newline adds no empty last line, so back() is the last printed line; empty lines in
// between are kept, and "a\n\nb\n" gives three.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace content_check::references::testing
