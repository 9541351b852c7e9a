// The backups a save keeps of the files it replaces: once per run per
// changed file, at most 20 of a file, the oldest by age removed first.

#include "save/backups.h"
#include "save/save_journal.h"
#include "save/save_names.h"
#include "save/save_transaction.h"
#include "journal_fixtures.h"
#include "system_fixtures.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using runtime_tests::info_of;
using test_support::backups_in_folder;
using test_support::read_file;
using test_support::write_file;

namespace {

void save(std::initializer_list<std::pair<const char*, std::string>> files) {
    runtime::TSaveTransaction transaction;
    for (const auto& [name, content] : files) transaction.add_file(name, content);
    transaction.commit();
}

// The contents of the backups of one file, oldest name first.
std::vector<std::string> backups_of(const std::string& file) {
    std::vector<std::string> contents;
    for (const auto& [name, bytes] : backups_in_folder())
        if (runtime::backed_up_file_of(name) == file) contents.push_back(bytes);
    return contents;
}

TEST(SaveBackups, AFileWhoseBytesStayTheSameIsNeitherReplacedNorBackedUp) {
    test_support::WorkingFolder folder;
    write_file("items.prf", "items 1");
    write_file("names.prf", "names 1");
    const struct stat items_before = info_of("items.prf");

    save({{"items.prf", "items 1"}, {"names.prf", "names 2"}});
    EXPECT_EQ(backups_of("items.prf"), std::vector<std::string>{});
    EXPECT_EQ(backups_of("names.prf"), std::vector<std::string>{"names 1"});
    const struct stat items_after = info_of("items.prf");
    EXPECT_EQ(items_after.st_ino, items_before.st_ino) << "replaced by its own bytes";
    EXPECT_EQ(items_after.st_mtim.tv_nsec, items_before.st_mtim.tv_nsec);

    // The run's first save that changes a file backs it up.
    save({{"items.prf", "items 2"}, {"names.prf", "names 3"}});
    EXPECT_EQ(read_file("items.prf"), "items 2");
    EXPECT_EQ(backups_of("items.prf"), std::vector<std::string>{"items 1"});
    EXPECT_EQ(backups_of("names.prf"), std::vector<std::string>{"names 1"});

    // A save that changes nothing writes nothing.
    const auto before = test_support::folder_contents();
    save({{"items.prf", "items 2"}, {"names.prf", "names 3"}});
    EXPECT_EQ(test_support::folder_contents(), before);
}

}  // namespace

// One run of a program that saves a.prf once, in a process of its own, with
// the local time of that zone (POSIX form: "UTC-1" is an hour ahead).
void run_that_saves(const std::string& zone, const std::string& content) {
    const auto outcome = runtime_tests::run_in_child(
        [&] {
            ::setenv("TZ", zone.c_str(), 1);
            ::tzset();
            runtime_tests::child_say(runtime_tests::failure_of([&] { runtime::replace_file("a.prf", content); }));
            return 0;
        },
        false);
    ASSERT_EQ(outcome.exit_code, 0);
    ASSERT_EQ(outcome.said, "");
}

// What the backups would be had a clock that ran that many seconds ahead
// made them: their names (stamped in UTC) and their times that much later.
void as_made_by_a_clock_ahead(long seconds) {
    for (const auto& entry : fs::directory_iterator(".backup")) {
        const std::string name = entry.path().filename().string();
        std::tm stamp{};
        ASSERT_NE(::strptime(name.substr(name.size() - runtime::kBackupStampSize).c_str(), "%Y%m%d-%H%M%S", &stamp),
                  nullptr);
        const std::time_t later = ::timegm(&stamp) + seconds;
        ::gmtime_r(&later, &stamp);
        char text[32];
        std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &stamp);
        const std::string moved = ".backup/" + std::string(runtime::backed_up_file_of(name)) + "." + text;
        const struct stat info = info_of(entry.path());
        const timespec times[2] = {info.st_atim, {info.st_mtim.tv_sec + seconds, info.st_mtim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, entry.path().c_str(), times, 0), 0);
        ASSERT_EQ(::rename(entry.path().c_str(), moved.c_str()), 0);
    }
}

