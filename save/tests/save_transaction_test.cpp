/*
 * Saves several files as one unit on a real file system and checks what is left behind, after
 * success, refusal, an injected fault or a wait for another program. File names are relative, so a
 * WorkingFolder has to exist before a fixture writes anything. The tests that aim at one operation
 * first run the same fixture and action in another folder to count operations, then repeat them
 * with the chosen one failing. A failed save must then leave the old contents, or a state that
 * finish_interrupted_saves brings to the new ones.
 */
#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "save/backups.h"
#include "save/save_transaction.h"
#include "runtime/text_file.h"
#include "system_fixtures.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using test_support::folder_contents;
using runtime_tests::failure_of;
using runtime_tests::info_of;
using test_support::list_folder;
using test_support::read_file;
using test_support::write_file;

namespace {

// Files are added in the order of the list, and the fault tests depend on that order to know which
// file comes last. Nothing is caught here, so a refused or failed commit reaches the test as an
// exception.
void save(std::initializer_list<std::pair<const char*, const char*>> files) {
    runtime::TSaveTransaction transaction;
    for (const auto& [name, content] : files) transaction.add_file(name, content);
    transaction.commit();
}

// The files were saved earlier in this run: no backup is due.
void later_save_of_the_run(std::initializer_list<const char*> names) {
    // Without this mark, the work for a backup could shift the numbered operation that a fault is
    // aimed at.
    for (const char* name : names) runtime::remember_saved_this_run(name);
}

// How many operations of that kind a save of these files makes in a fresh
// copy of the current fixture.
int operations_of(runtime::FileOperation kind, const std::function<void()>& fixture,
                  const std::function<void()>& action) {
    // The counting scope opens after the fixture has run, so only the action is measured. The
    // total doubles as the number of the last operation of that kind: with 3 renames counted, a
    // fault on rename 3 hits the final one.
    test_support::WorkingFolder folder;
    fixture();
    runtime::FileFaultScope counting;
    action();
    return counting.count(kind);
}

TEST(SaveTransaction, WritesEveryFileAndLeavesNothingElse) {
    test_support::WorkingFolder folder;
    write_file("a.prf", "old a");
    ::chmod("a.prf", 0640);
    // The umask belongs to the whole process and differs between machines. It is pinned for the
    // save, to make the mode of the new b.prf predictable, and put back before the checks.
    const mode_t mask = ::umask(022);
    save({{"a.prf", "new a\r\n"}, {"b.prf", "new b\r\n"}});
    ::umask(mask);
    EXPECT_EQ(read_file("a.prf"), "new a\r\n");
    EXPECT_EQ(read_file("b.prf"), "new b\r\n");
    // The mask 07777 drops the file type bits that st_mode also holds. The existing a.prf keeps
    // its 0640, while the new b.prf gets 0666 less the umask 022, which is 0644.
    EXPECT_EQ(info_of("a.prf").st_mode & 07777, 0640u);
    EXPECT_EQ(info_of("b.prf").st_mode & 07777, 0644u);
    EXPECT_EQ(list_folder(), "a.prf b.prf");
    // A file added twice is written once, with the content added last.
    runtime::TSaveTransaction twice;
    twice.add_file("a.prf", "first");
    twice.add_file("a.prf", "second");
    twice.commit();
    EXPECT_EQ(read_file("a.prf"), "second");
}

// Each file also carries the set-group-ID bit, and the backup's mode is compared with the plain
// mode. A file at 02640 must give a backup at 0640: the read permissions are copied and the
// special bit is not.
TEST(SaveTransaction, ABackupMayBeReadByWhoeverMayReadTheFile) {
    for (const mode_t mode : {0644u, 0640u, 0600u, 0444u}) {
        SCOPED_TRACE(mode);
        test_support::WorkingFolder folder;
        write_file("a.prf", "old a");
        ::chmod("a.prf", mode | S_ISGID);
        save({{"a.prf", "new a"}});
        const auto backups = std::filesystem::directory_iterator(".backup");
        // An empty .backup folder gives the end iterator, which must not be dereferenced, so the
        // test stops here in that case.
        ASSERT_NE(backups, std::filesystem::directory_iterator());
        EXPECT_EQ(info_of(backups->path().c_str()).st_mode & 07777, mode);
    }
}

// A run that saved within the same second as an earlier one keeps both
// backups: the later takes the next free second.
TEST(SaveTransaction, ABackupNeverReplacesAnother) {
    test_support::WorkingFolder folder;
    write_file("a.prf", "second run's a");
    ::mkdir(".backup", 0777);
    std::vector<std::string> earlier;
    // Names are taken for the current second and the three after it, because the clock may move on
    // before the save starts. If the loop starts at second 100, then 100 to 103 are occupied, and
    // a save at 100 or at 102 has to move on to 104.
    for (std::time_t moment = std::time(nullptr), last = moment + 3; moment <= last; ++moment) {
        earlier.push_back(runtime::backup_name_at("a.prf", moment));
        write_file(".backup/" + earlier.back(), "first run's a");
    }
    save({{"a.prf", "third run's a"}});
    const test_support::FolderContents backups = test_support::backups_in_folder();
    // Four planted backups and one new one make five. A smaller count would mean that a planted
    // backup was overwritten or that none was made.
    ASSERT_EQ(backups.size(), earlier.size() + 1);
    for (const std::string& name : earlier) EXPECT_EQ(backups.at(name), "first run's a") << name;
    // The new backup must come last in name order, after the planted ones, and hold what a.prf
    // contained just before this save.
    EXPECT_EQ(std::prev(backups.end())->second, "second run's a");
}

// The good target comes first and the bad one second. A save that checked and wrote file by file
// would already have changed a.prf when it reached the bad name, and the comparison with the
// earlier contents would show it.
TEST(SaveTransaction, EveryTargetIsCheckedBeforeAnyFileIsWritten) {
    const struct {
        const char* second;
        int code;
        const char* message;
    } cases[] = {
        {"folder.prf", 5, "File access denied"},       // a folder in the way
        {"missing/x.prf", 3, "Invalid filename"},       // no such folder
        {"plain.prf/x.prf", 3, "Invalid filename"},     // a file where a folder should be
        {"", 3, "Invalid filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        test_support::WorkingFolder folder;
        write_file("a.prf", "old a");
        write_file("plain.prf", "x");
        ::mkdir("folder.prf", 0755);
        const auto before = folder_contents();
        try {
            save({{"a.prf", "new a"}, {c.second, "new"}});
            // Reached only when the save did not throw. ADD_FAILURE records the failure and goes
            // on, so the folder is still compared below.
            ADD_FAILURE() << "saved";
        } catch (const runtime::EInOutError& e) {
            EXPECT_EQ(e.error_code(), c.code);
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(folder_contents(), before);
    }
}

// Covers a link to an existing file, one to a file not there yet, and one into another folder.
// Renaming a new file over the link's own name would turn the link into a plain file, so the save
// has to work on the name the link leads to.
TEST(SaveTransaction, SymbolicLinksStayLinks) {
    test_support::WorkingFolder folder;
    ::mkdir("elsewhere", 0755);
    write_file("real.prf", "old");
    ::symlink("real.prf", "link.prf");
    ::symlink("gone.prf", "dangling.prf");
    ::symlink("elsewhere/far.prf", "far.prf");
    save({{"link.prf", "new"}, {"dangling.prf", "made"}, {"far.prf", "far"}});
    EXPECT_EQ(read_file("real.prf"), "new");
    EXPECT_EQ(read_file("gone.prf"), "made");  // the file the link names is created
    EXPECT_EQ(read_file("elsewhere/far.prf"), "far");
    for (const char* link : {"link.prf", "dangling.prf", "far.prf"}) {
        // lstat describes the link itself. stat would follow it to the target, and S_ISLNK could
        // not be true.
        struct stat info {};
        ::lstat(link, &info);
        EXPECT_TRUE(S_ISLNK(info.st_mode)) << link;
    }
    EXPECT_EQ(list_folder(), "dangling.prf elsewhere far.prf gone.prf link.prf real.prf");
    EXPECT_EQ(test_support::exists("elsewhere/far.prf"), true);
    // The one entry is far.prf itself, so no temporary file stays behind in the target's folder
    // either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("elsewhere"), {}), 1);
}

// A rename puts a different file under the old name, so owner, group, mode and attributes survive
// only if the save carries them over. The inode comparison proves that the file really was
// replaced and did not just keep its own properties.
TEST(SaveTransaction, RenameKeepsOwnerGroupModeAndExtendedAttributes) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
    test_support::WorkingFolder folder;
    write_file("a.prf", "old");
    ASSERT_EQ(::chown("a.prf", 12345, 23456), 0);
    ::chmod("a.prf", 0604);
    // Not every file system accepts user attributes, so the attribute is checked later only if it
    // could be set here. The length 4 stores the text without its terminating zero; the zeroed
    // buffer below supplies one for the string comparison.
    const bool has_attribute = ::setxattr("a.prf", "user.note", "kept", 4, 0) == 0;
    const ino_t old_inode = info_of("a.prf").st_ino;
    runtime::replace_file("a.prf", "new");
    const struct stat now = info_of("a.prf");
    EXPECT_NE(now.st_ino, old_inode);  // replaced by a rename
    EXPECT_EQ(now.st_uid, 12345u);
    EXPECT_EQ(now.st_gid, 23456u);
    EXPECT_EQ(now.st_mode & 07777, 0604u);
    if (has_attribute) {
        char value[16] = {};
        EXPECT_EQ(::getxattr("a.prf", "user.note", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    EXPECT_EQ(list_folder(), "a.prf");
}

// A rename would give a.prf a new inode and leave the other name with the old content. The old
// text is longer than the new on purpose: an in-place write that did not cut the file would leave
// a tail of old bytes.
TEST(SaveTransaction, HardLinkedFileIsRewrittenInPlace) {
    test_support::WorkingFolder folder;
    write_file("a.prf", "old content, longer than the new");
    ::chmod("a.prf", 0602);
    ::link("a.prf", "other name.prf");
    const ino_t inode = info_of("a.prf").st_ino;
    save({{"a.prf", "new"}, {"b.prf", "b"}});
    EXPECT_EQ(read_file("a.prf"), "new");
    EXPECT_EQ(read_file("other name.prf"), "new");
    EXPECT_EQ(info_of("a.prf").st_ino, inode);
    EXPECT_EQ(info_of("a.prf").st_nlink, 2u);
    EXPECT_EQ(info_of("a.prf").st_mode & 07777, 0602u);
    EXPECT_EQ(list_folder(), "a.prf b.prf other name.prf");
}

TEST(SaveTransaction, InPlaceFailurePutsTheOldBytesBackAndSaysSo) {
    const auto fixture = [] {
        write_file("a.prf", "old a\r\n");
        ::link("a.prf", "a twin.prf");
        write_file("b.prf", "old b\r\n");
        later_save_of_the_run({"a.prf", "b.prf"});
    };
    const auto action = [] { save({{"b.prf", "new b\r\n"}, {"a.prf", "new a, longer\r\n"}}); };
    // Writes: b's new content, a's copy for the recovery, the journal, then
    // a in place.
    const runtime::FileFault fault{runtime::FileOperation::Write, 4, ENOSPC};
    // The fault is aimed by number, so the count is asserted first. If a save came to make more or
    // fewer writes, the fourth would no longer be the in-place one, and the test stops instead of
    // checking the wrong failure.
    ASSERT_EQ(operations_of(fault.operation, fixture, action), 4);
    test_support::WorkingFolder folder;
    fixture();
    const auto before = folder_contents();
    std::string message;
    {
        // The scope ends before the results are read, so the fault is active during the action
        // alone.
        runtime::FileFaultScope inject(fault);
        message = failure_of(action);
    }
    EXPECT_EQ(message,
              "I/O error 112\nФайл «a.prf» переписывается на месте, потому что у него есть другие имена (жёсткие "
              "ссылки), а замена отделила бы их; записать его не удалось, и прежнее содержимое возвращено. Ни один "
              "файл не изменён.");
    // Covers all the names at once: a.prf and its twin hold the old bytes again, and b.prf, whose
    // new content had already been written, was not replaced.
    EXPECT_EQ(folder_contents(), before);
}

// With several files the renames cannot happen at one instant, so a failure between them leaves a
// mixed set. The test pins that state, the message that describes it, and the recovery that
// resolves it forwards to the new files.
TEST(SaveTransaction, FailureBetweenRenamesIsCompletedAtTheNextStart) {
    const auto fixture = [] {
        write_file("items.prf", "old items");
        write_file("names.prf", "old names");
        later_save_of_the_run({"items.prf", "names.prf"});
    };
    const auto action = [] { save({{"items.prf", "new items"}, {"names.prf", "new names"}}); };
    // The last rename of a save puts its last file in place.
    const int renames = operations_of(runtime::FileOperation::Rename, fixture, action);
    test_support::WorkingFolder folder;
    fixture();
    std::string message;
    {
        runtime::FileFaultScope inject({runtime::FileOperation::Rename, renames, EIO});
        message = failure_of(action);
    }
    EXPECT_EQ(message,
              "I/O error 1117\nСохранение прервано: новыми уже заменены «items.prf», ещё не заменены «names.prf». "
              "Новое содержимое остальных файлов ждёт рядом с ними: программа завершит сохранение при следующем "
              "запуске или загрузке.");
    // The first file is new and the second still old, just as the message says. The recovery below
    // must not undo the first.
    EXPECT_EQ(read_file("items.prf"), "new items");
    EXPECT_EQ(read_file("names.prf"), "old names");
    // The fault is no longer active, so the recovery can put the waiting content in place. The
    // listing afterwards shows that the journal and the waiting copy are gone.
    runtime::finish_interrupted_saves();
    EXPECT_EQ(read_file("names.prf"), "new names");
    EXPECT_EQ(list_folder(), "items.prf names.prf");
}

TEST(SaveTransaction, FailureAfterTheRenamesIsReported) {
    const auto fixture = [] { write_file("a.prf", "old"); };
    const auto action = [] { save({{"a.prf", "new a"}, {"b.prf", "new b"}}); };
    // The number of the last folder flush is counted, not written down, so the test does not
    // depend on how many flushes a save makes.
    const int flushes = operations_of(runtime::FileOperation::FolderFlush, fixture, action);
    test_support::WorkingFolder folder;
    fixture();
    std::string message;
    {
        runtime::FileFaultScope inject({runtime::FileOperation::FolderFlush, flushes, EIO});
        message = failure_of(action);
    }
    EXPECT_EQ(message,
              "I/O error 1117\nФайлы «a.prf» и «b.prf» заменены новыми, но записать изменения на диск не удалось. "
              "Программа проверит сохранение при следующем запуске или загрузке.");
    // Both files already hold the new content, so the recovery must keep them and clear away
    // whatever the failed save left.
    runtime::finish_interrupted_saves();
    EXPECT_EQ(read_file("a.prf"), "new a");
    EXPECT_EQ(read_file("b.prf"), "new b");
    EXPECT_EQ(list_folder(), "a.prf b.prf");
}

// Three kinds of leftovers lie in the folder: those of a dead save, which go at the next save;
// those under a lock, which stay while it is held; and a file with a similar name that belongs to
// someone else, which stays for good.
TEST(SaveRecovery, ASaveClearsStaleWorkButNotWhatARunningSaveHolds) {
    test_support::WorkingFolder folder;
    write_file(".save-in-progress.1-aa.1", "stale");
    write_file(".save-in-progress.1-aa.journal", "stale");
    write_file(".save-in-progress.2-bb.1", "held");
    write_file(".saving-Ab3x9Z", "left by a killed save of an earlier build");
    write_file(".saving-notes", "someone's own file");
    // Another save's lock: a different open file of the same process is
    // locked out like another process.
    const int held = ::open(".save-in-progress.2-bb.1", O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    runtime::replace_file("a.prf", "new");
    EXPECT_EQ(list_folder(), ".save-in-progress.2-bb.1 .saving-notes a.prf");
    ::close(held);
    // The lock went when its only descriptor was closed, so the same file now counts as stale and
    // is removed.
    runtime::finish_interrupted_saves();
    EXPECT_EQ(list_folder(), ".saving-notes a.prf");
}

// The child takes the lock on the folder, then reports through the pipe, so the parent cannot
// start its save too early. The child sleeps for 300 ms, but only 100 ms of waiting is demanded,
// which leaves room for a parent that is scheduled late.
TEST(SaveTransaction, WaitsForAnotherProgramsSaveInTheSameFolder) {
    test_support::WorkingFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // The lock is on the folder itself, not on a file in it. It ends when the child exits and
        // the system closes the descriptor.
        const int fd = ::open(".", O_RDONLY | O_DIRECTORY);
        ::flock(fd, LOCK_EX);
        (void)!::write(ready[1], "x", 1);
        ::usleep(300'000);
        ::_exit(0);
    }
    char x;
    ASSERT_EQ(::read(ready[0], &x, 1), 1);
    const auto started = std::chrono::steady_clock::now();
    runtime::replace_file("a.prf", "new");
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    EXPECT_EQ(read_file("a.prf"), "new");
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

// Every failure of every operation, on the two roads and through links.
TEST(SaveTransaction, EveryFailureLeavesTheOldFilesOrTheNew) {
    const struct {
        const char* what;
        std::function<void()> prepare;
        // The member has the name of the free function above. The lambdas in the table lie outside
        // the struct's scope, so save inside them means the function.
        std::function<void()> save;
    } cases[] = {
        {"one file", [] { write_file("a.prf", "old a\r\n"); }, [] { runtime::replace_file("a.prf", "new a\r\n"); }},
        {"two files, one new",
         [] { write_file("a.prf", "old a\r\n"); },
         [] { save({{"a.prf", "new a\r\n"}, {"b.prf", "new b\r\n"}}); }},
        {"three files: in place, through a link to another folder, plain",
         [] {
             // The second name sends a.prf down the in-place road, b.prf leads into another folder
             // and c.prf is a plain replacement, so a fault can strike between the different roads
             // of one save.
             write_file("a.prf", "old a\r\n");
             ::link("a.prf", "a twin.prf");
             ::mkdir("elsewhere", 0755);
             write_file("elsewhere/b.prf", "old b\r\n");
             ::symlink("elsewhere/b.prf", "b.prf");
             write_file("c.prf", "old c\r\n");
         },
         [] { save({{"a.prf", "new a, longer than before\r\n"}, {"b.prf", "new b\r\n"}, {"c.prf", "c\r\n"}}); }},
        {"two files in place",
         [] {
             // One file shrinks and the other grows. Putting the old bytes back therefore has to
             // restore a cut tail in a.prf and remove surplus bytes from b.prf.
             write_file("a.prf", "old a, long\r\n");
             ::link("a.prf", "a twin.prf");
             write_file("b.prf", "old b\r\n");
             ::link("b.prf", "b twin.prf");
         },
         [] { save({{"a.prf", "a\r\n"}, {"b.prf", "new b, longer\r\n"}}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto figures = test_support::check_save_under_every_fault(c.prepare, c.save);
        // A run in which no save reported a failure would mean that the faults never took effect.
        EXPECT_GT(figures.failed, 0);
        std::cout << "[ figures  ] " << c.what << ": " << figures.operations << " file operations, " << figures.runs
                  << " saves with a fault, " << figures.failed << " reported, " << figures.kept_old
                  << " kept the old files, " << figures.completed_new << " ended with the new ones\n";
    }
}

// The same, saved by an ordinary user in a folder of its own that takes no
// new files: the journal and the copies go to the user's state folder.
TEST(SaveTransaction, EveryFailureInAFolderThatTakesNoNewFilesLeavesTheOldFilesOrTheNew) {
    // Root is not bound by folder permissions, so the closed folder has an effect only in a child
    // that runs as another user.
    if (!runtime_tests::can_drop_privileges()) GTEST_SKIP() << "needs root to run a child as another user";
    // Has to be the last step of a fixture: after mode 0555 an ordinary user can create nothing
    // more in the folder. The .backup folder is made first for the same reason and stays writable
    // for its owner.
    const auto no_new_files = [] {
        ::mkdir(".backup", 0755);
        ::chmod(".", 0555);
    };
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> save;
    } cases[] = {
        {"one file",
         [&] {
             write_file("a.prf", "old a\r\n");
             no_new_files();
         },
         [] { runtime::replace_file("a.prf", "new a, longer\r\n"); }},
        {"two files",
         [&] {
             write_file("a.prf", "old a\r\n");
             write_file("b.prf", "old b, long\r\n");
             no_new_files();
         },
         [] { save({{"a.prf", "new a, longer\r\n"}, {"b.prf", "b\r\n"}}); }},
        {"two files, backed up in the state folder",
         [&] {
             // No .backup folder is made before the folder is closed, so the backups have to go
             // elsewhere as well.
             write_file("a.prf", "old a\r\n");
             write_file("b.prf", "old b, long\r\n");
             ::chmod(".", 0555);
         },
         [] { save({{"a.prf", "new a, longer\r\n"}, {"b.prf", "b\r\n"}}); }},
        {"three files, one through a link to another folder",
         [&] {
             write_file("a.prf", "old a\r\n");
             write_file("b.prf", "old b\r\n");
             ::mkdir("elsewhere", 0755);
             // This folder stays open for new files while the working folder does not, so one save
             // has to handle both kinds.
             write_file("elsewhere/c.prf", "old c\r\n");
             ::symlink("elsewhere/c.prf", "c.prf");
             no_new_files();
         },
         [] { save({{"a.prf", "a\r\n"}, {"b.prf", "new b, longer\r\n"}, {"c.prf", "new c\r\n"}}); }},
    };
    runtime_tests::NobodysStateHome state_home;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto outcome = runtime_tests::run_in_child(
            [&] {
                // Runs inside the child, before its first save, and so leaves the parent's own
                // state folder setting alone.
                state_home.use();
                const auto figures = test_support::check_save_under_every_fault(c.prepare, c.save);
                runtime_tests::child_say(std::to_string(figures.operations) + " file operations, " +
                                         std::to_string(figures.runs) + " saves with a fault, " +
                                         std::to_string(figures.failed) + " reported, " +
                                         std::to_string(figures.kept_old) + " kept the old files, " +
                                         std::to_string(figures.completed_new) + " ended with the new ones");
                // Expectations that fail in the child are recorded in its own memory, so the exit
                // code carries the verdict to the parent: 1 if a check failed or no save reported
                // a failure, otherwise 0. The figures travel as text through child_say.
                return testing::Test::HasFailure() || figures.failed == 0 ? 1 : 0;
            },
            true);
        EXPECT_EQ(outcome.exit_code, 0) << "the failures are shown above";
        std::cout << "[ figures  ] folder without new files, " << c.what << ": " << outcome.said << "\n";
    }
}

}  // namespace
