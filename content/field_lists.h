#pragma once
// The fixed lists of the suite, as the windows' combo boxes and list boxes
// show them, and how a field's value stands for an entry: the item types
// and qualities of each edition, the abilities, the monster ranks, the quest
// kinds, the spawn editor's monsters, the decorations and the grounds. The
// field catalogue (fields.h) names each field's list.

#include "content/item_catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace content::fields {

// A text in both languages the suite speaks, each UTF-8.
struct TLabel {
    std::string ru;
    std::string en;
};

// How a field's value stands for an entry of its list.
enum class ValueOf {
    Position,         // the entry's position, from 0
    PositionPlusOne,  // the entry's position + 1
    Code,             // codes[position]
};

enum class ListId {
    ItemTypes,       // field 3 of an item, in the full edition
    ItemTypesBasic,  // the same in item_editor_basic: twelve types
    Qualities,       // field 6 of an item, in the full edition
    QualitiesBasic,  // the same in item_editor_basic: four qualities
    ItemAbilities,   // the five ability boxes of the item editor: 30 entries
    MonsterRanks,
    MonsterAbilities,
    ConditionKinds,  // a quest condition's kind
    ActionKinds,     // a quest action's kind
    SpawnMonsters,   // the spawn editor's own monster list (not the monster table)
    Decorations,     // the decoration editor's decoration list
    Grounds,         // the decoration editor's ground list: codes 0, 1, 2, 9
};

// A fixed list as the window shows it.
struct TList {
    ListId id;
    TLabel label;
    std::vector<const char*> entries;  // UTF-8, in the order the window shows them
    ValueOf value_of = ValueOf::Position;
    std::vector<std::int32_t> codes;  // ValueOf::Code: the value of each entry

    // The value that stands for entry `position` (from 0).
    std::int32_t value_of_entry(int position) const;
    // The entry a value stands for; nothing for a value the list lacks.
    std::optional<int> entry_of(std::int32_t value) const;
    // Every value the list holds, in the order of its entries.
    std::vector<std::int32_t> values() const;
    // The values as a message quotes them: "1 to 13" ("от 1 до 13"), "0, 1, 2, 9".
    std::string values_text(bool english) const;
};

const TList& list(ListId id);

// The item editor is built in two editions (item_catalogue.h); only the
// lists of item types and qualities differ.
ListId in_edition(ListId id, Edition edition);

// The entry of the loot editor's item selectors that stands for no item
// (position 0); positions 1 to 100 are the item names.
inline constexpr const char* kNoItemEntry = "------ -нет- ------";

}  // namespace content::fields
