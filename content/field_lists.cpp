/*
 * Builds the twelve fixed lists on the first call of list() and turns an entry's position into the
 * value a field stores, and back. The rule lives in value_of_entry: the search and the value
 * listings go through it, so a new ValueOf needs a case there and a look at values_text. The lists
 * hold borrowed text pointers, not copies, so the texts must outlive them.
 */
#include "field_lists.h"

#include "content/map_lists.h"
#include "content/monster_kinds.h"
#include "content/monster_lists.h"
#include "content/quest_kinds.h"

#include <span>

namespace content::fields {

namespace {

std::vector<const char*> texts(std::span<const char* const> entries) { return {entries.begin(), entries.end()}; }

// Catalogue numbers count from 1 but this list's values from 0, so value 0 stands for number 1.
std::vector<const char*> item_ability_entries() {
    std::vector<const char*> entries;
    for (int number = 1; number <= kItemAbilityEntries; ++number) entries.push_back(ability_catalogue_text(number));
    return entries;
}

std::vector<const char*> spawn_monster_entries() {
    std::vector<const char*> entries;
    // The entry must be taken by reference: a copy would die at the end of its turn and leave its
    // pointer dangling.
    for (const std::string& entry : spawn_monster_kinds()) entries.push_back(entry.c_str());
    return entries;
}

TList make_list(ListId id, TLabel label, std::vector<const char*> entries, ValueOf value_of,
               std::vector<std::int32_t> codes = {}) {
    TList made;
    made.id = id;
    made.label = std::move(label);
    made.entries = std::move(entries);
    made.value_of = value_of;
    made.codes = std::move(codes);
    return made;
}

// The rows must stand in the order of ListId, since list() uses the id as an index.
std::vector<TList> make_lists() {
    using enum ValueOf;
    return {
        make_list(ListId::ItemTypes, {"Типы предметов", "Item types"}, item_types(Edition::Full), PositionPlusOne),
        make_list(ListId::ItemTypesBasic, {"Типы предметов", "Item types"}, item_types(Edition::Basic), PositionPlusOne),
        make_list(ListId::Qualities, {"Качества", "Qualities"}, qualities(Edition::Full), PositionPlusOne),
        make_list(ListId::QualitiesBasic, {"Качества", "Qualities"}, qualities(Edition::Basic), PositionPlusOne),
        make_list(ListId::ItemAbilities, {"Способности предметов", "Item abilities"}, item_ability_entries(), Position),
        make_list(ListId::MonsterRanks, {"Типы монстров", "Monster ranks"}, texts(kMonsterRanks), PositionPlusOne),
        make_list(ListId::MonsterAbilities, {"Способности монстров", "Monster abilities"}, monster_abilities(), Position),
        make_list(ListId::ConditionKinds, {"Требования", "Condition kinds"}, texts(kConditionKinds), Position),
        make_list(ListId::ActionKinds, {"Действия", "Action kinds"}, texts(kActionKinds), Position),
        make_list(ListId::SpawnMonsters, {"Монстры редактора мест появления", "Spawn editor monsters"},
                  spawn_monster_entries(), Position),
        make_list(ListId::Decorations, {"Декорации", "Decorations"}, texts(kDecorationEntries), Position),
        make_list(ListId::Grounds, {"Почва", "Ground"}, texts(kGroundEntries), Code,
                  {kGroundCodes.begin(), kGroundCodes.end()}),
    };
}

}  // namespace

// Position 3 gives 3, 4 or, in the ground list, the code 9. Only the code rule checks the
// position: at() throws past the end.
std::int32_t TList::value_of_entry(int position) const {
    switch (value_of) {
        case ValueOf::PositionPlusOne: return position + 1;
        case ValueOf::Code: return codes.at(static_cast<std::size_t>(position));
        case ValueOf::Position: break;
    }
    return position;
}

// Tries the entries in turn, so a code held twice would give its first entry. In the ground list 9
// gives position 3 and 5 gives nothing.
std::optional<int> TList::entry_of(std::int32_t value) const {
    const int entries_count = static_cast<int>(entries.size());
    for (int position = 0; position < entries_count; ++position)
        if (value_of_entry(position) == value) return position;
    return std::nullopt;
}

std::vector<std::int32_t> TList::values() const {
    std::vector<std::int32_t> all;
    for (int position = 0; position < static_cast<int>(entries.size()); ++position)
        all.push_back(value_of_entry(position));
    return all;
}

std::string TList::values_text(bool english) const {
    const std::vector<std::int32_t> all = values();
    if (all.empty()) return {};
    // Without codes the values rise by one, so the two ends tell them all; codes may leave gaps
    // and are listed one by one.
    if (value_of != ValueOf::Code)
        return (english ? "" : "от ") + std::to_string(all.front()) + (english ? " to " : " до ") +
               std::to_string(all.back());
    std::string text;
    for (const std::int32_t value : all) text += (text.empty() ? "" : ", ") + std::to_string(value);
    return text;
}

const TList& list(ListId id) {
    // Made once and kept, so callers may hold on to the reference.
    static const std::vector<TList> lists = make_lists();
    return lists.at(static_cast<std::size_t>(id));
}

// Goes one way: an id that is already a basic one comes back as it is, even for the full edition.
ListId in_edition(ListId id, Edition edition) {
    if (edition == Edition::Full) return id;
    if (id == ListId::ItemTypes) return ListId::ItemTypesBasic;
    if (id == ListId::Qualities) return ListId::QualitiesBasic;
    return id;
}

}  // namespace content::fields
