/*
 * Fills the working folder that the tests run the checker on, either with a copy of the sample
 * folder or with generated tables and maps. Edits share one path: set_field narrows edit_line to
 * one field, and edit_line takes the lines from file_lines, changes one and has write_lines put
 * the whole file back. Nothing is kept between calls, since the files themselves are the state.
 * Names are relative, so the folder must be current at the time of the call.
 */
#include "content_folders.h"

#include "runtime/code_page.h"
#include "test_support/working_folder.h"

#include <cstdint>
#include <filesystem>

namespace content_check::testing {

void copy_sample_folder() {
    // Only the last part of each path is kept, so the copies land directly in the working folder.
    // The iterator does not descend into subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(SAMPLE_DIR))
        test_support::write_file(entry.path().filename().string(), test_support::read_file(entry.path().string()));
}

std::vector<std::string> file_lines(const std::string& file) {
    std::vector<std::string> lines;
    const std::string bytes = test_support::read_file(file);
    std::size_t start = 0;
    // A line feed at the very end adds no empty last line, because start then equals the size:
    // "a\r\nb\r\n" gives "a" and "b". An empty file gives no lines.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without a line feed runs to the end of the file.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void write_lines(const std::string& file, const std::vector<std::string>& lines) {
    std::string bytes;
    // An edit through edit_line thus turns LF endings into CR LF throughout the file, not just on
    // the edited line.
    for (const std::string& line : lines) bytes += line + "\r\n";
    test_support::write_file(file, bytes);
}

void edit_line(const std::string& file, int n, const std::function<void(std::string&)>& edit) {
    std::vector<std::string> lines = file_lines(file);
    if (lines.size() < static_cast<std::size_t>(n)) lines.resize(static_cast<std::size_t>(n));
    edit(lines[static_cast<std::size_t>(n - 1)]);
    write_lines(file, lines);
}

void set_field(const std::string& file, int n, int k, const std::string& text) {
    edit_line(file, n, [&](std::string& line) {
        std::size_t start = 0;
        // Each pass steps past one comma: in "100,20,7," field 3 is reached by start going 0, 4,
        // 7. The record must have at least k fields, as a find that fails gives npos, and npos + 1
        // is 0.
        for (int field = 1; field < k; ++field) start = line.find(',', start) + 1;
        // The comma after the field stays. Without one the count passes the end, and replace cuts
        // it to the rest of the line.
        line.replace(start, line.find(',', start) - start, text);
    });
}

std::string bitmap_header(int width, int height) {
    std::string header(54, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value) {
        // Low byte first: 450 is stored as C2 01 00 00. A negative height keeps its bits through
        // the cast to unsigned.
        for (std::size_t i = 0; i < 4; ++i) header[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header[0] = 'B';
    header[1] = 'M';
    // File size and pixel offset are both 54, as nothing follows the header. The 40 selects the
    // header form with 32-bit width and height at 18 and 22, where read_sheet_size looks for them.
    put(2, 54);
    put(10, 54);
    put(14, 40);
    put(18, static_cast<std::uint32_t>(width));
    put(22, static_cast<std::uint32_t>(height));
    return header;
}

namespace {

// The literals here are UTF-8, while the files hold text in the ANSI code page.
std::string ansi(const char* utf8) { return runtime::utf8_to_ansi(utf8); }

}  // namespace

// A folder of every file at its limits: full tables whose records name
// every record they can, 50 spawns from edge to edge, and a map of all
// 900 cells for every ground code and every decoration code.
void write_folder_at_limits(int maps) {
    std::vector<std::string> items, item_names, loots, loot_names, monsters, monster_names, quests;
    items.push_back("100");
    loots.push_back("100");
    monsters.push_back("100");
    quests.push_back("100");
    for (int r = 1; r <= 100; ++r) {
        const std::string n = std::to_string(r);
        // With field 1 set here a record has 24 fields. For r = 7, fields 3 and 6 are 7 % 6 + 1 =
        // 2 and the others 0.
        std::string item = "1,";
        // Type and quality name an entry of their lists, the others run from
        // 0 to 6: ability 4, "ID лута", then names loot 4.
        for (int f = 2; f <= 24; ++f) item += std::to_string(f == 3 || f == 6 ? r % 6 + 1 : r % 7) + ",";
        items.push_back(item);
        item_names.push_back(ansi("Предмет ") + n);
        // Runs from 1 to 50 twice, to stay within the 50 loot names written below: table 51 takes
        // name 1 again.
        std::string loot = std::to_string((r - 1) % 50 + 1) + ",";
        // The remainder keeps item numbers within 0 to 100: table 100 names 0, then 1 to 19.
        for (int pair = 1; pair <= 20; ++pair) loot += std::to_string((r + pair) % 101) + ",5,";
        loots.push_back(loot);
        // Field 7 is the loot table, so monster r drops from table r.
        std::string monster = "1,2,3,4,5,6," + n + ",";
        for (int f = 8; f <= 25; ++f) monster += "1,";
        monsters.push_back(monster);
        monster_names.push_back(ansi("Монстр ") + n);
        // Kill monster r, find item r; open quest r, give item r.
        std::string quest = "1," + n + ",1,2," + n + ",1,3," + n + ",1,0,0,0,0,0,0,";
        quest += "1," + n + ",0,2," + n + ",1,3,0,100,0,0,0,0,0,0,";
        quests.push_back(quest);
    }
    for (int k = 1; k <= 50; ++k) loot_names.push_back(ansi("Лут ") + std::to_string(k));
    write_lines("items_file.prf", items);
    write_lines("items_name_file.prf", item_names);
    write_lines("loot_file.prf", loots);
    write_lines("loot_name_file.prf", loot_names);
    write_lines("mobs_file.prf", monsters);
    write_lines("mobs_name_file.prf", monster_names);
    write_lines("quest_attr.prf", quests);
    write_lines("quest_name.prf", {"1", "2", "3", "4", "5"});
    write_lines("quest_tip.prf", {std::string(250, 'a'), "", "", "", ""});
    test_support::write_file("decor_block.bmp", test_support::read_file(SAMPLE_DIR "/decor_block.bmp"));
    const int ground_codes[] = {0, 1, 2, 9};
    // The first coordinate goes up in steps of 18, which would end at 882, so spawn 50 is set to
    // 899 to reach the edge. Spawn 1 is at (0, 0), spawn 2 at (18, 897).
    std::vector<std::string> spawns{"50"};
    for (int k = 1; k <= 50; ++k)
        spawns.push_back(std::to_string(k == 50 ? 899 : (k - 1) * 18) + "," + std::to_string(k == 1 ? 0 : 899 - k) +
                         "," + std::to_string((k - 1) % 33) + "," + std::to_string(k % 6) + "," +
                         std::to_string(k % 2) + ",");
    for (int map = 1; map <= maps; ++map) {
        const std::string number = std::to_string(map);
        // Codes 0 to 28, one a map; map 30 starts again at 0.
        const int decoration = (map - 1) % 29;
        // A decoration takes two digits, so code 5 is "05" and a line of 30 cells has 60
        // characters.
        const std::string pair = (decoration < 10 ? "0" : "") + std::to_string(decoration);
        std::string decor_line, ground_line;
        for (int x = 1; x <= 30; ++x) {
            decor_line += pair;
            ground_line += std::to_string(ground_codes[decoration % 4]);
        }
        // The 0 before the number is part of the name, not padding: map 12 is written to
        // "dec_map012.prf".
        write_lines("dec_map0" + number + ".prf", std::vector<std::string>(30, decor_line));
        write_lines("map0" + number + ".prf", std::vector<std::string>(30, ground_line));
        write_lines("mobs_map_file0" + number + ".prf", spawns);
    }
}

}  // namespace content_check::testing
