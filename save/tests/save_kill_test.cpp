// A child process loads its files and saves them in a loop and is killed at
// random moments. After each kill the recovery runs as at the next start,
// and the folders must hold one whole save: every file of the same
// generation, byte for byte, the backups of the children's first saves
// each a whole earlier generation (at most 20 of a file), and no piece of
// any save's work. In every fifth round another program saves while the
// child saves; its version must be what the folders hold at the end, since
// the child never asked to replace it.
//
// The folders: a writable one with three files (one plain, one with a
// second name that keeps it on the in-place road, one through a link into
// another folder); and, saved by an ordinary user, a folder that takes no
// new files with one, two and three files, whose journal and copies go to
// the user's state folder, and with two files and no ".backup", whose
// backups go there too.
//
// SAVE_KILL_SECONDS sets how long each runs (2 by default); the figures
// are printed.

#include "runtime/exceptions.h"
#include "runtime/text_file.h"
#include "save/backups.h"
#include "save/save_names.h"
#include "save/save_transaction.h"
#include "system_fixtures.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using test_support::list_folder;
using test_support::read_file;
using test_support::write_file;

namespace {

struct SharedCounters {
    std::atomic<long> generation_on_disk{0};  // set by the parent before each child starts
    std::atomic<long> started{0};             // the generation the child is saving
    std::atomic<long> finished{0};            // the last generation whose save returned
    std::atomic<long> saves_started{0};
    std::atomic<long> saves_finished{0};
    std::atomic<long> refused{0};  // saves refused over another program's change
    // Another program waits for the folder: the child pauses between saves
    // to give it its turn, as a user between two saves would.
    std::atomic<bool> another_waits{false};
};

struct KillCase {
    const char* name;
    std::vector<std::string> files;
    bool folder_takes_no_new_files;  // 0555, saved by nobody
    const char* listing;             // of the working folder, backups excepted
    bool no_backups_folder = false;  // where the folder takes no new files: the backups go to the state folder
};

// Shown in the test's name as the files it saves.
void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.files.size() << (c.files.size() == 1 ? " file" : " files") << (c.folder_takes_no_new_files ? ", folder takes no new files" : "");
}

// A file's content for a generation: its size changes with the generation,
// and every line names it, so that bytes of two saves never pass as one.
std::string content(const std::string& name, long generation) {
    const std::size_t lines = name == "c.prf" ? 3 : 400 + static_cast<std::size_t>(generation % 7) * 150;
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) text += name + " generation " + std::to_string(generation) + "\r\n";
    return text;
}

long generation_of(const std::string& bytes) {
    const auto at = bytes.find("generation ");
    return at == std::string::npos ? -1 : std::stol(bytes.substr(at + 11));
}

