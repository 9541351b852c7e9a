#pragma once
// The monster table: up to 100 monsters, each a record of 25 integers and a
// name, kept in "mobs_file.prf" and "mobs_name_file.prf".
//
// Fields: 1 reserved (1 for a record made here, otherwise kept as read),
// 2 model, 3 rank (see monster_lists.h), 4 level, 5 experience, 6 gold,
// 7 loot table number, 8 health, 9 defence, 10 dodge, 11 attack, 12 attack
// delay, 13 critical strike, 14 range, 15 running speed, then for n = 1
// to 5 ability n in field 14 + 2n and its power in field 15 + 2n.

#include "file_names.h"
#include "table_files/edited_table.h"
#include "table_files/field_values.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

// What the window supplies for the current record: its name and the fields
// 2 to 25 in the order they are stored.
struct TMonsterValues {
    std::string name;
    std::vector<table_files::TFieldValue> fields;
};

class TMonsterTable : public table_files::TEditedTable {
public:
    static constexpr int kCapacity = 100;
    static constexpr int kWidth = 25;
    static constexpr int kFieldsWritten = 25;

    TMonsterTable();

    const table_files::TNameList& monster_names() const { return names[0]; }

    // Reads the records, then as many names as records, then runs the
    // window's refresh; only then do the files count as loaded. Leaves
    // current unchanged.
    void load_monsters(const std::function<void()>& refresh = {});
    // Stores the name, then the fields, into record current, each at once.
    void store_monster(const TMonsterValues& values);
    // store_monster, then both files are written as one save.
    void save_monsters(const TMonsterValues& values);
    // Appends a record with its defaults and returns its number: fields 1
    // to 7 become 1, fields 8 to 22 become 0; fields 23 to 25 and the name
    // keep what that row held. A full table is refused (ERefused) and
    // nothing changes.
    std::int32_t add_monster();
};

}  // namespace content
