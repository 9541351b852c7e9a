/*
 * Holds the loot records with their names, and the item choices offered for them. A load reads
 * records first and names second. A save puts the shown values into the table before writing the
 * files, while an added loot stays in memory until a save.
 */
#include "loot_tables.h"

#include "runtime/code_page.h"
#include "table_files/table_file.h"

namespace loot_editor {

namespace {

// The loot names file is written by no program, so a refused save says
// how to make it.
constexpr const char* kHowToProvideLootNames =
    "Файл loot_name_file.prf не пишет ни одна программа: создайте его в текстовом редакторе "
    "(по одному названию лута в строке, не больше 50 строк, кодировка Windows-1251) или скопируйте "
    "в него loot_name_file.cer, который записывает кнопка «OK» окна «Редактор названий».";

table_files::TTableLayout loot_layout() {
    return {kLootFile,
            TLootTable::kCapacity,
            TLootTable::kWidth,
            TLootTable::kFieldsWritten,
            {{kLootNamesFile, kLootNames, kLootNames, false, kHowToProvideLootNames}},
            "лутов"};
}

}  // namespace

void TItemChoices::read_item_names() { table_files::read_names(kItemNamesFile, names_, kItems); }

// The "no item" entry takes position 0, so an entry's position is its item number: item 5 stands
// at position 5.
std::vector<std::string> TItemChoices::choices() const {
    std::vector<std::string> entries;
    entries.reserve(kItems + 1);
    entries.push_back(runtime::utf8_to_ansi("------ -нет- ------"));
    for (int item = 1; item <= kItems; ++item) entries.push_back(names_.name(item));
    return entries;
}

TLootTable::TLootTable() : TEditedTable(loot_layout()) {
    for (int k = 1; k <= kLootNames; ++k) set_loot_name(k, "?");
}

// The refresh runs inside the load, once both files are read; an empty one is skipped.
void TLootTable::load_loots(const std::function<void()>& refresh) {
    load([&] {
        read_records();
        read_names(0);
        if (refresh) refresh();
    });
}

void TLootTable::store_loot(const TLootValues& values) {
    store({values, {}}, table_files::StoreOrder::FieldsFirst);
}

void TLootTable::save_loots(const TLootValues& values) {
    store_loot(values);
    write_files();
}

std::int32_t TLootTable::add_loot() {
    const std::int32_t added = add_record();
    // A new loot takes the first loot name, and its zeros select "no item" in each pair.
    records.set_cell(added, kNameField, 1);
    for (int field = 2; field <= kFieldsWritten; ++field) records.set_cell(added, field, 0);
    return added;
}

// A record can hold a number outside the names, such as 0; it gives an empty text instead of a
// lookup out of range.
std::string TLootTable::display_name(std::int32_t loot) const {
    const std::int32_t number = records.cell(loot, kNameField);
    return number >= 1 && number <= kLootNames ? loot_names().name(number) : std::string();
}

}  // namespace loot_editor
