#include "monster_table.h"

namespace content {

namespace {

table_files::TTableLayout monster_layout() {
    return {kMonstersFile, TMonsterTable::kCapacity, TMonsterTable::kWidth, TMonsterTable::kFieldsWritten,
            {{kMonsterNamesFile, TMonsterTable::kCapacity}}, "монстров"};
}

}  // namespace

TMonsterTable::TMonsterTable() : TEditedTable(monster_layout()) {}

void TMonsterTable::load_monsters(const std::function<void()>& refresh) {
    load([&] {
        read_records();
        read_names(0);
        if (refresh) refresh();
    });
}

void TMonsterTable::store_monster(const TMonsterValues& values) {
    store({values.fields, {values.name}}, table_files::StoreOrder::TextsFirst);
}

void TMonsterTable::save_monsters(const TMonsterValues& values) {
    store_monster(values);
    write_files();
}

std::int32_t TMonsterTable::add_monster() {
    const std::int32_t added = add_record();
    // Reserved, model, rank "Обычный", level, experience, gold and loot
    // table 1; the combat values, abilities 1 to 4 and powers 1 to 3 none.
    for (int field = 1; field <= 22; ++field) records.set_cell(added, field, field <= 7 ? 1 : 0);
    return added;
}

}  // namespace content
