#pragma once
// What the tests of the reference commands share: a small content folder
// in which every kind of reference of the catalogue names a record, the
// references of a folder by the names of both ends, and the program run as
// a designer runs it.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace content_check::references::testing {

// A record line of `width` values, 0 but those given as {field, value}.
std::string record_line(int width, const std::vector<std::pair<int, int>>& values);

// Writes, into the working folder, a folder that checks without an error:
//   5 items, item 2 naming loot 3 and item 4 loot 1 by "ID лута";
//   8 loot names, the 4 loots named by names 2, 4, 6 and 7 (1, 3, 5 and 8
//   unused), each naming items;
//   4 monsters, each with its loot;
//   5 quests, 1 to 4 named, killing monsters, finding and giving items,
//   opening quests (quest 4 itself), quest 1 moving to location 1;
//   the sample's map 1 with its spawns and its tile sheet.
void write_reference_folder();

// Every reference of the working folder's files, as "what refers | field |
// what it names", each end by its name (a tile, a location by its number);
// references to nothing are left out, and so are those of records
// `skip_from` to `skip_to` of the table `skip_table` (records an insert made).
std::multiset<std::string> references_by_name(const std::string& skip_table = {}, int skip_from = 0, int skip_to = -1);

struct ProgramRun {
    int status = -1;
    std::string out;  // standard output; standard error too with "2>&1" in the arguments
};
// Runs the checker in the working folder with the arguments (a shell line).
ProgramRun run_program(const std::string& arguments);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace content_check::references::testing
