/*
 * Builds the Russian and English titles that messages show for a record, a map cell or a bare
 * number. place_title starts from a place found by a search, target_title from a number alone; for
 * table records both take the name from record_name, which follows the catalogue to a line of a
 * names file or to a list entry. A name that cannot be found is left empty, and the title then
 * ends with the number.
 */
#include "record_titles.h"

namespace content_check::references {

namespace {

using content::fields::FileKind;
using content::fields::Target;
using content::fields::TFileKind;

TText text_of(const content::fields::TLabel& label) { return {label.ru, label.en}; }

// A name shown after what it names: " "Щит"", or nothing.
std::string after(const std::string& name) { return name.empty() ? std::string() : " \"" + name + "\""; }

TText record_noun(const TFileKind& kind) {
    for (const Target target : {Target::Item, Target::Loot, Target::Monster, Target::Quest})
        if (content::fields::table_of(target) == kind.kind) return text_of(content::fields::target_info(target).what);
    if (kind.kind == FileKind::Spawns) return {"место появления", "spawn"};
    return {"запись", "record"};
}

std::string list_entry(content::fields::ListId id, std::int32_t value) {
    const content::fields::TList& list = content::fields::list(id);
    const auto entry = list.entry_of(value);
    return entry ? list.entries[static_cast<std::size_t>(*entry)] : std::string();
}

std::string line_of(const TContentFiles& files, FileKind kind, std::int32_t line) {
    const TContentFile* names = files.find(kind);
    // Lines count from 1, and the number may come straight from a record's field, so 0, a negative
    // value or one past the end gives no name. The sign is tested before the cast, which would
    // turn -1 into a huge number.
    if (!names || line < 1 || static_cast<std::size_t>(line) > names->lines.size()) return {};
    return visible_text(names->lines[static_cast<std::size_t>(line - 1)]);
}

}  // namespace

std::string record_name(const TContentFiles& files, const TContentFile& file, int record,
                        std::span<const std::int32_t> values) {
    const auto& names = file.kind->names;
    if (!names) return {};
    // by_field 0 ties the name to the record's own number. With stored at 100, record 101 has no
    // name; stored at 0 sets no limit.
    if (names->by_field == 0) {
        if (names->stored > 0 && record > names->stored) return {};
        return names->file ? line_of(files, *names->file, record) : std::string();
    }
    const auto by = static_cast<std::size_t>(names->by_field);
    if (by > values.size()) return {};
    const std::int32_t value = values[by - 1];
    if (names->file) return line_of(files, *names->file, value);
    const content::fields::TField* field = file.kind->field(names->by_field);
    return field && field->list ? list_entry(*field->list, value) : std::string();
}

TText place_title(const TContentFiles& files, const TRecordPlace& place) {
    const TContentFile& file = *place.file;
    // Record 0 marks a map cell, as for_each_record sets it.
    if (place.record == 0) {
        const std::string cell = "[" + num(place.x) + "][" + num(place.y) + "]";
        const std::string map = quoted(file.map_number);
        return {"карта " + map + ", клетка " + cell, "map " + map + ", cell " + cell};
    }
    const TText noun = record_noun(*file.kind);
    const std::string name = after(record_name(files, file, place.record, place.values));
    return {noun.ru + " " + num(place.record) + name, noun.en + " " + num(place.record) + name};
}

TText target_title(const TContentFiles& files, Target target, std::int32_t number, FileKind layer) {
    TText noun = text_of(content::fields::target_info(target).what);
    std::string name;
    if (const auto table = content::fields::table_of(target)) {
        const TContentFile* records = files.find(*table);
        // The number may name nothing, as when an insert appends one past the last record; the
        // title then has no name.
        if (records && number >= 1 && static_cast<std::size_t>(number) <= records->rows.size())
            name = record_name(files, *records, number, records->rows[static_cast<std::size_t>(number - 1)]);
    } else if (target == Target::LootName) {
        name = line_of(files, FileKind::LootNames, number);
    } else if (target == Target::Tile) {
        // Any layer but the ground is read as decorations.
        const bool ground = layer == FileKind::Ground;
        if (ground) noun = {"код почвы", "ground code"};
        name = list_entry(ground ? content::fields::ListId::Grounds : content::fields::ListId::Decorations, number);
    }
    return {noun.ru + " " + num(number) + after(name), noun.en + " " + num(number) + after(name)};
}

}  // namespace content_check::references