class SaveKills : public testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        if (GetParam().folder_takes_no_new_files && !runtime_tests::can_drop_privileges())
            GTEST_SKIP() << "needs root to run a child as another user";
        const auto& files = GetParam().files;
        const auto has = [&](const char* name) { return std::find(files.begin(), files.end(), name) != files.end(); };
        if (has("c.prf")) {
            fs::create_directory("sub");
            write_file("sub/c.prf", content("c.prf", 0));
            ::symlink("sub/c.prf", "c.prf");
        }
        for (const std::string& name : files)
            if (name != "c.prf") write_file(name, content(name, 0));
        if (has("b.prf")) ::link("b.prf", "b twin.prf");
        if (!GetParam().folder_takes_no_new_files) return;
        if (!GetParam().no_backups_folder) fs::create_directory(".backup");
        for (const char* owned : {".backup", "a.prf", "b.prf", "sub", "sub/c.prf"})
            if (fs::exists(owned)) runtime_tests::give_to_nobody(owned);
        ::chmod(".", 0555);
    }

    void as_this_user() const {
        if (!GetParam().folder_takes_no_new_files) return;
        state_home_.use();
        if (!runtime_tests::become_nobody()) ::_exit(125);
    }

    // The program loads its files, then saves them again and again; a save
    // refused over another program's change leaves it waiting to be killed.
    [[noreturn]] void save_until_killed(SharedCounters& shared) const {
        as_this_user();
        for (const std::string& name : GetParam().files) runtime::TextFileReader(name, runtime::ReadKind::ForTheWindow);
        for (long generation = shared.generation_on_disk + 1;; ++generation) {
            shared.started = generation;
            ++shared.saves_started;
            try {
                runtime::TSaveTransaction save;
                for (const std::string& name : GetParam().files) save.add_file(name, content(name, generation));
                save.commit();
            } catch (const runtime::ERefused& e) {
                if (std::string(e.what()).find("изменён другой программой") == std::string::npos) ::_exit(3);
                ++shared.refused;
                for (;;) ::pause();
            } catch (const runtime::Exception& e) {
                std::cerr << e.what() << "\n";
                ::_exit(3);
            }
            shared.finished = generation;
            ++shared.saves_finished;
            if (shared.another_waits) ::usleep(2000);
        }
    }

    // Another program, as the same user, saves that generation.
    void another_program_saves(long generation) const {
        const auto outcome = runtime_tests::run_in_child(
            [&] {
                if (GetParam().folder_takes_no_new_files) state_home_.use();
                runtime::TSaveTransaction save;
                for (const std::string& name : GetParam().files) save.add_file(name, content(name, generation));
                runtime_tests::child_say(runtime_tests::failure_of([&] { save.commit(); }));
                return 0;
            },
            GetParam().folder_takes_no_new_files);
        ASSERT_EQ(outcome.exit_code, 0);
        ASSERT_EQ(outcome.said, "");
    }

    // The next start, as the same user; its failure message, if any.
    std::string recover() const {
        if (!GetParam().folder_takes_no_new_files) return runtime_tests::failure_of(runtime::finish_interrupted_saves);
        const auto outcome = runtime_tests::run_in_child(
            [&] {
                state_home_.use();
                runtime_tests::child_say(runtime_tests::failure_of(runtime::finish_interrupted_saves));
                return 0;
            },
            true);
        return outcome.exit_code == 0 ? outcome.said : "the recovery did not run";
    }

    // Pieces of saves' work in the folders the saves use.
    long work_left() const {
        long found = 0;
        std::vector<fs::path> folders{".", ".backup", "sub"};
        if (fs::exists(state_home_.path() + "/rpg-content-tools"))
            for (const auto& entry : fs::recursive_directory_iterator(state_home_.path() + "/rpg-content-tools"))
                if (entry.is_directory()) folders.push_back(entry.path());
        for (const fs::path& folder : folders) {
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                if (name == runtime::kSaveJournalName || runtime::is_save_work_name(name)) ++found;
            }
        }
        return found;
    }

    // The backups folders: the content folder's and the state folder's.
    std::vector<fs::path> backups_folders() const {
        std::vector<fs::path> folders;
        if (fs::exists(".backup")) folders.emplace_back(".backup");
        if (fs::exists(state_home_.path() + "/rpg-content-tools"))
            for (const auto& entry : fs::recursive_directory_iterator(state_home_.path() + "/rpg-content-tools"))
                if (entry.is_directory() && entry.path().filename() == ".backup") folders.push_back(entry.path());
        return folders;
    }

    // The generation the folders hold, or -1 when they hold anything but one
    // whole save and whole backups of earlier ones.
    long generation_on_disk(std::string& trouble) const {
        if (list_folder() != GetParam().listing) trouble = "folder: " + list_folder();
        if (fs::exists("sub") && std::distance(fs::directory_iterator("sub"), {}) != 1) trouble += " another file beside sub/c.prf";
        const long generation = generation_of(read_file(GetParam().files.front()));
        for (const std::string& name : GetParam().files)
            if (read_file(name) != content(name, generation))
                trouble += " " + name + " is not generation " + std::to_string(generation);
        if (fs::exists("b twin.prf") && read_file("b twin.prf") != read_file("b.prf")) trouble += " the second name of b.prf differs";
        if (const long left = work_left()) trouble += " " + std::to_string(left) + " pieces of work left";
        std::map<std::string, std::size_t> backups;
        for (const fs::path& folder : backups_folders())
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                const std::string file(runtime::backed_up_file_of(name));
                ++backups[file];
                const std::string bytes = read_file(entry.path().string());
                const long backed_up = generation_of(bytes);
                if (!runtime::is_backup_name(name) || bytes != content(file, backed_up) || backed_up >= generation)
                    trouble += " backup " + name + " is no whole earlier generation";
            }
        for (const auto& [file, count] : backups)
            if (count > runtime::kMostBackupsPerFile) trouble += " " + std::to_string(count) + " backups of " + file;
        return trouble.empty() ? generation : -1;
    }

    test_support::WorkingFolder folder_;
    runtime_tests::NobodysStateHome state_home_;
};

