// The quest editor's Load, Save and a fresh Load (edited_table_round_trip.h):
// names and hints of quests 1 to 5, the hint handed back untouched, so it
// must be written back byte for byte.
#include "edited_table_round_trip.h"
#include "fuzz_support.h"
#include "content/quest_table.h"

using content::TQuestTable;
using content::TQuestView;
using content::kQuestHintsFile;
using content::kQuestNamesFile;
using content::kQuestsFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::TEditorRoad road{
        {kQuestsFile, kQuestNamesFile, kQuestHintsFile},
        [](table_files::TEditedTable& table) {
            const TQuestView view{
                [] {}, [](const std::string&) {}, [](const std::string&) {}, [](const std::string&) {}, [] {}};
            static_cast<TQuestTable&>(table).load_quests(view);
        },
        [](table_files::TEditedTable& table) {
            auto& quests = static_cast<TQuestTable&>(table);
            quests.save_quests({fuzz::current_fields(quests, 1, TQuestTable::kFieldsWritten),
                                quests.name(quests.current), quests.hint(quests.current)});
        }};
    TQuestTable first, second;
    fuzz::load_save_and_reload(fuzz::as_text(data, size), road, first, second);
    return 0;
}
