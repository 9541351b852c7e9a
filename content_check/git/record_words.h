#pragma once
// How the text form of a file and the messages of a merge name a record,
// a field and a value in words, from the field catalogue: "предмет 3
// «Меч»", "«Уровень»", an entry of a fixed list by its text ("«Щит»"), a
// reference with the name of what it names ("5 «Зелье»").

#include "names_at_hand.h"

#include "content/fields.h"

#include <cstdint>
#include <span>
#include <string>

namespace content_check::git {

// What one record of a kind is: "предмет" / "item", "место появления" / "spawn".
const content::fields::TLabel& record_noun(const content::fields::TFileKind& kind);

// "предмет 3 «Меч»", or "предмет 3" when it has no name at hand.
std::string record_title(const content::fields::TFileKind& kind, int r, std::span<const std::int32_t> values,
                         const TNamesAtHand& names, bool english);

// The field's label as the window shows it, in «»; "«поле 26»" for a value
// beyond the catalogue's fields.
std::string field_label(const content::fields::TFileKind& kind, int position, bool english);

// A value of a field in words: its list entry's text (with the value where
// the text alone would not tell it), the name of what a reference names, the
// "none" of a reference or of a selector with nothing chosen, or the bare
// number.
std::string value_words(const content::fields::TField& field, std::int32_t value, std::span<const std::int32_t> record,
                        const TNamesAtHand& names, bool english);

// The same for value k (from 1) of a record of the kind.
std::string value_words(const content::fields::TFileKind& kind, int position, std::span<const std::int32_t> record,
                        const TNamesAtHand& names, bool english);

// A UTF-8 text in «».
std::string in_quotes(const std::string& text);

}  // namespace content_check::git