TEST_P(SaveKills, AKilledSaveIsCompletedOrUndoneAtTheNextStart) {
    const char* seconds_text = std::getenv("SAVE_KILL_SECONDS");
    const auto run_for = std::chrono::duration<double>(seconds_text ? std::atof(seconds_text) : 2.0);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay_us(0, 15000);

    void* memory = ::mmap(nullptr, sizeof(SharedCounters), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto& shared = *new (memory) SharedCounters;

    long kills = 0, completed = 0, undone = 0, between = 0, left_for_recovery = 0, mixed = 0, others = 0;
    const auto until = std::chrono::steady_clock::now() + run_for;
    while (std::chrono::steady_clock::now() < until) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_until_killed(shared);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        // In every fifth round another program saves while the child saves:
        // its version must stay, for the child never asked.
        std::optional<long> others_generation;
        if (kills % 5 == 4) {
            others_generation = shared.started + 1000;
            shared.another_waits = true;
            another_program_saves(*others_generation);
            shared.another_waits = false;
            ::usleep(static_cast<useconds_t>(delay_us(random)));
            ++others;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: a save failed (seed " << seed << ")";
        ++kills;

        left_for_recovery += work_left();
        ASSERT_EQ(recover(), "") << "(after kill " << kills << ", seed " << seed << ")";

        std::string trouble;
        const long generation = generation_on_disk(trouble);
        if (!trouble.empty()) ++mixed;
        ASSERT_TRUE(trouble.empty()) << trouble << " (after kill " << kills << ", seed " << seed << ")";
        const long started = shared.started, finished = shared.finished;
        if (others_generation) {
            ASSERT_EQ(generation, *others_generation)
                << "the other program's save was replaced unasked (after kill " << kills << ", seed " << seed << ")";
        } else if (started == finished) ++between;
        else if (generation == started) ++completed;
        else if (generation == finished) ++undone;
        else FAIL() << "generation " << generation << " on disk, the child started " << started << " and finished "
                    << finished << " (seed " << seed << ")";
        shared.generation_on_disk = generation;
        shared.started = generation;
        shared.finished = generation;
    }
    std::cout << "[ figures  ] " << GetParam().name << ": " << kills << " kills during " << shared.saves_started
              << " saves started (" << shared.saves_finished << " finished); after the kill " << completed
              << " saves were completed by the recovery, " << undone << " undone, " << between
              << " kills fell between saves; " << left_for_recovery
              << " journals and pieces of work were left for the recovery; " << others
              << " times another program saved meanwhile, and its version stayed (" << shared.refused
              << " saves refused over it); after the recovery " << mixed
              << " folders held a mix, a torn file, a stray backup or a leftover (seed " << seed << ")\n";
    EXPECT_GT(kills, 0);
    ::munmap(memory, sizeof(SharedCounters));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SaveKills,
    testing::Values(KillCase{"WritableFolderThreeFiles", {"a.prf", "b.prf", "c.prf"}, false, "a.prf b twin.prf b.prf c.prf sub"},
                    KillCase{"FolderWithoutNewFilesOneFile", {"a.prf"}, true, "a.prf"},
                    KillCase{"FolderWithoutNewFilesTwoFiles", {"a.prf", "b.prf"}, true, "a.prf b twin.prf b.prf"},
                    KillCase{"FolderWithoutNewFilesThreeFiles", {"a.prf", "b.prf", "c.prf"}, true,
                             "a.prf b twin.prf b.prf c.prf sub"},
                    KillCase{"FolderWithoutNewFilesBackupsInTheStateFolder", {"a.prf", "b.prf"}, true,
                             "a.prf b twin.prf b.prf", true}),
    [](const testing::TestParamInfo<KillCase>& row) { return std::string(row.param.name); });

}  // namespace
