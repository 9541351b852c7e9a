// What a start of a program does with what an interrupted save, or someone
// else, left in its content folder and its state folder: the item editor
// is started on a prepared folder (--quit-after-start, its messages on the
// standard error) and the folders are compared after it ended.

#include "journal_fixtures.h"
#include "runtime/exceptions.h"
#include "runtime/file_descriptor.h"
#include "save/save_messages.h"
#include "system_fixtures.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using runtime::SaveJournal;
using runtime_tests::entry;
using runtime_tests::journal_here;
using runtime_tests::work;
using test_support::read_file;
using test_support::write_file;

namespace {

constexpr auto Committed = SaveJournal::State::Committed;
constexpr auto Rename = SaveJournal::Road::Rename;
constexpr auto InPlace = SaveJournal::Road::InPlace;
constexpr auto Backup = SaveJournal::Road::Backup;

struct Start {
    int exit_code = -1;
    std::string errors;  // what it wrote on the standard error
};

// Starts the item editor on the folder with that home and state home, as
// root or as the user nobody, and waits for it to end.
Start start_the_program(const std::string& folder, const std::string& home, const std::string& state_home,
                        bool as_nobody) {
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        ::dup2(pipe_ends[1], STDERR_FILENO);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("XDG_STATE_HOME", state_home.c_str(), 1);
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
        if (as_nobody && !runtime_tests::become_nobody()) ::_exit(125);
        ::execl(ITEM_EDITOR_PROGRAM, "item_editor", "--quit-after-start", folder.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(pipe_ends[1]);
    Start start;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    pollfd waiting{pipe_ends[0], POLLIN, 0};
    char buffer[4096];
    while (std::chrono::steady_clock::now() < give_up) {
        if (::poll(&waiting, 1, 1000) <= 0) continue;
        const ssize_t got = ::read(pipe_ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        start.errors.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    ::kill(child, SIGKILL);  // one that did not end is stopped
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status)) start.exit_code = WEXITSTATUS(status);
    return start;
}

// Every entry under a folder, with the bytes of its files.
std::map<std::string, std::string> tree(const fs::path& top) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        found[fs::relative(entry.path(), top).string()] =
            entry.is_regular_file() ? read_file(entry.path().string()) : "<not a file>";
    return found;
}

// The top folder of a test: the content folder "game" in it, made the
// working folder, and a state home beside it.
class ProgramStart : public testing::Test {
protected:
    ProgramStart() {
        fs::create_directories("game");
        fs::create_directories("state");
        fs::create_directories("home/runtime");
        ::chmod("home/runtime", 0700);
        fs::current_path("game");
        write_file("items_file.prf", kItems);
    }

    Start start_the_program(bool as_nobody = false) const {
        return ::start_the_program(game(), top_.path() + "/home", state_home(), as_nobody);
    }

    // The state folder of the content folder, made, for the user alone.
    std::string state_folder() const {
        const struct stat here = runtime_tests::info_of(".");
        const std::string suite = state_home() + "/rpg-content-tools";
        const std::string state = suite + "/" + std::to_string(here.st_dev) + "-" + std::to_string(here.st_ino);
        fs::create_directories(state);
        ::chmod(suite.c_str(), 0700);
        ::chmod(state.c_str(), 0700);
        return state;
    }
    std::string state_home() const { return top_.path() + "/state"; }
    std::string game() const { return top_.path() + "/game"; }
    std::string top_path() const { return top_.path(); }

