#pragma once
// Where a number stands for a record, and the places that hold one: every
// field of the catalogue that refers to the target (content/fields.h), in
// every record of its files and in every cell of every map. A reference the
// catalogue gains is found here, and so moved and cleared, with no more code.

#include "content_files.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace content_check::references {

// A field that may hold a number to search for.
struct TSearchField {
    content::fields::FileKind kind;
    const content::fields::TField* field = nullptr;
    // The field's references to the target: the first whose kind condition
    // holds in a record makes its value a reference there. None: the value
    // is the code searched for itself (a map layer's cell).
    std::vector<const content::fields::TReference*> references;
};

// Every field of the catalogue that may name the target, once each, in the
// catalogue's order.
std::vector<TSearchField> fields_naming(content::fields::Target target);
// The cell of a map layer, for a search of the codes it holds.
TSearchField layer_cells(content::fields::FileKind layer);

// The file kinds a search looks in.
std::set<content::fields::FileKind> kinds_searched(const std::vector<TSearchField>& search);

// A record of a file, or a cell of a map layer, and where it stands.
struct TRecordPlace {
    TContentFile* file = nullptr;
    int line = 0;      // from 1
    int record = 0;    // a record's number; 0 for a cell
    int x = 0, y = 0;  // a cell's
    std::span<std::int32_t> values;  // the record's values; a cell's one code
};

// A field of a record, or a cell, that holds a number searched for.
struct TFoundReference {
    TRecordPlace place;
    const content::fields::TField* field = nullptr;
    const content::fields::TReference* reference = nullptr;  // nullptr: a cell holding the code

    // The field's position, or the cell's column: where the line holds it.
    int column() const noexcept { return place.record == 0 ? place.x : field->position; }
    std::int32_t& value() const { return place.values[static_cast<std::size_t>(field->position - 1)]; }
};

// The places of the searched fields whose number `matches`, file by file in
// the order of the files, then line by line and field by field. Only files
// the programs read whole are searched.
std::vector<TFoundReference> find_references(TContentFiles& files, const std::vector<TSearchField>& search,
                                             const std::function<bool(std::int32_t)>& matches);

// The files of the searched kinds that cannot be read whole.
std::vector<const TContentFile*> unreadable_files(const TContentFiles& files, const std::vector<TSearchField>& search);

}  // namespace content_check::references
