// The backups a save keeps of the files it replaces: once per run per
// changed file, at most 20 of a file, the oldest by age removed first.

#include "save/backups.h"
#include "save/save_names.h"
#include "save/save_transaction.h"
#include "system_fixtures.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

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
