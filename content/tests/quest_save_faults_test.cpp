// The quest editor's save under a failure of any file operation: the
// quests, their names and their hints are always all old or all new.

#include "content/quest_table.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using test_support::crlf;
using test_support::write_file;

namespace {

constexpr const char* kQuest = "1,3,8,0,0,0,0,0,0,0,0,0,0,0,0,3,0,300,2,10,1,0,0,0,0,0,0,0,0,0,";

content::TQuestValues window_values() {
    using table_files::TFieldValue;
    return {{TFieldValue::of_number(1, 2), TFieldValue::of_text(2, "9"), TFieldValue::of_text(3, "1")},
            "Новое имя",
            "Новая подсказка"};
}

TEST(QuestSave, EveryFailureLeavesTheThreeFilesAllOldOrAllNew) {
    std::optional<content::TQuestTable> quests;
    const auto figures = test_support::check_save_under_every_fault(
        [&] {
            write_file("quest_attr.prf", crlf({"2", kQuest, kQuest}));
            write_file("quest_name.prf", crlf({"Волки", "Кузня", "", "", ""}));
            write_file("quest_tip.prf", crlf({"Перебейте волков", "", "", "", ""}));
            quests.emplace();
            quests->load_quests({[] {}, [](const std::string&) {}, [](const std::string&) {},
                                 [](const std::string&) {}, [] {}});
            quests->add_quest();  // a third quest, so that every file changes
        },
        [&] { quests->save_quests(window_values()); });
    EXPECT_GT(figures.failed, 0);
    std::cout << "[ figures  ] quest save: " << figures.operations << " file operations, " << figures.runs
              << " saves with a fault, " << figures.failed << " reported, " << figures.kept_old
              << " kept the old files, " << figures.completed_new << " ended with the new ones\n";
}

}  // namespace
