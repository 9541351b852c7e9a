// The monster editor's save under a failure of any file operation: the two
// files are always both old or both new.

#include "content/monster_table.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using table_files::TFieldValue;
using test_support::crlf;
using test_support::write_file;

namespace {

constexpr const char* kRecord = "1,4,2,5,40,12,3,180,8,12,15,1200,10,1,4,2,8,4,20,0,0,0,0,0,0,";

TEST(MonsterSave, EveryFailureLeavesBothFilesOldOrBothNew) {
    std::optional<content::TMonsterTable> monsters;
    const auto figures = test_support::check_save_under_every_fault(
        [&] {
            write_file("mobs_file.prf", crlf({"2", kRecord, kRecord}));
            write_file("mobs_name_file.prf", crlf({"Разбойник", "Тролль"}));
            monsters.emplace();
            monsters->load_monsters();
            monsters->add_monster();  // a third record, so that both files change
        },
        [&] {
            monsters->save_monsters({"Разбойник с тракта", {TFieldValue::of_text(2, "9"), TFieldValue::of_number(3, 3)}});
        });
    EXPECT_GT(figures.failed, 0);
    std::cout << "[ figures  ] monster save: " << figures.operations << " file operations, " << figures.runs
              << " saves with a fault, " << figures.failed << " reported, " << figures.kept_old
              << " kept the old files, " << figures.completed_new << " ended with the new ones\n";
}

}  // namespace