// A program saved a.prf once in each of 22 runs; the first run backed up
// generation 0. The 20 backups kept are the newest: generations 2 to 21,
// whatever the clock did.
TEST(SaveBackups, TheOldestByAgeGoesFirstWhenTheClockOrTheZoneChanges) {
    const struct {
        const char* what;
        const char* zone_of_the_first_runs;
        const char* zone_of_the_last_runs;
        long clock_set_back_by;  // seconds, after the first 20 runs
    } cases[] = {
        {"the zone moves back an hour", "UTC-1", "UTC", 0},
        {"the clock is set back an hour", "UTC", "UTC", 3600},
    };
    std::vector<std::string> newest;
    for (int generation = 2; generation <= 21; ++generation) newest.push_back("generation " + std::to_string(generation));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        write_file("a.prf", "generation 0");
        for (int run = 1; run <= 20; ++run) run_that_saves(c.zone_of_the_first_runs, "generation " + std::to_string(run));
        if (c.clock_set_back_by) as_made_by_a_clock_ahead(c.clock_set_back_by);
        for (int run = 21; run <= 22; ++run)
            run_that_saves(c.zone_of_the_last_runs, "generation " + std::to_string(run));
        std::vector<std::string> kept = backups_of("a.prf");
        std::sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a.substr(11)) < std::stoi(b.substr(11));
        });
        EXPECT_EQ(kept, newest);
    }
}

// Every entry under a folder, with the bytes of its files.
std::map<std::string, std::string> tree(const fs::path& top) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(top))
        found[fs::relative(entry.path(), top).string()] =
            entry.is_regular_file() ? read_file(entry.path().string()) : "<not a file>";
    return found;
}

// ".backup" a link to a folder outside that holds more backups of the
// file than are kept: neither a save nor the recovery of one goes there.
TEST(SaveBackups, NoSaveOrRecoveryFollowsTheBackupsFolderOutOfTheContentFolder) {
    test_support::WorkingFolder top;
    fs::create_directories("outside");
    for (int second = 10; second < 35; ++second)
        write_file("outside/items_file.prf.20240101-0000" + std::to_string(second), "an outside file");
    fs::create_directories("content");
    fs::current_path("content");
    ::symlink("../outside", ".backup");
    write_file("items_file.prf", "old items");
    const auto outside = tree("../outside");

    EXPECT_NE(runtime_tests::failure_of([] { runtime::replace_file("items_file.prf", "new items"); }), "");
    EXPECT_EQ(read_file("items_file.prf"), "old items");
    EXPECT_EQ(tree("../outside"), outside);

    // A decided save whose backup was to go into ".backup": its work file is
    // not there, so the backup was never made, and nothing is pruned.
    using Road = runtime::SaveJournal::Road;
    write_file(runtime_tests::work("1"), "new items");
    write_file(".save-in-progress", runtime::journal_text(runtime_tests::journal_here(
                                        runtime::SaveJournal::State::Committed,
                                        {runtime_tests::entry(Road::Rename, 1, "new items", "items_file.prf"),
                                         runtime_tests::entry(Road::Backup, 1, "old items", "items_file.prf.20250101-000000")})));
    runtime_tests::failure_of(runtime::finish_interrupted_saves);
    EXPECT_EQ(tree("../outside"), outside);
    EXPECT_EQ(read_file("items_file.prf"), "new items");
}

namespace {

// An ordinary user saves a file of a folder that takes no new files, in 22
// runs: the file is rewritten in place, and its backups are kept in the
// user's state folder, as many and as named as in ".backup".
TEST(SaveBackups, WhereTheFolderTakesNoNewFilesTheyAreKeptInTheStateFolder) {
    if (!runtime_tests::can_drop_privileges()) GTEST_SKIP() << "needs root to run a child as another user";
    test_support::WorkingFolder folder;
    runtime_tests::NobodysStateHome state_home;
    ::chmod(".", 0755);
    write_file("a.prf", "generation 0");
    ::chmod("a.prf", 0666);
    for (int run = 1; run <= 22; ++run) {
        const auto outcome = runtime_tests::run_in_child(
            [&] {
                state_home.use();
                runtime_tests::child_say(runtime_tests::failure_of(
                    [&] { runtime::replace_file("a.prf", "generation " + std::to_string(run)); }));
                return 0;
            },
            true);
        ASSERT_EQ(outcome.said, "") << "run " << run;
    }
    EXPECT_EQ(read_file("a.prf"), "generation 22");
    EXPECT_FALSE(fs::exists(".backup"));
    const struct stat here = info_of(".");
    const fs::path backups = fs::path(state_home.path()) / "rpg-content-tools" /
                             (std::to_string(here.st_dev) + "-" + std::to_string(here.st_ino)) / ".backup";
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(backups)) {
        EXPECT_EQ(runtime::backed_up_file_of(entry.path().filename().string()), "a.prf");
        kept.push_back(read_file(entry.path().string()));
    }
    std::sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(11)) < std::stoi(b.substr(11));
    });
    ASSERT_EQ(kept.size(), runtime::kMostBackupsPerFile);
    EXPECT_EQ(kept.front(), "generation 2");
    EXPECT_EQ(kept.back(), "generation 21");
}

}  // namespace
