// The monster editor's Load, Save and a fresh Load (edited_table_round_trip.h),
// files of 22 values a line among them.
#include "edited_table_round_trip.h"
#include "fuzz_support.h"
#include "content/monster_table.h"

using content::TMonsterTable;
using content::kMonsterNamesFile;
using content::kMonstersFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TEditorRoad road{
        {kMonstersFile, kMonsterNamesFile},
        [](table_files::TEditedTable& table) { static_cast<TMonsterTable&>(table).load_monsters(); },
        [](table_files::TEditedTable& table) {
            auto& monsters = static_cast<TMonsterTable&>(table);
            // The current record's name and fields come from the table itself, so the save hands
            // back what was loaded and edits nothing.
            monsters.save_monsters({monsters.monster_names().name(monsters.current),
                                    fuzz::current_fields(monsters, 2, TMonsterTable::kFieldsWritten)});
        }};
    // Separate objects, so nothing the first table holds can hide a value missing from the saved
    // files.
    TMonsterTable first, second;
    fuzz::load_save_and_reload(fuzz::as_text(data, size), road, first, second);
    return 0;
}
