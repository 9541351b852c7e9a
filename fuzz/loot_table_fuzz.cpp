// The loot editor's Load, Save and a fresh Load (edited_table_round_trip.h):
// the loot names file is only read and must keep its bytes.
#include "edited_table_round_trip.h"
#include "fuzz_support.h"
#include "content/loot_tables.h"

using content::TLootTable;
using content::kLootFile;
using content::kLootNamesFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TEditorRoad road{
        {kLootFile, kLootNamesFile},
        [](table_files::TEditedTable& table) { static_cast<TLootTable&>(table).load_loots(); },
        [](table_files::TEditedTable& table) {
            auto& loots = static_cast<TLootTable&>(table);
            loots.save_loots(fuzz::current_fields(loots, 1, TLootTable::kFieldsWritten));
        }};
    TLootTable first, second;
    fuzz::load_save_and_reload(fuzz::as_text(data, size), road, first, second);
    return 0;
}
