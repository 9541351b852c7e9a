#pragma once
// The rows of the loot names window: 50 numbered names that the user
// edits, read in part from "loot_name_file.prf" and applied to the loot
// names, which are then written to "loot_name_file.cer".

#include "loot_tables.h"

#include <array>
#include <functional>
#include <string>

namespace content {

class TNameRows {
public:
    static constexpr int kRows = 50;
    // How many rows a read fills, and how many names applying copies.
    static constexpr int kRowsRead = 22;
    static constexpr int kRowsApplied = 25;

    // Row k (1 to 50): its name, "!" until something replaces it.
    const std::string& name(int row) const;
    void set_name(int row, std::string text);

    // Rows 1 to 22 take lines 1 to 22 of "loot_name_file.prf"; a file that
    // cannot be read changes no row.
    void read_name_rows();

    // Loot names 1 to 25 take the names of rows 1 to 25 and the window
    // shows them (show_names); then "loot_name_file.cer", which must
    // already exist ("File not found" otherwise, the loot names already
    // changed), is replaced by those 25 names, one per line. A name holding
    // a line break is refused before anything changes.
    void apply_name_rows(TLootTable& loots, const std::function<void()>& show_names = {}) const;

private:
    std::array<std::string, kRows> names_ = filled_with_marks();
    static std::array<std::string, kRows> filled_with_marks();
};

}  // namespace content
