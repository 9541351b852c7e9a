#pragma once
// Inserting and deleting records, and what follows for the numbers that
// name them: the records of a target (a table's rows with the lines of the
// name lists that name them one by one, or the lines of the loot names
// file), references moved past an insert or a delete, and a reference
// cleared to the value that names nothing.

#include "content_files.h"
#include "record_places.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace content_check::references {

// The file kinds a command about the target reads: those whose fields may
// name it, its own records with the name lists of their lines, and the
// name lists that name the records holding references.
std::set<content::fields::FileKind> kinds_for(content::fields::Target target);

struct TTargetRecords {
    const content::fields::TFileKind* kind = nullptr;  // the table, or the loot names file
    TContentFile* table = nullptr;                      // nullptr for the loot names, which are lines
    std::vector<TContentFile*> line_files;              // line N of each belongs to record N
    int capacity = 0;                                   // the most records the programs hold

    int count() const;
    // The files an insert or a delete rewrites.
    std::vector<TContentFile*> files() const;
};

// The records of an item, loot, monster or quest table, or the loot names;
// nothing for a map or a tile, and when the folder holds no such file.
std::optional<TTargetRecords> target_records(TContentFiles& files, content::fields::Target target);

// Moves each number found by delta. When a number would pass `highest`, no
// number is moved, and those found so are given back.
std::vector<TFoundReference> move_references(const std::vector<TFoundReference>& found, int delta,
                                             std::int32_t highest);

// Inserts `count` records before record `at` (at most one past the last),
// each with the values that "+" gives a new record, and an empty line in
// each name list. Gives the texts of name lists that the insert would push
// past the lines the programs keep, and that would be lost.
std::vector<TDiagnostic> insert_records(TTargetRecords& records, int at, int count);

// Deletes record n (from 1 to the count) and its lines.
void delete_record(TTargetRecords& records, int n);

// A field that clearing a reference set.
struct TClearedField {
    const content::fields::TField* field = nullptr;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

// Sets the reference to the value that names nothing: its own "none", or,
// for a reference that holds by a kind, that kind field and itself to 0,
// or else what a save writes with no entry chosen. Gives the fields set,
// the reference's own first; nothing, changing nothing, when there is no
// such value.
std::optional<std::vector<TClearedField>> clear_reference(const TFoundReference& found);

}  // namespace content_check::references
