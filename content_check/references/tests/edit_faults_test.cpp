// An insert is one save: under a failure of any file call, and when the
// program is killed at any moment, the folder holds, once the recovery of
// the next start has run, the whole old folder or the whole new one.

#include "content_check/references/folder_edits.h"
#include "reference_folder.h"
#include "runtime/exceptions.h"
#include "save/save_names.h"
#include "save/save_transaction.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using content::fields::Target;
using namespace content_check::references;
using namespace content_check::references::testing;

// The insert as the command makes it: planned, then written.
void insert_two_items() {
    const TFolderEdit edit = plan_insert(Target::Item, 2, 2);
    if (edit.verdict != Verdict::Done) throw runtime::Exception(edit.message.en);
    commit(edit);
}

TEST(InsertSave, EveryFailingFileCallLeavesTheOldFolderOrTheNew) {
    const auto figures = test_support::check_save_under_every_fault(write_reference_folder, insert_two_items);
    EXPECT_GT(figures.failed, 0);
    EXPECT_GT(figures.kept_old, 0);
    std::cout << "[ figures  ] insert: " << figures.operations << " file operations, " << figures.runs
              << " inserts with a fault, " << figures.failed << " reported, " << figures.kept_old
              << " kept the old files, " << figures.completed_new << " ended with the new ones\n";
}

// Another program's save between the command's read and its own replaces
// nothing: the command is refused, and the other program's bytes stay.
TEST(InsertSave, ReplacesNoFileAnotherProgramSavedAfterTheRead) {
    const std::vector<std::string> changed_by_another{"items_file.prf", "items_name_file.prf", "loot_file.prf"};
    for (const std::string& file : changed_by_another) {
        SCOPED_TRACE(file);
        test_support::WorkingFolder folder;
        write_reference_folder();
        const TFolderEdit edit = plan_insert(Target::Item, 2, 1);
        ASSERT_EQ(edit.verdict, Verdict::Done);
        const std::string theirs = test_support::read_file(file) + "\r\n";
        test_support::write_file(file, theirs);
        const test_support::FolderContents before = test_support::visible_files(test_support::folder_contents());
        try {
            commit(edit);
            ADD_FAILURE() << "the insert replaced another program's save";
        } catch (const runtime::ERefused& refused) {
            EXPECT_NE(std::string(refused.what()).find("изменён другой программой"), std::string::npos) << refused.what();
        }
        EXPECT_EQ(test_support::visible_files(test_support::folder_contents()), before);
    }
}

// The folder without the backups, which a killed first save may or may not
// have made, and without what a save keeps while it runs.
test_support::FolderContents files_of(const test_support::FolderContents& contents) {
    test_support::FolderContents files;
    for (const auto& [name, bytes] : test_support::visible_files(contents))
        if (!name.starts_with(runtime::kBackupFolderName)) files[name] = bytes;
    return files;
}

// Starts the program's insert; the child's id.
pid_t start_insert() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(CONTENT_CHECK_PROGRAM, CONTENT_CHECK_PROGRAM, "insert", "item", "2", "2", nullptr);
        ::_exit(127);
    }
    return child;
}

TEST(InsertSave, AKilledInsertIsCompletedOrUndoneAtTheNextStart) {
    test_support::WorkingFolder folder;
    write_reference_folder();
    const test_support::FolderContents old_files = files_of(test_support::folder_contents());
    const auto started = std::chrono::steady_clock::now();
    const pid_t whole = start_insert();
    ASSERT_GT(whole, 0);
    int status = 0;
    ::waitpid(whole, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const auto lasts = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    const test_support::FolderContents new_files = files_of(test_support::folder_contents());
    ASSERT_NE(old_files, new_files);

    // Kills from its start to a little after the time a whole run takes.
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<long> delay_us(0, lasts.count() * 5 / 4);
    int kept_old = 0, completed_new = 0;
    for (int run = 0; run < 60; ++run) {
        test_support::WorkingFolder fresh;
        write_reference_folder();
        const pid_t child = start_insert();
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        runtime::finish_interrupted_saves();
        const test_support::FolderContents after = test_support::folder_contents();
        EXPECT_EQ(test_support::visible_files(after), after) << "a piece of the save's work is left";
        const test_support::FolderContents files = files_of(after);
        if (files == old_files) ++kept_old;
        else if (files == new_files) ++completed_new;
        else ADD_FAILURE() << "after a kill the folder holds neither the old files nor the new ones";
    }
    std::cout << "[ figures  ] killed inserts (a whole one takes " << lasts.count() << " us): " << kept_old
              << " kept the old files, " << completed_new << " ended with the new ones\n";
}

}  // namespace
