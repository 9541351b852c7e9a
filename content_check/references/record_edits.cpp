/*
 * Applies inserts, deletes, moved numbers and cleared references to files held in memory.
 * target_records pairs a table with the name lists that run line by line beside it, or takes a
 * name list alone as the records; inserting and deleting then shift them together, so that line N
 * goes on naming record N. Each operation also sets counts in the files it alters, by which
 * changes_of knows what to rewrite.
 */
#include "record_edits.h"

#include <algorithm>

namespace content_check::references {

using content::fields::FileKind;
using content::fields::Target;
using content::fields::TFileKind;
using content::fields::file_kind;

namespace {

// The name lists whose line N names record N of the table.
std::vector<FileKind> line_kinds(FileKind table) {
    std::vector<FileKind> kinds;
    const TFileKind& records = file_kind(table);
    // Names looked up by a field of the record do not depend on its row number, so no list has to
    // shift with the table.
    if (!records.names || records.names->by_field != 0) return kinds;
    for (const TFileKind& kind : content::fields::file_kinds())
        if (kind.shape == content::fields::Shape::NameList && kind.names_of == table) kinds.push_back(kind.kind);
    return kinds;
}

std::vector<std::int32_t> new_record(const TFileKind& kind) {
    // Positions start at 1, and a position that no field describes keeps the 0 it gets here.
    std::vector<std::int32_t> values(static_cast<std::size_t>(kind.width));
    for (const content::fields::TField& field : kind.fields)
        if (field.position >= 1 && field.position <= kind.width)
            values[static_cast<std::size_t>(field.position - 1)] = field.new_value;
    return values;
}

// Called after the table's rows have changed, so that the limit is worked out from the new record
// count.
int kept_now(const TTargetRecords& records, const TContentFile& lines) {
    return kept_lines(*lines.kind, records.table ? std::optional<int>(records.count()) : std::nullopt,
                      static_cast<int>(lines.lines.size()));
}

}  // namespace

std::set<FileKind> kinds_for(Target target) {
    std::set<FileKind> kinds = kinds_searched(fields_naming(target));
    if (const auto table = content::fields::table_of(target)) {
        kinds.insert(*table);
        for (const FileKind lines : line_kinds(*table)) kinds.insert(lines);
    }
    if (target == Target::LootName) kinds.insert(FileKind::LootNames);
    // The loop runs over a copy, so name files added here are not followed on to name files of
    // their own.
    for (const FileKind kind : std::set<FileKind>(kinds))
        if (const auto& names = file_kind(kind).names; names && names->file) kinds.insert(*names->file);
    return kinds;
}

int TTargetRecords::count() const {
    if (table) return static_cast<int>(table->rows.size());
    return line_files.empty() ? 0 : static_cast<int>(line_files.front()->lines.size());
}

std::vector<TContentFile*> TTargetRecords::files() const {
    std::vector<TContentFile*> all;
    if (table) all.push_back(table);
    all.insert(all.end(), line_files.begin(), line_files.end());
    return all;
}

std::optional<TTargetRecords> target_records(TContentFiles& files, Target target) {
    if (const auto table = content::fields::table_of(target)) {
        TContentFile* file = files.find(*table);
        if (!file) return std::nullopt;
        TTargetRecords records{&file_kind(*table), file, {}, file_kind(*table).capacity};
        for (const FileKind lines : line_kinds(*table))
            if (TContentFile* names = files.find(lines)) records.line_files.push_back(names);
        return records;
    }
    if (target != Target::LootName) return std::nullopt;
    TContentFile* names = files.find(FileKind::LootNames);
    if (!names) return std::nullopt;
    // Without a table the name list itself holds the records, and its limit is the number of lines
    // read instead of a table's capacity.
    return TTargetRecords{names->kind, nullptr, {names}, names->kind->lines_read};
}

std::vector<TFoundReference> move_references(const std::vector<TFoundReference>& found, int delta,
                                             std::int32_t highest) {
    // Checked in full before any number moves, so the result is all or nothing. With highest 100
    // and delta 2, values 98 and 99 would give 100 and 101: the 99 is returned and neither
    // changes. The wider type keeps the sum from overflowing.
    std::vector<TFoundReference> beyond;
    for (const TFoundReference& each : found)
        if (static_cast<long long>(each.value()) + delta > highest) beyond.push_back(each);
    if (!beyond.empty()) return beyond;
    for (const TFoundReference& each : found) {
        each.value() += delta;
        ++each.place.file->counts.references_moved;
    }
    return beyond;
}

std::vector<TDiagnostic> insert_records(TTargetRecords& records, int at, int count) {
    if (records.table) {
        auto& rows = records.table->rows;
        rows.insert(rows.begin() + (at - 1), static_cast<std::size_t>(count), new_record(*records.kind));
        records.table->counts.inserted = count;
        records.table->counts.inserted_at = at;
    }
    std::vector<TDiagnostic> lost;
    for (TContentFile* file : records.line_files) {
        auto& lines = file->lines;
        if (static_cast<std::size_t>(at - 1) > lines.size()) continue;
        lines.insert(lines.begin() + (at - 1), static_cast<std::size_t>(count), std::string());
        const int kept = kept_now(records, *file);
        for (int k = kept + 1; k <= static_cast<int>(lines.size()); ++k) {
            const std::string& text = lines[static_cast<std::size_t>(k - 1)];
            if (text.empty()) continue;
            lost.push_back({file->name, k - count, 0, Severity::Error,
                            {quoted(text) + " сдвинулся бы на строку " + num(k) + ", а программы держат в " +
                                 visible_text(file->name) + " строк " + num(kept) + ": он пропал бы",
                             quoted(text) + " would move to line " + num(k) + ", and the programs keep " + num(kept) +
                                 " lines of " + visible_text(file->name) + ": it would be lost"}});
        }
        if (static_cast<int>(lines.size()) > kept) lines.resize(static_cast<std::size_t>(kept));
        file->counts.inserted = count;
        file->counts.inserted_at = at;
    }
    return lost;
}

// With a table, n must name an existing row; a name list too short to reach line n is left as it
// is.
void delete_record(TTargetRecords& records, int n) {
    if (records.table) {
        auto& rows = records.table->rows;
        rows.erase(rows.begin() + (n - 1));
        records.table->counts.deleted = n;
    }
    for (TContentFile* file : records.line_files) {
        auto& lines = file->lines;
        if (static_cast<std::size_t>(n) > lines.size()) continue;
        lines.erase(lines.begin() + (n - 1));
        // A file of a fixed number of lines keeps them: the last is empty now.
        const int kept = kept_now(records, *file);
        if (static_cast<int>(lines.size()) < kept) lines.resize(static_cast<std::size_t>(kept));
        file->counts.deleted = n;
    }
}

std::optional<std::vector<TClearedField>> clear_reference(const TFoundReference& found) {
    if (!found.reference) return std::nullopt;
    const content::fields::TReference& reference = *found.reference;
    const content::fields::TField& field = *found.field;
    const content::fields::TField* kind_field = nullptr;
    std::int32_t none = 0;
    // Three cases, in this order: a fixed value that names nothing; a condition on another field,
    // where both fields are set to 0; the field's own value for no choice. When none applies, the
    // function returns nullopt before anything is written.
    if (reference.none) {
        none = *reference.none;
    } else if (reference.when.field != 0) {
        kind_field = found.place.file->kind->field(reference.when.field);
        if (!kind_field) return std::nullopt;
    } else if (field.no_choice) {
        none = *field.no_choice;
    } else {
        return std::nullopt;
    }
    std::vector<TClearedField> cleared{{&field, found.value(), none}};
    found.value() = none;
    if (kind_field) {
        std::int32_t& kind = found.place.values[static_cast<std::size_t>(kind_field->position - 1)];
        cleared.push_back({kind_field, kind, 0});
        kind = 0;
    }
    ++found.place.file->counts.references_cleared;
    return cleared;
}

}  // namespace content_check::references
