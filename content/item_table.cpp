/*
 * Ties the general edited table to the two item files: the base class does the reading, storing
 * and writing, while the methods here choose the order and the item defaults.
 */
#include "item_table.h"

#include "runtime/int_text.h"

namespace content {

namespace {

table_files::TTableLayout item_layout() {
    return {kItemsFile, TItemTable::kCapacity, TItemTable::kWidth, TItemTable::kFieldsWritten,
            {{kItemNamesFile, TItemTable::kCapacity}}, "предметов"};
}

}  // namespace

TItemTable::TItemTable() : TEditedTable(item_layout()) {}

void TItemTable::load_items(const std::function<void()>& refresh) {
    load([&] {
        read_records();
        read_names(0);
        if (refresh) refresh();
    });
}

void TItemTable::store_item(const TItemValues& values) {
    store({values.fields, {values.name}}, table_files::StoreOrder::TextsFirst);
}

void TItemTable::save_items(const TItemValues& values) {
    // Stored first, so that the files written next include the window's values.
    store_item(values);
    write_files();
}

std::int32_t TItemTable::add_item() {
    const std::int32_t added = add_record();
    // Value 1 selects the first type in field 3 and the first quality in field 6. Fields 23 to 25
    // are left as add_record gives them.
    for (int field = 1; field <= 7; ++field) records.set_cell(added, field, 1);
    for (int field = 8; field <= 22; ++field) records.set_cell(added, field, 0);
    return added;
}

std::string TItemTable::item_list_text(std::int32_t record) const {
    return "id:" + runtime::int_to_str(record) + "   " + item_names().name(record);
}

}  // namespace content
