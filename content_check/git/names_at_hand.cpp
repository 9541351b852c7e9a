/*
 * Loads the names found in one folder into memory and answers lookups from there. of_folder fills
 * two maps: the lines of the name files, and the leading values of tables whose names go by a
 * field. target_name finds the values of the record referred to and passes them to record_name,
 * which works out the line or list entry to show. A file that cannot be read or a number out of
 * range gives an empty name, not an error, so a merge goes on without it.
 */
#include "names_at_hand.h"

#include "content_check/report.h"
#include "runtime/int_text.h"
#include "runtime/merge_conflict.h"
#include "runtime/text_file.h"
#include "table_files/record_line.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace content_check::git {

namespace {

using content::fields::file_kind;
using content::fields::FileKind;
using content::fields::Target;
using content::fields::TFileKind;

std::optional<std::string> read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    // A file with two versions in it names nothing for sure.
    if (!runtime::merge_conflict_lines(bytes).empty()) return std::nullopt;
    return bytes;
}

std::vector<std::string> lines_of_text(std::string_view bytes) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        lines.push_back(runtime::line_text(bytes.substr(at, end - at)));
        at = end + 1;
    }
    return lines;
}

// The leading values of every record line, as far as they are integers.
std::vector<TRecord> leading_values(const std::vector<std::string>& lines, int values) {
    std::vector<TRecord> records;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        TRecord record;
        table_files::for_each_field_text(lines[k], [&](std::string_view text) {
            const auto value = runtime::try_str_to_int(text);
            // Stops at the first text that is no integer, or once enough values are held. The
            // record may thus be short, and record_name checks for that.
            if (!value || static_cast<int>(record.size()) >= values) return false;
            record.push_back(*value);
            return true;
        });
        // Pushed even when empty; leaving one out would shift the numbers of all the records after
        // it.
        records.push_back(std::move(record));
    }
    return records;
}

std::string path_in(const std::string& folder, const std::string& file) {
    // Without the test an empty folder would give "/file", a path from the root.
    return folder.empty() ? file : folder + "/" + file;
}

}  // namespace

TNamesAtHand TNamesAtHand::of_folder(const std::string& folder) {
    TNamesAtHand names;
    for (const TFileKind& kind : content::fields::file_kinds()) {
        if (!kind.names || !kind.names->file) continue;
        const FileKind names_file = *kind.names->file;
        // Kinds can share a names file, and one already loaded is not read again. A failed read
        // adds no entry, so lines_of gives null for it.
        if (!names.lines_.count(names_file))
            if (const auto bytes = read_bytes(path_in(folder, file_kind(names_file).file_name)))
                names.lines_[names_file] = lines_of_text(*bytes);
        // With by_field 0 the record's number is the index, so no values are needed. Otherwise
        // they are kept just up to that field.
        if (kind.names->by_field != 0 && !kind.is_map_file())
            if (const auto bytes = read_bytes(path_in(folder, kind.file_name)))
                names.records_[kind.kind] = leading_values(lines_of_text(*bytes), kind.names->by_field);
    }
    return names;
}

// The pointer leads into this object's map and is good only while the object lives.
const std::vector<std::string>* TNamesAtHand::lines_of(FileKind names_file) const {
    const auto found = lines_.find(names_file);
    return found == lines_.end() ? nullptr : &found->second;
}

std::string TNamesAtHand::record_name(const TFileKind& kind, int r, std::span<const std::int32_t> values) const {
    if (!kind.names) return {};
    const content::fields::TRecordNames& names = *kind.names;
    std::int32_t index = r;
    if (names.by_field != 0) {
        if (static_cast<std::size_t>(names.by_field) > values.size()) return {};
        index = values[static_cast<std::size_t>(names.by_field - 1)];
    }
    if (!names.file) {
        // The entry of the field's list: a spawn's monster kind.
        const content::fields::TField* field = kind.field(names.by_field);
        if (!field || !field->list) return {};
        const content::fields::TList& list = content::fields::list(*field->list);
        const auto entry = list.entry_of(index);
        return entry ? list.entries[static_cast<std::size_t>(*entry)] : std::string();
    }
    // Tests the record's number, not the index: records past `stored` have no name, even if the
    // file has a line for them.
    if (names.stored != 0 && r > names.stored) return {};
    const std::vector<std::string>* lines = lines_of(*names.file);
    if (!lines || index < 1 || static_cast<std::size_t>(index) > lines->size()) return {};
    return visible_text((*lines)[static_cast<std::size_t>(index - 1)]);
}

std::string TNamesAtHand::target_name(Target target, std::int32_t value) const {
    // A loot name refers straight to a line of the name list, so no table record stands between.
    if (target == Target::LootName) {
        const std::vector<std::string>* lines = lines_of(FileKind::LootNames);
        if (!lines || value < 1 || static_cast<std::size_t>(value) > lines->size()) return {};
        return visible_text((*lines)[static_cast<std::size_t>(value - 1)]);
    }
    const auto table = content::fields::table_of(target);
    if (!table) return {};
    const TFileKind& kind = file_kind(*table);
    // Stays empty when the table was not loaded. record_name can still name a record by its number
    // then, but gives nothing where a field is needed.
    TRecord values;
    if (const auto found = records_.find(*table); found != records_.end()) {
        // References count from 1, so 0 and negative values name no record.
        if (value < 1 || static_cast<std::size_t>(value) > found->second.size()) return {};
        values = found->second[static_cast<std::size_t>(value - 1)];
    }
    return record_name(kind, value, values);
}

}  // namespace content_check::git
