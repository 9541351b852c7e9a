/*
 * Turns found places into list entries and builds the answer to a query for one number.
 * list_references chooses the fields to search, loads the file kinds that those fields and the
 * titles need, filters the matches and reports unreadable files beside them. An entry copies the
 * number at the time of the call, so a place has to be listed before it is changed if the old
 * value is to be shown.
 */
#include "listed_references.h"

#include "record_titles.h"

namespace content_check::references {

using content::fields::FileKind;
using content::fields::Target;

TListedReference listed(const TContentFiles& files, const TFoundReference& found) {
    const TRecordPlace& place = found.place;
    return {place.file->name, place.file->map_number, place.line,          found.column(),
            place.record,     place.x,                place.y,             place_title(files, place),
            found.field->label, found.value(),        {}};
}

std::vector<TListedReference> listed(const TContentFiles& files, const std::vector<TFoundReference>& found) {
    std::vector<TListedReference> all;
    for (const TFoundReference& each : found) all.push_back(listed(files, each));
    return all;
}

std::vector<TListedField> listed(const std::vector<TClearedField>& cleared) {
    std::vector<TListedField> fields;
    for (const TClearedField& each : cleared) fields.push_back({each.field->position, each.field->label, each.from, each.to});
    return fields;
}

std::vector<TSearchField> search_for(Target target, FileKind layer) {
    // Only a tile sought on the ground layer has a search of its own; otherwise the layer makes no
    // difference here.
    if (target == Target::Tile && layer == FileKind::Ground) return {layer_cells(FileKind::Ground)};
    return fields_naming(target);
}

TReferenceList list_references(Target target, std::int32_t number, FileKind layer) {
    const std::vector<TSearchField> search = search_for(target, layer);
    std::set<FileKind> kinds = kinds_for(target);
    const std::set<FileKind> searched = kinds_searched(search);
    // A ground search may look in a kind that the target's own set lacks, so both sets are loaded.
    kinds.insert(searched.begin(), searched.end());
    TContentFiles files(kinds);
    TReferenceList list;
    list.target = target_title(files, target, number, layer);
    std::vector<TFoundReference> found =
        find_references(files, search, [&](std::int32_t value) { return value == number; });
    // The value that names nothing (a loot pair's item 0) is no reference.
    std::erase_if(found, [](const TFoundReference& each) {
        // A match without a reference description, or without a none value, stays: for it the
        // number alone decides.
        return each.reference && each.reference->none && each.value() == *each.reference->none;
    });
    list.references = listed(files, found);
    for (const TContentFile* file : unreadable_files(files, search))
        list.unread.insert(list.unread.end(), file->findings.begin(), file->findings.end());
    return list;
}

}  // namespace content_check::references
