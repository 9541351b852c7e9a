#pragma once
// The files of a content folder as the programs hold them after a load, for
// the commands that find, renumber and clear references: a record table or
// a spawn list as its rows of values, a map layer as its grid, a name list
// as the lines a program keeps of it.
//
// Each file is read by the programs' own reader, which decides whether it
// reads whole; the checker's reader of its shape (record_files.h,
// map_layers.h) tells what a rewrite in the programs' form would not keep
// of it: a line skipped by its "!", text after the last comma, a value read
// but never written, a name beyond the lines a program keeps ...

#include "content/fields.h"
#include "content/map_grid.h"
#include "content_check/report.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace content_check::references {

// What an edit did to a file, for the line that tells it.
struct TEditCounts {
    int inserted = 0;     // records, or lines of a name list, inserted ...
    int inserted_at = 0;  // ... from this number on
    int deleted = 0;      // the number of the record or line deleted; 0: none
    int references_moved = 0;
    int references_cleared = 0;
    int cells_changed = 0;

    bool any() const noexcept {
        return inserted || deleted || references_moved || references_cleared || cells_changed;
    }
};

struct TContentFile {
    const content::fields::TFileKind* kind = nullptr;
    std::string name;        // in the working folder, 8-bit
    std::string map_number;  // a map's file: the number its name holds
    // Whether the program reads it whole; when not, the findings say why.
    bool readable = false;
    // What the checker's reader finds in it: each is something that a
    // rewrite in the programs' form would not keep, or why it cannot be read.
    std::vector<TDiagnostic> findings;

    std::vector<std::vector<std::int32_t>> rows;  // a table or spawn list: record r at [r - 1], `width` values
    content::TMapGrid grid;                       // a map layer
    std::vector<std::string> lines;               // a name list: the lines a program keeps, 8-bit

    TEditCounts counts;

    // The bytes the program would write for what the file holds now. A map
    // cell whose code its file cannot hold raises ERefused.
    std::string program_form() const;
};

class TContentFiles {
public:
    // Reads the working folder's files of these kinds: a table or name list
    // by its name; a map's file for every map number that the names of the
    // folder's files hold, or for `only_map` alone. The table by whose count
    // a name list is written is read with it.
    explicit TContentFiles(const std::set<content::fields::FileKind>& kinds,
                           const std::optional<std::string>& only_map = std::nullopt);

    std::vector<TContentFile>& all() noexcept { return files_; }
    const std::vector<TContentFile>& all() const noexcept { return files_; }

    // The folder's file of that kind (and map number); nullptr when there is none.
    TContentFile* find(content::fields::FileKind kind, const std::string& map_number = {});
    const TContentFile* find(content::fields::FileKind kind, const std::string& map_number = {}) const;

private:
    std::vector<TContentFile> files_;  // in the catalogue's order of kinds, a map kind's by map number
};

// How many lines of a name list a program keeps: as many as its table has
// records, a fixed number, or, of a file that no program writes, its own
// lines up to those a program reads. An unknown count keeps every line.
int kept_lines(const content::fields::TFileKind& names, std::optional<int> table_count, int lines_in_file);

}  // namespace content_check::references
