/*
 * Holds the item records and their names in memory, fills them from two files, and writes both
 * files back as one save. Loading and saving meet in guard_: a load announces the files and then
 * confirms each, and a save asks the guard before it writes. The record count comes from the items
 * file, so that file has to be read before the names.
 */
#include "item_table.h"

#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/save_transaction.h"
#include "table_files/table_file.h"

namespace item_editor {

void TItemTable::load_items() {
    // Both files are announced before the first read, so a load that stops at either one has not
    // confirmed the names file.
    guard_.loading(kItemsFile);
    guard_.loading(kItemNamesFile);
    table_files::read_table(kItemsFile, records);
    guard_.loaded(kItemsFile);
    table_files::read_names(kItemNamesFile, names, count());
    guard_.loaded(kItemNamesFile);
}

void TItemTable::store_item(const TItemValues& values) {
    names.set_name(current, values.name);
    table_files::store_fields(records, current, values.fields);
}

void TItemTable::check_save_allowed() const {
    guard_.check_table_file(kItemsFile);
    guard_.check_names_file(kItemNamesFile);
}

void TItemTable::save_items(const TItemValues& values) {
    store_item(values);
    // The values are already in memory by now: a refused save keeps them in the current record but
    // writes nothing.
    check_save_allowed();
    // Both files as one save: the records and their names never part.
    runtime::TSaveTransaction save;
    save.add_file(kItemsFile, table_files::table_file_text(records, kFieldsWritten));
    save.add_file(kItemNamesFile, table_files::names_file_text(names, count()));
    save.commit();
    // What is on disk now came from memory: later saves may replace it.
    guard_.loaded(kItemsFile);
    guard_.loaded(kItemNamesFile);
}

std::int32_t TItemTable::add_item() {
    if (count() >= kCapacity)
        throw runtime::ERefused("В таблице уже " + std::to_string(kCapacity) +
                                " предметов, больше она не вмещает. Новый предмет не добавлен.");
    const std::int32_t added = count() + 1;
    records.set_count(added);
    for (int field = 1; field <= 7; ++field) records.set_cell(added, field, 1);
    for (int field = 8; field <= 22; ++field) records.set_cell(added, field, 0);
    return added;
}

std::string TItemTable::item_list_text(std::int32_t record) const {
    return "id:" + runtime::int_to_str(record) + "   " + names.name(record);
}

}  // namespace item_editor
