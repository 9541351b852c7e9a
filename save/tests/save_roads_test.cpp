// The two roads of a save on a real full disk and for an ordinary user:
// a rename where it keeps everything, a rewrite in place where it would not.

#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "save/backups.h"
#include "save/save_transaction.h"
#include "runtime/text_file.h"
#include "system_fixtures.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using runtime_tests::child_say;
using runtime_tests::run_in_child;
using runtime_tests::SmallFileSystem;
using runtime_tests::failure_of;
using runtime_tests::info_of;
using test_support::list_folder;
using test_support::read_file;
using test_support::write_file;

namespace {

constexpr std::size_t kPage = 4096;

// The disk has exactly free_bytes left.
void leave_free(const SmallFileSystem& disk, std::size_t free_bytes) {
    write_file("room", std::string(free_bytes, 'r'));
    disk.fill("filler");
    ::unlink("room");
}

TEST(SaveRoads, AFullDiskLeavesTheOldFileByteForByteOnBothRoads) {
    const std::string old_bytes = "old content\r\n" + std::string(kPage - 13, 'o');
    const std::string new_bytes(3 * kPage, 'n');
    const struct {
        const char* road;
        bool hard_link;
        std::size_t free_bytes;
        bool reserve_refused;  // the file system cannot reserve blocks: the write itself runs out
        bool first_save;       // of the run: the old file is backed up first
        const char* message;
    } cases[] = {
        {"rename: the new content does not fit", false, kPage, false, false, "I/O error 112"},
        {"rename: the backup does not fit", false, 3 * kPage, false, true,
         "I/O error 112\nСохранение отменено: перед первым сохранением файл «a.prf» копируется в папку «.backup» "
         "рядом с ним, а эту копию записать не удалось. Ни один файл не изменён."},
        {"in place: no room to reserve", true, kPage, false, false, "I/O error 112"},
        {"in place: the write runs out of room", true, 4 * kPage, true, false,
         "I/O error 112\nФайл «a.prf» переписывается на месте, потому что у него есть другие имена (жёсткие "
         "ссылки), а замена отделила бы их; записать его не удалось, и прежнее содержимое возвращено. Ни один файл "
         "не изменён."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        SmallFileSystem disk(64 * kPage);
        if (!disk.available()) GTEST_SKIP() << "a small file system cannot be mounted here";
        write_file("a.prf", old_bytes);
        if (!c.first_save) runtime::remember_saved_this_run("a.prf");
        ::chmod("a.prf", 0640);
        if (c.hard_link) ::link("a.prf", "a twin.prf");
        const struct stat before = info_of("a.prf");
        leave_free(disk, c.free_bytes);
        std::string message;
        {
            std::optional<runtime::FileFaultScope> cannot_reserve;
            if (c.reserve_refused) cannot_reserve.emplace(runtime::FileFault{runtime::FileOperation::Resize, 1, EOPNOTSUPP});
            message = failure_of([&] { runtime::replace_file("a.prf", new_bytes); });
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(read_file("a.prf"), old_bytes);
        const struct stat after = info_of("a.prf");
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
        EXPECT_EQ(list_folder(), c.hard_link ? "a twin.prf a.prf filler" : "a.prf filler");
        EXPECT_FALSE(test_support::exists(".backup"));
    }
}

// A save by an ordinary user (nobody) in the test's folder; the child says
// its failure message, if any, and exits 0 when the save went through.
runtime_tests::ChildOutcome save_as_nobody(const runtime_tests::NobodysStateHome& state_home, const std::string& name,
                                           const std::string& content,
                                           std::optional<runtime::FileFault> fault = std::nullopt) {
    return run_in_child(
        [&] {
            state_home.use();
            std::optional<runtime::FileFaultScope> injected;
            if (fault) injected.emplace(*fault);
            const std::string message = failure_of([&] { runtime::replace_file(name, content); });
            child_say(message);
            return message.empty() ? 0 : 1;
        },
        true);
}

class SaveByAnotherUser : public testing::Test {
protected:
    void SetUp() override {
        if (!runtime_tests::can_drop_privileges()) GTEST_SKIP() << "needs root to run a child as another user";
        write_file("a.prf", "old content of a\r\n");
        ::chmod("a.prf", 0666);
        ASSERT_EQ(::chown("a.prf", 0, 0), 0);
        before = info_of("a.prf");
        // A later save of the run: backups are not what these tests are about.
        runtime::remember_saved_this_run("a.prf");
    }
    void expect_same_file_new_content(const std::string& content) {
        EXPECT_EQ(read_file("a.prf"), content);
        const struct stat after = info_of("a.prf");
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, 0u);
        EXPECT_EQ(after.st_gid, 0u);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(list_folder(), "a.prf");
    }
    runtime_tests::ChildOutcome save_as_nobody(const std::string& name, const std::string& content,
                                               std::optional<runtime::FileFault> fault = std::nullopt) {
        return ::save_as_nobody(state_home, name, content, fault);
    }
    test_support::WorkingFolder folder;
    runtime_tests::NobodysStateHome state_home;
    struct stat before {};
};

// In a shared folder a rename would give the file to the user who saved.
TEST_F(SaveByAnotherUser, KeepsTheFilesOwnerAndGroup) {
    ::chmod(".", 0777);
    const auto outcome = save_as_nobody("a.prf", "new\r\n");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.said;
    expect_same_file_new_content("new\r\n");
}

// A folder the user may not write still lets a file the user may write be
// saved, in place, with its journal and copy in the user's state folder; a
// new file cannot be made there, and without a state folder nothing is
// saved.
TEST_F(SaveByAnotherUser, InAFolderThatTakesNoNewFiles) {
    ::chmod(".", 0755);
    auto outcome = save_as_nobody("a.prf", "new, and longer than the old content\r\n");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.said;
    expect_same_file_new_content("new, and longer than the old content\r\n");
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(state_home.path()), {}), 2)
        << "rpg-content-tools/<folder> and nothing in it";

