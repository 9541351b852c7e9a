// The loot editor's saves under a failure of any file operation: the loot
// file and the names copy are always old or new, never a mix.

#include "content/loot_tables.h"
#include "content/loot_name_rows.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using table_files::TFieldValue;
using test_support::crlf;
using test_support::write_file;

namespace {

// Loot with name number 1, item 11 at chance 40 and item 1 at chance 10; the remaining fields are
// 0. Each field, the last included, ends in a comma, as the loot file needs.
constexpr const char* kLoot =
    "1,11,40,1,10,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";

void print(const char* what, const test_support::SaveFaultFigures& figures) {
    std::cout << "[ figures  ] " << what << ": " << figures.operations << " file operations, " << figures.runs
              << " saves with a fault, " << figures.failed << " reported, " << figures.kept_old
              << " kept the old files, " << figures.completed_new << " ended with the new ones\n";
}

TEST(LootSave, EveryFailureLeavesTheLootFileOldOrNew) {
    std::optional<content::TLootTable> loots;
    const auto figures = test_support::check_save_under_every_fault(
        [&] {
            write_file("loot_file.prf", crlf({"2", kLoot, kLoot}));
            write_file("loot_name_file.prf", crlf({"Волк", "Разбойник"}));
            // Building the table anew drops what an earlier call of this set-up left in memory, so
            // the load and the added loot start from the same state.
            loots.emplace();
            loots->load_loots();
            loots->add_loot();  // a third loot, so that the file grows
        },
        [&] { loots->save_loots({TFieldValue::of_number(1, 2), TFieldValue::of_text(3, "75")}); });
    // If no save had failed, the check would have passed without seeing a single fault.
    EXPECT_GT(figures.failed, 0);
    print("loot save", figures);
}

TEST(LootNamesCopy, EveryFailureLeavesTheCopyOldOrNew) {
    std::optional<content::TLootTable> loots;
    content::TNameRows rows;
    rows.set_name(1, "Волчица");
    const auto figures = test_support::check_save_under_every_fault(
        [&] {
            // The copy has to exist beforehand: applying names without it fails with "File not
            // found" instead of creating it.
            write_file("loot_name_file.cer", crlf({"Волк", "Разбойник"}));
            loots.emplace();
        },
        [&] { rows.apply_name_rows(*loots); });
    // As for the loot file, at least one fault must have reached the caller.
    EXPECT_GT(figures.failed, 0);
    print("names copy", figures);
}

}  // namespace
