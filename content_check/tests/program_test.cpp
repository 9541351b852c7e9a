// The program as a designer or a repository's hook runs it: its exit
// status, what it prints, and the map commands' files.

#include "content_check/check_content.h"
#include "content_check/new_map.h"
#include "content_folders.h"
#include "content/map_grid.h"
#include "runtime/exceptions.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>

namespace {

using namespace content_check::testing;

struct ProgramRun {
    int status;
    std::string out;
};

// Runs the program in the working folder with the arguments (a shell
// line), its standard output captured.
ProgramRun run(const std::string& arguments) {
    const std::string command = std::string(CONTENT_CHECK_PROGRAM) + " " + arguments + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), got);
    const int status = ::pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class ContentCheckProgram : public ::testing::Test {
protected:
    test_support::WorkingFolder folder;
};

TEST_F(ContentCheckProgram, ExitStatusSaysCleanErrorsOrNoFolder) {
    copy_sample_folder();
    const ProgramRun clean = run(".");
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "content_check: проверено файлов: 13, ошибок: 0, предупреждений: 0\n");
    EXPECT_EQ(run("").out, clean.out) << "the current folder by default";

    set_field("mobs_file.prf", 2, 7, "9");
    const ProgramRun broken = run(". --lang en");
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.out, "mobs_file.prf:2:7: error: loot table 9, but loot_file.prf holds 6 records\n"
                          "content_check: 13 files checked, 1 error, 0 warnings\n");

    EXPECT_EQ(run("no-such-folder").status, 2);
    EXPECT_EQ(run(". --format xml").status, 2);
}

TEST_F(ContentCheckProgram, WarningsAloneLeaveTheStatusClean) {
    copy_sample_folder();
    edit_line("items_file.prf", 2, [](std::string& line) { line += "7,"; });
    const ProgramRun run_result = run(". --format json");
    EXPECT_EQ(run_result.status, 0);
    EXPECT_NE(run_result.out.find("\"warnings\":1"), std::string::npos) << run_result.out;
}

TEST_F(ContentCheckProgram, NewMapIsAMapThatTheEditorsReadAndThatChecksClean) {
    EXPECT_EQ(run("new-map 7 --ground 1").status, 0);
    content::TMapGrid ground, decorations;
    content::read_ground_map("7", ground);
    content::read_decor_map("7", decorations);
    content::TMapGrid expected;
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 30; ++y) expected.at(x, y) = 1;
    EXPECT_EQ(ground, expected);
    EXPECT_EQ(decorations, content::TMapGrid{});
    EXPECT_EQ(test_support::list_folder(), "dec_map07.prf map07.prf");
    EXPECT_EQ(run(".").status, 0);
}

TEST_F(ContentCheckProgram, NewMapReplacesNoFile) {
    test_support::write_file("dec_map03.prf", "mine");
    EXPECT_EQ(run("new-map 3").status, 1);
    EXPECT_FALSE(test_support::exists("map03.prf"));
    EXPECT_EQ(test_support::read_file("dec_map03.prf"), "mine");
    EXPECT_THROW(content_check::new_map("3", 0), runtime::ERefused);
    EXPECT_THROW(content_check::new_map("4", 5), runtime::ERefused) << "5 is no ground code";
    EXPECT_THROW(content_check::new_map("a\\b", 0), runtime::ERefused);
    EXPECT_EQ(test_support::list_folder(), "dec_map03.prf");
}

}  // namespace