    ::chmod(state_home.path().c_str(), 0555);
    ::chown(state_home.path().c_str(), 0, 0);
    ::system(("rm -rf '" + state_home.path() + "/rpg-content-tools'").c_str());
    outcome = save_as_nobody("a.prf", "never written\r\n");
    EXPECT_EQ(outcome.said, "File access denied\nСохранение отменено: рабочая папка не даёт создать в ней новый файл, а "
                            "«a.prf» можно сохранить только вместе с журналом и копиями, по которым сохранение "
                            "завершится после сбоя. Папка «" + state_home.path() +
                                "/rpg-content-tools/" + std::to_string(info_of(".").st_dev) + "-" +
                                std::to_string(info_of(".").st_ino) + "» для них тоже недоступна. Ни один файл не изменён.");
    expect_same_file_new_content("new, and longer than the old content\r\n");

    outcome = save_as_nobody("b.prf", "new file\r\n");
    EXPECT_EQ(outcome.said, "File access denied");
    EXPECT_EQ(list_folder(), "a.prf");
}

TEST_F(SaveByAnotherUser, AFailedWriteInPlacePutsTheOldBytesBack) {
    const struct {
        const char* folder;
        mode_t mode;
        runtime::FileFault fault;  // the rewrite's write: after the recovery copy and the journal, if any
        const char* reason;
    } cases[] = {
        {"shared folder", 0777, {runtime::FileOperation::Write, 3, EIO}, "замена сменила бы его владельца или группу"},
        {"folder without new files", 0755, {runtime::FileOperation::Write, 3, EIO},
         "папка не даёт создать в ней новый файл"},
        {"shared folder, failed flush", 0777, {runtime::FileOperation::Flush, 3, EIO},
         "замена сменила бы его владельца или группу"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ::chmod(".", c.mode);
        const std::string old_bytes = read_file("a.prf");
        const auto outcome = save_as_nobody("a.prf", "new\r\n", c.fault);
        EXPECT_EQ(outcome.said, std::string("I/O error 1117\nФайл «a.prf» переписывается на месте, потому что ") +
                                    c.reason + "; записать его не удалось, и прежнее содержимое возвращено. Ни один "
                                               "файл не изменён.");
        expect_same_file_new_content(old_bytes);
    }
}

}  // namespace
