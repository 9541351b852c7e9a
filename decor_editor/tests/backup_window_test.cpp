// Backups through the decoration editor's Save: the run's first save of a
// map keeps both its files as they were in ".backup", later saves and
// failed ones none.

#include "decor_editor/main_form.h"
#include "save/save_transaction.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"
#include "ui/cursor.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

using test_support::backups_in_folder;
using test_support::read_file;
using test_support::write_file;

void copy_sample(const std::string& name) { write_file(name, read_file(std::string(SAMPLE_DIR "/") + name)); }

TEST(DecorEditorBackups, TheFirstSaveOfAMapBacksUpBothFilesOnceAndAFailedSaveNone) {
    test_support::WorkingFolder folder;
    ui::testing::MessageRecorder messages;
    for (const char* name : {"decor_block.bmp", "map01.prf", "dec_map01.prf"}) copy_sample(name);
    const std::string ground = read_file("map01.prf"), decorations = read_file("dec_map01.prf");
    decor_editor::TForm1 form;
    form.show();
    ui::testing::click(form.Button1);  // map 1
    ASSERT_EQ(messages.take_errors(), "");

    runtime::set_write_fault_for_tests([](const std::string&) { return EIO; });
    ui::testing::click(form.Button3);
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(ui::testing::first_line(messages.take_errors()), "I/O error 1117");
    EXPECT_TRUE(backups_in_folder().empty());

    // Both layers change (as a click on the map would change them): a file
    // whose bytes stay the same is not backed up.
    form.ground.at(1, 1) = 2;
    form.decorations.at(1, 1) = 3;
    ui::testing::click(form.Button3);
    EXPECT_EQ(messages.take_errors(), "");
    const auto backups = backups_in_folder();
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_TRUE(backups.begin()->first.starts_with("dec_map01.prf.20"));
    EXPECT_EQ(backups.begin()->second, decorations);
    EXPECT_TRUE(std::next(backups.begin())->first.starts_with("map01.prf.20"));
    EXPECT_EQ(std::next(backups.begin())->second, ground);

    form.ground.at(1, 1) = 0;
    ui::testing::click(form.Button3);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_NE(read_file("map01.prf"), ground);
    EXPECT_EQ(backups_in_folder(), backups);
    EXPECT_EQ(test_support::list_folder(), "dec_map01.prf decor_block.bmp map01.prf");
}

}  // namespace
