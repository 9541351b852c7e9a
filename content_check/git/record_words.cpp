/*
 * Puts records, fields and values into Russian or English words for messages. A title joins the
 * noun, the number and the name at hand. A value goes through the field's "nothing chosen" value,
 * its fixed list and its references in that order. Where no words are found, the plain number is
 * given, so a missing name never stops a message.
 */
#include "record_words.h"

#include <algorithm>

namespace content_check::git {

namespace {

using content::fields::Shape;
using content::fields::TField;
using content::fields::TFileKind;
using content::fields::TLabel;
using content::fields::TList;

const std::string& in(const TLabel& label, bool english) { return english ? label.en : label.ru; }

// Whether an entry's text alone tells which value it stands for: not
// empty, not the text of another entry, and not a number of its own.
bool text_tells_value(const TList& list, int position) {
    const std::string_view text = list.entries[static_cast<std::size_t>(position)];
    // Digits alone would read as the value itself, so entry "12" with value 3 is shown as «12»
    // (3).
    if (text.empty() || text.find_first_not_of("0123456789") == std::string_view::npos) return false;
    return std::count_if(list.entries.begin(), list.entries.end(), [&](const char* entry) { return text == entry; }) ==
           1;
}

std::string list_words(const TList& list, std::int32_t value, bool english) {
    const auto entry = list.entry_of(value);
    // A value outside the list is still shown, as in "9 (not in the list)", since a record may
    // hold any number.
    if (!entry) return std::to_string(value) + (english ? " (not in the list)" : " (нет в списке)");
    const std::string text = in_quotes(list.entries[static_cast<std::size_t>(*entry)]);
    return text_tells_value(list, *entry) ? text : text + " (" + std::to_string(value) + ")";
}

}  // namespace

std::string in_quotes(const std::string& text) { return "«" + text + "»"; }

const TLabel& record_noun(const TFileKind& kind) {
    static const TLabel kSpawn{"место появления", "spawn"};
    static const TLabel kRecord{"запись", "record"};
    // The shape decides first; after it, a kind is matched with the tables that references point
    // to. A kind that matches none is called a plain record.
    if (kind.shape == Shape::SpawnList) return kSpawn;
    for (const auto target : {content::fields::Target::Item, content::fields::Target::Loot,
                              content::fields::Target::Monster, content::fields::Target::Quest})
        if (content::fields::table_of(target) == kind.kind) return content::fields::target_info(target).what;
    return kRecord;
}

std::string record_title(const TFileKind& kind, int r, std::span<const std::int32_t> values, const TNamesAtHand& names,
                         bool english) {
    std::string title = in(record_noun(kind), english) + " " + std::to_string(r);
    if (const std::string name = names.record_name(kind, r, values); !name.empty()) title += " " + in_quotes(name);
    return title;
}

std::string field_label(const TFileKind& kind, int position, bool english) {
    if (const TField* field = kind.field(position)) return in_quotes(in(field->label, english));
    return in_quotes((english ? "field " : "поле ") + std::to_string(position));
}

std::string value_words(const TField& field, std::int32_t value, std::span<const std::int32_t> record,
                        const TNamesAtHand& names, bool english) {
    // Tested before the list, which might not have this value and would then report it as not in
    // the list.
    if (field.no_choice && value == *field.no_choice)
        return std::to_string(value) + (english ? " (none chosen)" : " (ничего не выбрано)");
    // A list settles the answer: the references of such a field are not looked at.
    if (field.list) return list_words(content::fields::list(*field.list), value, english);
    // Which references apply can depend on the record's other values, so the whole record is
    // needed. They are tried in order, and one that gives no name passes on to the next.
    for (const content::fields::TReference* reference : field.references_for(record)) {
        if (reference->none && value == *reference->none)
            return std::to_string(value) + (english ? " (none)" : " (нет)");
        if (const std::string name = names.target_name(reference->target, value); !name.empty())
            return std::to_string(value) + " " + in_quotes(name);
    }
    return std::to_string(value);
}

std::string value_words(const TFileKind& kind, int position, std::span<const std::int32_t> record,
                        const TNamesAtHand& names, bool english) {
    // Positions count from 1, so position 1 reads record[0]. The caller must keep the position
    // within the record.
    const std::int32_t value = record[static_cast<std::size_t>(position - 1)];
    if (const TField* field = kind.field(position)) return value_words(*field, value, record, names, english);
    return std::to_string(value);
}

}  // namespace content_check::git
