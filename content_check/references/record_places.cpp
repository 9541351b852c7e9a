/*
 * Finds the places in loaded files whose number names a target or matches a map code. A search is
 * first built as a list of fields, from the catalogue for a target or from a layer's first field
 * for a cell; find_references then walks the readable files and collects the hits. Each hit views
 * the file's own values, so writing through it changes the file in memory, and it must not be used
 * once the files are gone or their rows have shifted.
 */
#include "record_places.h"

#include <algorithm>

namespace content_check::references {

using content::fields::FileKind;
using content::fields::Shape;
using content::fields::Target;

std::vector<TSearchField> fields_naming(Target target) {
    std::vector<TSearchField> search;
    for (const content::fields::TReferringField& referring : content::fields::fields_referring_to(target)) {
        // One field can refer to the target under several kind conditions. They gather in one
        // entry, so a value is reported once, not once per condition.
        const auto same = std::find_if(search.begin(), search.end(), [&](const TSearchField& each) {
            return each.kind == referring.kind && each.field == referring.field;
        });
        if (same != search.end()) same->references.push_back(referring.reference);
        else search.push_back({referring.kind, referring.field, {referring.reference}});
    }
    return search;
}

// The empty reference list marks a code search: names_target then accepts the cell as it is, and
// holding_reference gives nullptr.
TSearchField layer_cells(FileKind layer) {
    return {layer, &content::fields::file_kind(layer).fields.front(), {}};
}

std::set<FileKind> kinds_searched(const std::vector<TSearchField>& search) {
    std::set<FileKind> kinds;
    for (const TSearchField& each : search) kinds.insert(each.kind);
    return kinds;
}

namespace {

// Visits every record of a table or spawn list, or every cell of a layer.
void for_each_record(TContentFile& file, const std::function<void(const TRecordPlace&)>& visit) {
    if (file.kind->shape == Shape::MapGrid) {
        // Lines outside, columns inside, so hits come in line order. A cell is a span of one value
        // over the grid itself, with record 0 to tell it from a table row.
        for (int y = 1; y <= content::TMapGrid::kSide; ++y)
            for (int x = 1; x <= content::TMapGrid::kSide; ++x)
                visit({&file, y, 0, x, y, std::span<std::int32_t>(&file.grid.at(x, y), 1)});
        return;
    }
    for (std::size_t r = 0; r < file.rows.size(); ++r) {
        const int record = static_cast<int>(r) + 1;
        visit({&file, record + 1, record, 0, 0, file.rows[r]});
    }
}

// Whether the field names the target in the record: a code search always,
// a reference where its kind condition holds.
bool names_target(const TSearchField& search, std::span<const std::int32_t> record) {
    if (search.references.empty()) return true;
    return std::any_of(search.references.begin(), search.references.end(),
                       [&](const content::fields::TReference* reference) { return reference->holds_for(record); });
}

const content::fields::TReference* holding_reference(const TSearchField& search, std::span<const std::int32_t> record) {
    for (const content::fields::TReference* reference : search.references)
        if (reference->holds_for(record)) return reference;
    return nullptr;
}

}  // namespace

std::vector<TFoundReference> find_references(TContentFiles& files, const std::vector<TSearchField>& search,
                                             const std::function<bool(std::int32_t)>& matches) {
    std::vector<TFoundReference> found;
    for (TContentFile& file : files.all()) {
        if (!file.readable) continue;
        std::vector<const TSearchField*> fields;
        for (const TSearchField& each : search)
            if (each.kind == file.kind->kind) fields.push_back(&each);
        if (fields.empty()) continue;
        std::sort(fields.begin(), fields.end(),
                  [](const TSearchField* a, const TSearchField* b) { return a->field->position < b->field->position; });
        for_each_record(file, [&](const TRecordPlace& place) {
            for (const TSearchField* each : fields) {
                const auto position = static_cast<std::size_t>(each->field->position);
                // Positions count from 1, so a record of 3 values has no position 4; the length is
                // tested before the value is read.
                if (position > place.values.size() || !names_target(*each, place.values)) continue;
                if (!matches(place.values[position - 1])) continue;
                found.push_back({place, each->field, holding_reference(*each, place.values)});
            }
        });
    }
    return found;
}

// find_references passes over these files in silence, so a caller that needs a complete answer
// must ask here too.
std::vector<const TContentFile*> unreadable_files(const TContentFiles& files, const std::vector<TSearchField>& search) {
    const std::set<FileKind> kinds = kinds_searched(search);
    std::vector<const TContentFile*> unreadable;
    for (const TContentFile& file : files.all())
        if (kinds.count(file.kind->kind) && !file.readable) unreadable.push_back(&file);
    return unreadable;
}

}  // namespace content_check::references