    static inline const std::string kItems = test_support::crlf({"1", "1,11,1,4,2,2,1,1,5,1,2,12,0,0,0,0,0,0,0,0,0,0,0,0,"});
    static inline const std::string kPlanted = test_support::crlf({"1", "9,9,9,9,9,9,9,9,9,9,9,9,0,0,0,0,0,0,0,0,0,0,0,0,"});

private:
    test_support::WorkingFolder top_;
};

// ".backup" a link to a folder outside holding more backups of the file
// than are kept, and a decided save whose backup never reached it.
TEST_F(ProgramStart, NeverFollowsTheBackupsFolderOutOfTheContentFolder) {
    fs::create_directories("../outside");
    for (int second = 10; second < 35; ++second)
        write_file("../outside/items_file.prf.20240101-0000" + std::to_string(second), "an outside file");
    ::symlink("../outside", ".backup");
    write_file(work("1"), kPlanted);
    write_file(".save-in-progress",
               runtime::journal_text(journal_here(Committed, {entry(Rename, 1, kPlanted, "items_file.prf"),
                                                              entry(Backup, 1, kItems, "items_file.prf.20250101-000000")})));
    const auto outside = tree("../outside");
    const Start start = start_the_program();
    EXPECT_EQ(start.exit_code, 0) << start.errors;
    EXPECT_EQ(tree("../outside"), outside) << "all 25 outside files are still there";
    EXPECT_EQ(read_file("items_file.prf"), kPlanted) << "the save the journal proves is completed";
    EXPECT_NE(start.errors.find(runtime::lost_backups_message({".backup/items_file.prf.20250101-000000"})),
              std::string::npos)
        << start.errors;
}

// A state folder of another user, or one that others may write, with a
// journal planted in it: nothing is done by it, and the start says which
// folder it is.
TEST_F(ProgramStart, TrustsNoStateFolderOfAnotherUserOrOpenToOthers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    for (const bool another_owner : {true, false}) {
        SCOPED_TRACE(another_owner ? "another user's" : "open to others");
        const std::string state = state_folder();
        write_file(state + "/" + work("1.copy"), kPlanted);
        write_file(state + "/.save-in-progress",
                   runtime::journal_text(journal_here(Committed, {entry(InPlace, 1, kPlanted, "items_file.prf")})));
        if (another_owner) runtime_tests::give_to_nobody(state);
        else ::chmod(state.c_str(), 0777);
        const auto before = tree(state_home());
        const Start start = start_the_program();
        EXPECT_EQ(read_file("items_file.prf"), kItems);
        EXPECT_EQ(tree(state_home()), before);
        EXPECT_NE(start.errors.find(runtime::untrusted_state_folder_message(state)), std::string::npos) << start.errors;
        fs::remove_all(state_home() + "/rpg-content-tools");
    }
}

// A state journal of a removed folder whose device and inode this folder
// got: it is kept aside with a message, never carried out.
TEST_F(ProgramStart, AppliesNoStateJournalOfAnotherFolderWithThisOnesInode) {
    const std::string state = state_folder();
    write_file(state + "/" + work("1.copy"), kPlanted);
    SaveJournal journal = journal_here(Committed, {entry(InPlace, 1, kPlanted, "items_file.prf")});
    journal.folder_path = "/home/designer/removed-game";
    write_file(state + "/.save-in-progress", runtime::journal_text(journal));
    const auto before = tree(state_home());
    const Start start = start_the_program();
    EXPECT_EQ(read_file("items_file.prf"), kItems);
    EXPECT_EQ(tree(state_home()), before);
    EXPECT_NE(start.errors.find(runtime::foreign_journal_message(state + "/.save-in-progress")), std::string::npos)
        << start.errors;
}

// The state folder cannot be looked at during one start: that start
// finishes nothing and clears nothing (the backup that the state journal's
// save made stays); the next one completes the save.
TEST_F(ProgramStart, LeavesWhatItCannotLookAtForTheNextStart) {
    if (!runtime_tests::can_drop_privileges()) GTEST_SKIP() << "needs root to start the program as another user";
    const std::string state = state_folder();
    write_file(state + "/" + work("1.copy"), kPlanted);
    write_file(state + "/.save-in-progress",
               runtime::journal_text(journal_here(Committed, {entry(InPlace, 1, kPlanted, "items_file.prf"),
                                                              entry(Backup, 1, kItems, "items_file.prf.20250101-000000")})));
    fs::create_directory(".backup");
    write_file(".backup/" + work("1.backup"), kItems);
    for (const auto& entry : fs::recursive_directory_iterator(top_path()))
        runtime_tests::give_to_nobody(entry.path().string());
    runtime_tests::give_to_nobody(top_path());
    const std::string suite = state_home() + "/rpg-content-tools";

    ::chmod(suite.c_str(), 0600);  // the suite's folder lets nobody through, its owner included
    Start start = start_the_program(true);
    EXPECT_NE(start.errors.find("Не удалось проверить «" + state + "»"), std::string::npos) << start.errors;
    EXPECT_EQ(read_file("items_file.prf"), kItems);
    EXPECT_EQ(read_file(".backup/" + work("1.backup")), kItems) << "the save's backup is kept";

    ::chmod(suite.c_str(), 0700);
    start = start_the_program(true);
    EXPECT_EQ(start.exit_code, 0) << start.errors;
    EXPECT_EQ(read_file("items_file.prf"), kPlanted);
    EXPECT_EQ(read_file(".backup/items_file.prf.20250101-000000"), kItems);
}

}  // namespace
