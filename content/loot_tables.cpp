/*
 * Keeps the loot records on top of TEditedTable and builds the item selectors' entries from a
 * separately read list of names. A save passes the window's values through store_loot into the
 * current record before the files are written. A loot holds only the number of its name, which
 * display_name turns back into text.
 */
#include "loot_tables.h"

#include "content/fields.h"
#include "runtime/code_page.h"
#include "runtime/file_origins.h"
#include "table_files/table_file.h"

namespace content {

namespace {

table_files::TTableLayout loot_layout() {
    return {kLootFile,
            TLootTable::kCapacity,
            TLootTable::kWidth,
            TLootTable::kFieldsWritten,
            // Written by no program: a refused save says how to make it.
            {{kLootNamesFile, kLootNames, kLootNames, false, runtime::file_origin(kLootNamesFile)}},
            "лутов"};
}

}  // namespace

void TItemChoices::read_item_names() { table_files::read_names(kItemNamesFile, names_, kItems); }

std::vector<std::string> TItemChoices::choices() const {
    std::vector<std::string> entries;
    entries.reserve(kItems + 1);
    // Pushed first, so that a selector position equals the item number without an offset.
    entries.push_back(runtime::utf8_to_ansi(fields::kNoItemEntry));
    for (int item = 1; item <= kItems; ++item) entries.push_back(names_.name(item));
    return entries;
}

TLootTable::TLootTable() : TEditedTable(loot_layout()) {
    for (int k = 1; k <= kLootNames; ++k) set_loot_name(k, "?");
}

void TLootTable::load_loots(const std::function<void()>& refresh) {
    load([&] {
        read_records();
        read_names(0);
        if (refresh) refresh();
    });
}

void TLootTable::store_loot(const TLootValues& values) {
    // The list of texts is empty because a loot has none of its own: its name is the number in
    // field 1.
    store({values, {}}, table_files::StoreOrder::FieldsFirst);
}

void TLootTable::save_loots(const TLootValues& values) {
    store_loot(values);
    write_files();
}

std::int32_t TLootTable::add_loot() {
    const std::int32_t added = add_record();
    records.set_cell(added, kLootNameField, 1);
    // Fields 2 to 41 are the 20 pairs; columns 42 to 50 of the row are not touched.
    for (int field = 2; field <= kFieldsWritten; ++field) records.set_cell(added, field, 0);
    return added;
}

std::string TLootTable::display_name(std::int32_t loot) const {
    const std::int32_t number = records.cell(loot, kLootNameField);
    // Field 1 can hold any integer, so it is checked before it serves as a list position.
    return number >= 1 && number <= kLootNames ? loot_names().name(number) : std::string();
}

}  // namespace content
