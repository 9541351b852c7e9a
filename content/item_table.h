#pragma once
// The item table: up to 100 items, each a record of 25 integers (24 of them
// written) and a name, kept in "items_file.prf" and "items_name_file.prf".

#include "file_names.h"
#include "table_files/edited_table.h"
#include "table_files/field_values.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

// What the window supplies for the current record: its name and the fields
// 2 to 24 in the order they are stored.
struct TItemValues {
    std::string name;
    std::vector<table_files::TFieldValue> fields;
};

class TItemTable : public table_files::TEditedTable {
public:
    static constexpr int kCapacity = 100;
    static constexpr int kWidth = 25;
    static constexpr int kFieldsWritten = 24;

    TItemTable();

    const table_files::TNameList& item_names() const { return names[0]; }

    // Reads both files, then runs the window's refresh; only then do the
    // files count as loaded. Leaves current unchanged.
    void load_items(const std::function<void()>& refresh = {});
    // Stores the name, then the fields, into record current, each at once.
    void store_item(const TItemValues& values);
    // store_item, then both files are written as one save.
    void save_items(const TItemValues& values);
    // Appends a record with its defaults; returns its number. A full table
    // is refused (ERefused) and nothing changes.
    std::int32_t add_item();

    // "id:7   Axe" for record 7 named Axe.
    std::string item_list_text(std::int32_t record) const;
};

}  // namespace content
