#pragma once
// The loot editor's data: the loot table (up to 100 loots of 20 item and
// chance pairs, each with a loot name number), the 50 loot names it is
// named from, and the item names its items are chosen from.
//
// Files: "loot_file.prf" (the loots, read and written), "loot_name_file.prf"
// (the loot names, only read: no program writes it) and the item editor's
// "items_name_file.prf" (only read, at start).

#include "file_names.h"
#include "table_files/edited_table.h"
#include "table_files/field_values.h"
#include "table_files/name_list.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

// How many (item, chance) pairs a loot holds.
inline constexpr int kLootPairs = 20;
// How many loot names there are.
inline constexpr int kLootNames = 50;

// Field numbers of a loot record: the loot name number, and pair n's item
// and chance (n from 1).
inline constexpr int kLootNameField = 1;
constexpr int loot_item_field(int pair) { return 2 * pair; }
constexpr int loot_chance_field(int pair) { return 2 * pair + 1; }

// The item names and the choices of every item selector: entry 0 for no
// item, entry k for item k of the item editor's names.
class TItemChoices {
public:
    static constexpr int kItems = 100;
    // The names list holds more than it reads; the rest stay empty.
    static constexpr int kNameCapacity = 150;

    // Reads names 1 to 100 of "items_name_file.prf"; a missing file raises
    // EInOutError and leaves the names as they were.
    void read_item_names();

    const table_files::TNameList& item_names() const { return names_; }
    // "------ -нет- ------" and item names 1 to 100: 101 entries, whatever
    // reading the names gave.
    std::vector<std::string> choices() const;

private:
    table_files::TNameList names_{kNameCapacity};
};

// The window's values for the current loot, in the order they are stored:
// field 1 (the name position + 1), then item and chance of pair 1, of
// pair 2 and on to pair 20.
using TLootValues = std::vector<table_files::TFieldValue>;

class TLootTable : public table_files::TEditedTable {
public:
    static constexpr int kCapacity = 100;
    static constexpr int kWidth = 50;
    static constexpr int kFieldsWritten = 41;

    // Every loot name is "?" until a Load reads the names file.
    TLootTable();

    const table_files::TNameList& loot_names() const { return names[0]; }
    // Loot name k (1 to 50) takes the text.
    void set_loot_name(int k, std::string text) { names[0].set_name(k, std::move(text)); }

    // Reads "loot_file.prf", then the 50 lines of "loot_name_file.prf",
    // then runs the window's refresh; only then is the table loaded
    // completely. Leaves current unchanged.
    void load_loots(const std::function<void()>& refresh = {});
    // Stores the values into loot current, each at once, in their order; a
    // chance that is not an integer stops there (EConvertError).
    void store_loot(const TLootValues& values);
    // store_loot, then "loot_file.prf" is replaced whole.
    void save_loots(const TLootValues& values);
    // Appends a loot named by loot name 1 with 20 empty pairs and returns
    // its number; a full table is refused (ERefused).
    std::int32_t add_loot();

    // The loot name whose number is field 1 of the loot; empty when that
    // number lies outside 1 to 50.
    std::string display_name(std::int32_t loot) const;
};

}  // namespace content
