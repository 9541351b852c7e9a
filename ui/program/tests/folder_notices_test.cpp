// What the file system tells of the working folder and of the files asked
// for, however they change.

#include "test_support/working_folder.h"
#include "ui/program/folder_notices.h"
#include "ui/testing/other_program.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using test_support::write_file;
using ui::testing::wait_until;

void append(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::app) << bytes;
}

// The working folder "game" with two files, one of them a link to a file
// in another folder.
QString make_folders() {
    fs::create_directories("game");
    fs::create_directories("elsewhere");
    write_file("game/items_file.prf", "0\r\n");
    write_file("elsewhere/loot_file.prf", "0\r\n");
    fs::create_symlink(fs::absolute("elsewhere/loot_file.prf"), "game/loot_file.prf");
    return QDir::current().absoluteFilePath(QStringLiteral("game"));
}

class FolderNoticesTest : public ::testing::Test {
protected:
    FolderNoticesTest() { notices_.watch_files({path("items_file.prf"), path("loot_file.prf"), path("absent.prf")}); }

    QString path(const char* name) const { return game_ + QLatin1Char('/') + QLatin1String(name); }

    // Whether a notice comes within the time given, those before
    // forgotten.
    bool notice_after(const std::function<void()>& change, int milliseconds = 2000) {
        wait_until([] { return false; }, 50);
        count_ = 0;
        change();
        return wait_until([this] { return count_ > 0; }, milliseconds);
    }

    test_support::WorkingFolder folder_;
    const QString game_ = make_folders();
    int count_ = 0;
    ui::FolderNotices notices_{game_, [this] { ++count_; }};
};

TEST_F(FolderNoticesTest, EachChangeOfTheFolderOrOfItsFilesIsTold) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a new entry", [] { write_file("game/new.tmp", ""); }},
        {"an entry renamed", [] { fs::rename("game/new.tmp", "game/renamed.tmp"); }},
        {"an entry removed", [] { fs::remove("game/renamed.tmp"); }},
        {"a file written in place", [] { append("game/items_file.prf", "x"); }},
        {"a linked file written where it is", [] { append("elsewhere/loot_file.prf", "x"); }},
    };
    for (const auto& [what, change] : changes) EXPECT_TRUE(notice_after(change)) << what;
}

TEST_F(FolderNoticesTest, NothingIsToldWhileNothingChanges) {
    EXPECT_FALSE(notice_after([] {}, 300));
}

// A save renames its new file over the old one: the name stands for
// another file, which is watched once it is asked for again, even where it
// changes through a name in another folder.
TEST_F(FolderNoticesTest, AFileReplacedIsWatchedAgainWhenAskedFor) {
    write_file("game/items_file.new", "1\r\n");
    fs::rename("game/items_file.new", "game/items_file.prf");
    fs::create_hard_link("game/items_file.prf", "elsewhere/items_file.prf");
    EXPECT_FALSE(notice_after([] { append("elsewhere/items_file.prf", "x"); }, 300)) << "not asked for yet";
    notices_.watch_files({path("items_file.prf"), path("loot_file.prf")});
    EXPECT_TRUE(notice_after([] { append("elsewhere/items_file.prf", "x"); }));
}

}  // namespace
