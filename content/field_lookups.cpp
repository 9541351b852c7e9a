/*
 * Answers questions about the catalogue by walking the tables of file_kinds(): which row a kind or
 * a file name belongs to, which field sits at a position, and which fields refer to a target. The
 * pointers it hands out lead into those tables or into the field that was asked, so the caller
 * frees nothing.
 */
#include "fields.h"

#include <algorithm>
#include <stdexcept>

namespace content::fields {

// The target's number is the index, so the rows must keep the order of the enum.
const TTargetInfo& target_info(Target target) {
    static const TTargetInfo infos[] = {
        {Target::Item, {"предмет", "item"}},         {Target::Loot, {"лут", "loot table"}},
        {Target::LootName, {"название лута", "loot name"}}, {Target::Monster, {"монстр", "monster"}},
        {Target::Quest, {"квест", "quest"}},         {Target::Map, {"карта", "map"}},
        {Target::Tile, {"плитка", "tile"}},
    };
    return infos[static_cast<std::size_t>(target)];
}

bool TReference::holds_for(std::span<const std::int32_t> record) const {
    if (when.field == 0) return true;
    // Fields count from 1, so field 8 is record[7]. A condition on a field that the record is too
    // short to hold fails.
    if (when.field < 1 || static_cast<std::size_t>(when.field) > record.size()) return false;
    return record[static_cast<std::size_t>(when.field - 1)] == when.value;
}

std::vector<const TReference*> TField::references_for(std::span<const std::int32_t> record) const {
    std::vector<const TReference*> holding;
    for (const TReference& reference : references)
        if (reference.holds_for(record)) holding.push_back(&reference);
    return holding;
}

std::optional<FileKind> table_of(Target target) {
    switch (target) {
        case Target::Item: return FileKind::Items;
        case Target::Loot: return FileKind::Loots;
        case Target::Monster: return FileKind::Monsters;
        case Target::Quest: return FileKind::Quests;
        case Target::LootName:
        case Target::Map:
        case Target::Tile: break;
    }
    return std::nullopt;
}

// A field comes up once for each matching reference, whatever condition that reference carries.
std::vector<TReferringField> fields_referring_to(Target target) {
    std::vector<TReferringField> found;
    for (const TFileKind& kind : file_kinds())
        for (const TField& field : kind.fields)
            for (const TReference& reference : field.references)
                if (reference.target == target) found.push_back({kind.kind, &field, &reference});
    return found;
}

// ------------------------------------------------------------- file kinds

std::string TFileKind::file_name_for(const std::string& map_number) const {
    // The number goes in as text: prefix "map0" and number "12" give "map012.prf".
    if (!is_map_file()) return file_name;
    return std::string(map_prefix) + map_number + ".prf";
}

const TField* TFileKind::field(int position) const {
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const TField& each) { return each.position == position; });
    return found == fields.end() ? nullptr : &*found;
}

const TFileKind& file_kind(FileKind kind) {
    for (const TFileKind& each : file_kinds())
        if (each.kind == kind) return each;
    // Reached when a FileKind has no row in make_file_kinds.
    throw std::logic_error("a file kind without its row in the catalogue");
}

std::optional<TNamedFile> kind_of_file(std::string_view name) {
    constexpr std::string_view kSuffix = ".prf";
    for (const TFileKind& kind : file_kinds()) {
        if (!kind.is_map_file()) {
            if (name == kind.file_name) return TNamedFile{kind.kind, {}};
            continue;
        }
            // The length test below keeps prefix and suffix from overlapping and the substr length
            // from wrapping below zero. "dec_map012.prf" gives the number "12" and "map0.prf" an
            // empty one; the middle is taken as it stands.
            const std::string_view prefix = kind.map_prefix;
        if (name.size() >= prefix.size() + kSuffix.size() && name.starts_with(prefix) && name.ends_with(kSuffix))
            return TNamedFile{kind.kind,
                              std::string(name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size()))};
    }
    return std::nullopt;
}

}  // namespace content::fields
