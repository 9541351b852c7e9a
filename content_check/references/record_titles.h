#pragma once
// How the commands name a record, a map cell and what a number names:
// "лут 2 "Разбойники"", "квест 7", "карта "1", клетка [10][3]",
// "предмет 4 "Щит"", "плитка 5 "Сундук"". A record's name comes from where
// the catalogue says (content/fields.h, TRecordNames): line N of a names
// file, the line that a field's value gives, or the entry of a field's list.

#include "content_files.h"
#include "record_places.h"

#include <cstdint>
#include <span>
#include <string>

namespace content_check::references {

// The record's name, in UTF-8 as a message shows it; empty when it has none.
std::string record_name(const TContentFiles& files, const TContentFile& file, int record,
                        std::span<const std::int32_t> values);

// The record or cell at the place.
TText place_title(const TContentFiles& files, const TRecordPlace& place);

// What the number names; a tile's code in the layer given.
TText target_title(const TContentFiles& files, content::fields::Target target, std::int32_t number,
                   content::fields::FileKind layer = content::fields::FileKind::Decorations);

}  // namespace content_check::references
