// The item editor's Load, Save and a fresh Load (edited_table_round_trip.h).
#include "edited_table_round_trip.h"
#include "fuzz_support.h"
#include "content/item_table.h"

using content::TItemTable;
using content::kItemNamesFile;
using content::kItemsFile;

// Supplies the shared round trip with the item table's two files, its load and its save. Both
// tables passed in are TItemTable, which makes the downcasts in the callbacks valid.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TEditorRoad road{
        {kItemsFile, kItemNamesFile},
        [](table_files::TEditedTable& table) { static_cast<TItemTable&>(table).load_items(); },
        [](table_files::TEditedTable& table) {
            auto& items = static_cast<TItemTable&>(table);
            // The name comes from the names list, apart from the numeric fields, which therefore
            // start at 2.
            items.save_items({items.item_names().name(items.current),
                              fuzz::current_fields(items, 2, TItemTable::kFieldsWritten)});
        }};
    TItemTable first, second;
    fuzz::load_save_and_reload(fuzz::as_text(data, size), road, first, second);
    return 0;
}
