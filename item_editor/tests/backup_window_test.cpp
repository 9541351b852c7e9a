// Backups through the item editor's Save: the run's first save of a file
// keeps it as it was in ".backup", later saves and failed ones none.

#include "item_editor/main_form.h"
#include "save/save_messages.h"
#include "save/save_transaction.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using item_editor::TForm1;
using test_support::backups_in_folder;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;
namespace user = ui::testing;

namespace {

// The first line is the record count, the second the record; the level that the tests change is
// its fourth number.
const std::string kItems = crlf({"1", "1,11,1,4,2,2,1,1,5,1,2,12,0,0,0,0,0,0,0,0,0,0,0,0,"});
// The bytes are "Меч" in Windows-1251, the encoding of the names file.
const std::string kNames = crlf({"\xCC\xE5\xF7"});

// Starts each test with one stored item, already loaded, since a save before a Load would be
// refused. The folder is declared ahead of the form, so it exists before the window does and
// outlives it.
class ItemBackups : public testing::Test {
protected:
    ItemBackups() : form(content::Edition::Full) {
        write_file("items_file.prf", kItems);
        write_file("items_name_file.prf", kNames);
        form.show();
        user::click(form.Button1);
    }
    // The write fault is not part of the fixture and would carry over into the next test if one
    // ended before clearing it.
    ~ItemBackups() override { runtime::set_write_fault_for_tests({}); }

    // Callers pass a new level each time, because a save that leaves the bytes as they were makes
    // no backup.
    void save_with_level(const char* level) {
        user::replace_text(form.lvl_form, QString::fromLatin1(level));
        user::click(form.button_save);
    }

    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    TForm1 form;
};

// The names of the backups, each stamp cut to its length.
std::vector<std::string> backed_up_files(const test_support::FolderContents& backups) {
    std::vector<std::string> files;
    for (const auto& [name, bytes] : backups) {
        // The last dot parts name and stamp: "items_file.prf.20240101-000010" gives
        // "items_file.prf" and a stamp of 8 + 1 + 6 = 15 characters.
        const auto dot = name.rfind('.');
        EXPECT_EQ(name.size() - dot - 1, 15u) << name;
        files.push_back(name.substr(0, dot));
    }
    return files;
}

TEST_F(ItemBackups, TheFirstSaveOfARunBacksUpEachFileOnceAndAFailedSaveNone) {
    runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
    save_with_level("7");
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(ui::testing::first_line(messages.take_errors()), "I/O error 112");
    EXPECT_TRUE(backups_in_folder().empty());
    EXPECT_FALSE(std::filesystem::exists(".backup")) << "the failed save left the folder it made";

    // Both files change: a file whose bytes stay the same is not backed up.
    user::replace_text(form.name_form, QStringLiteral("Щит"));
    save_with_level("8");
    EXPECT_EQ(messages.take_errors(), "");
    auto backups = backups_in_folder();
    EXPECT_EQ(backed_up_files(backups), (std::vector<std::string>{"items_file.prf", "items_name_file.prf"}));
    // The folder's contents come sorted by name, and "items_file" stands before "items_name_file",
    // so the first backup is that of the records.
    EXPECT_EQ(backups.begin()->second, kItems);
    EXPECT_EQ(std::next(backups.begin())->second, kNames);

    const std::string first_save = read_file("items_file.prf");
    save_with_level("9");
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_NE(read_file("items_file.prf"), first_save);
    EXPECT_EQ(backups_in_folder(), backups) << "a second save of the run makes none";
}

TEST_F(ItemBackups, TheTwentyFirstBackupRemovesTheOldest) {
    std::filesystem::create_directory(".backup");
    // Seconds 10 to 29 make twenty backups whose names sort by age. The save adds the
    // twenty-first, so 000010 has to go and 000011 becomes the oldest.
    for (int second = 10; second < 30; ++second)
        write_file(".backup/items_file.prf.20240101-0000" + std::to_string(second), "earlier\r\n");
    save_with_level("8");
    EXPECT_EQ(messages.take_errors(), "");
    const auto backups = backups_in_folder();
    EXPECT_EQ(backups.count("items_file.prf.20240101-000010"), 0u);
    EXPECT_EQ(backups.count("items_file.prf.20240101-000011"), 1u);
    EXPECT_EQ(std::count_if(backups.begin(), backups.end(),
                            [](const auto& backup) { return backup.first.starts_with("items_file.prf."); }),
              20);
    // The older backups hold "earlier", so a single match shows that the new one was made and
    // kept.
    EXPECT_EQ(std::count_if(backups.begin(), backups.end(), [](const auto& backup) { return backup.second == kItems; }), 1);
}

TEST_F(ItemBackups, ABackupsFolderThatTakesNoBackupRefusesTheSave) {
    // A plain file under the folder's name keeps the folder from being made. The save must then
    // stop before it replaces either file.
    write_file(".backup", "a file where the backups folder should be");
    save_with_level("8");
    EXPECT_EQ(messages.take_errors(),
              QString::fromStdString(runtime::backup_failed_message("File access denied", "items_file.prf")));
    EXPECT_EQ(read_file("items_file.prf"), kItems);
    EXPECT_EQ(read_file("items_name_file.prf"), kNames);
    EXPECT_EQ(test_support::list_folder(), "items_file.prf items_name_file.prf");
}

}  // namespace
