#pragma once
// The item table: up to 100 items, each a record of 25 integers (24 of them
// written) and a name, kept in "items_file.prf" and "items_name_file.prf".

#include "table_files/field_values.h"
#include "table_files/name_list.h"
#include "table_files/record_table.h"
#include "table_files/save_guard.h"

#include <cstdint>
#include <string>
#include <vector>

namespace item_editor {

inline constexpr const char* kItemsFile = "items_file.prf";
inline constexpr const char* kItemNamesFile = "items_name_file.prf";

// What the window supplies for the current record: its name and the fields
// 2 to 24 in the order they are stored.
struct TItemValues {
    std::string name;
    std::vector<table_files::TFieldValue> fields;
};

class TItemTable {
public:
    static constexpr int kCapacity = 100;
    static constexpr int kWidth = 25;
    static constexpr int kFieldsWritten = 24;

    table_files::TRecordTable records{kCapacity, kWidth};
    table_files::TNameList names{kCapacity};
    std::int32_t current = 1;

    std::int32_t count() const noexcept { return records.count(); }

    // Reads both files; leaves current unchanged.
    void load_items();
    // Stores the values into record current and its name, each at once.
    void store_item(const TItemValues& values);
    // store_item, then both files are written.
    void save_items(const TItemValues& values);
    // Raises ERefused when a save now would replace items that this run has
    // not loaded completely.
    void check_save_allowed() const;
    // Appends a record with its defaults; returns its number. A full table
    // is refused (ERefused) and nothing changes.
    std::int32_t add_item();

    // "id:7   Axe" for record 7 named Axe.
    std::string item_list_text(std::int32_t record) const;

private:
    table_files::TSaveGuard guard_;
};

}  // namespace item_editor
