#pragma once
// A reference as the commands list it, and the list that "refs" gives: every
// place of the folder that names one record, tile or map.

#include "content_files.h"
#include "record_edits.h"
#include "record_places.h"

#include <cstdint>
#include <string>
#include <vector>

namespace content_check::references {

// A field that a clear set, as listed.
struct TListedField {
    int position = 0;
    content::fields::TLabel label;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

struct TListedReference {
    std::string file;        // 8-bit, as in the folder
    std::string map_number;  // a map cell's
    int line = 0;
    int column = 0;  // the field, or the cell's x
    int record = 0;  // 0: a map cell
    int x = 0, y = 0;
    TText title;                    // the record or the cell
    content::fields::TLabel label;  // the field's
    std::int32_t value = 0;
    std::vector<TListedField> cleared;  // the reference's own field first
};

TListedReference listed(const TContentFiles& files, const TFoundReference& found);
std::vector<TListedReference> listed(const TContentFiles& files, const std::vector<TFoundReference>& found);

// The fields a clear set, as listed.
std::vector<TListedField> listed(const std::vector<TClearedField>& cleared);

struct TReferenceList {
    TText target;  // what the number names: "предмет 4 "Щит""
    std::vector<TListedReference> references;
    // The findings of files that could hold references and cannot be read
    // whole: they are not searched.
    std::vector<TDiagnostic> unread;
};

// Every place of the working folder that names the number: a record of the
// target, or a tile's code in a map layer.
TReferenceList list_references(content::fields::Target target, std::int32_t number,
                               content::fields::FileKind layer = content::fields::FileKind::Decorations);

// The fields a search for the target looks in: the catalogue's references,
// or a ground code's cells.
std::vector<TSearchField> search_for(content::fields::Target target, content::fields::FileKind layer);

}  // namespace content_check::references
