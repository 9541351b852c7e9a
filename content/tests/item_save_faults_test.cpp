// The item editor's save under a failure of any file operation: the two
// files are always both old or both new.

#include "content/item_table.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using test_support::crlf;
using test_support::write_file;

namespace {

constexpr const char* kRecord = "1,5,2,3,0,4,1,3,10,2,0,0,0,0,0,0,0,0,0,0,0,0,7,8,";

content::TItemValues window_values() {
    using table_files::TFieldValue;
    content::TItemValues values{"Новый меч", {TFieldValue::of_text(2, "9"), TFieldValue::of_text(4, "12")}};
    return values;
}

TEST(ItemSave, EveryFailureLeavesBothFilesOldOrBothNew) {
    std::optional<content::TItemTable> items;
    const auto figures = test_support::check_save_under_every_fault(
        [&] {
            write_file("items_file.prf", crlf({"2", kRecord, kRecord}));
            write_file("items_name_file.prf", crlf({"Меч", "Щит"}));
            items.emplace();
            items->load_items();
            items->add_item();  // a third record, so that both files change
        },
        [&] { items->save_items(window_values()); });
    EXPECT_GT(figures.failed, 0);
    std::cout << "[ figures  ] item save: " << figures.operations << " file operations, " << figures.runs
              << " saves with a fault, " << figures.failed << " reported, " << figures.kept_old << " kept the old files, "
              << figures.completed_new << " ended with the new ones\n";
}

}  // namespace
