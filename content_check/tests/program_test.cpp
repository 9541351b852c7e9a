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
#include <filesystem>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace content_check::testing;

// The status is the exit status, or -1 when the command did not exit normally, which equals none
// of the statuses the tests expect.
struct ProgramRun {
    int status;
    std::string out;
};

// Runs the program in the working folder with the arguments (a shell
// line), its standard output captured; standard error is dropped, or
// captured after it with "2>&1" in the arguments.
ProgramRun run(const std::string& arguments, const std::string& program = CONTENT_CHECK_PROGRAM) {
    // The "2>&1" must be the last thing in the arguments: anywhere else it is not recognised and
    // the redirection to /dev/null is added after it.
    const std::string command = program + " " + arguments + (arguments.ends_with("2>&1") ? "" : " 2>/dev/null");
    // With pclose as the deleter, the pipe is closed even if appending to the output throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), got);
    // The release hands the pipe over, so that it is closed once, here, where the result of pclose
    // is needed. The loop has read to the end of the output by then, so the program is not left
    // waiting on a full pipe.
    const int status = ::pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class ContentCheckProgram : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so files made by one test are not left to the
    // next through this member.
    test_support::WorkingFolder folder;
};

// Status 0 means no errors, 1 means errors were found, and 2 means the check could not be run as
// asked, be it for the folder or for an option.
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
    // Text added after the end of record 1 counts as a warning, so the status must stay 0 while
    // the count of warnings shows that it was noticed.
    edit_line("items_file.prf", 2, [](std::string& line) { line += "7,"; });
    const ProgramRun run_result = run(". --format json");
    EXPECT_EQ(run_result.status, 0);
    EXPECT_NE(run_result.out.find("\"warnings\":1"), std::string::npos) << run_result.out;
}

// The map is read back with the content functions that the decoration editor loads its maps with,
// so a file that only the checker accepts would fail here.
TEST_F(ContentCheckProgram, NewMapIsAMapThatTheEditorsReadAndThatChecksClean) {
    EXPECT_EQ(run("new-map 7 --ground 1").status, 0);
    content::TMapGrid ground, decorations;
    content::read_ground_map("7", ground);
    content::read_decor_map("7", decorations);
    content::TMapGrid expected;
    // Cells are counted from 1 to 30 both ways.
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 30; ++y) expected.at(x, y) = 1;
    EXPECT_EQ(ground, expected);
    EXPECT_EQ(decorations, content::TMapGrid{});
    // The exact listing also shows that no temporary file is left behind.
    EXPECT_EQ(test_support::list_folder(), "dec_map07.prf map07.prf");
    // The folder holds nothing but the two map files, so missing tables alone are no error.
    EXPECT_EQ(run(".").status, 0);
}

// One taken name stops the pair: only the decoration file exists, yet the ground file must not
// appear either, or half a map would be left.
TEST_F(ContentCheckProgram, NewMapReplacesNoFile) {
    test_support::write_file("dec_map03.prf", "mine");
    EXPECT_EQ(run("new-map 3").status, 1);
    EXPECT_FALSE(test_support::exists("map03.prf"));
    EXPECT_EQ(test_support::read_file("dec_map03.prf"), "mine");
    // Called directly, to see the type of the exception, which the program's exit status cannot
    // show.
    EXPECT_THROW(content_check::new_map("3", 0), runtime::ERefused);
    EXPECT_THROW(content_check::new_map("4", 5), runtime::ERefused) << "5 is no ground code";
    EXPECT_THROW(content_check::new_map("a\\b", 0), runtime::ERefused);
    // Checked last, so that it covers the refused calls above as well.
    EXPECT_EQ(test_support::list_folder(), "dec_map03.prf");
}

// A new map is made where nothing bears its names: a link that leads
// nowhere is no free name, and nothing is written where it leads.
TEST_F(ContentCheckProgram, NewMapWritesThroughNoLink) {
    // The folder that the link points into must exist. Without it a write through the link would
    // fail by itself, and the check that no file appeared there would prove nothing.
    std::filesystem::create_directory("elsewhere");
    ASSERT_EQ(::symlink("elsewhere/map.prf", "map07.prf"), 0);
    const ProgramRun refused = run("new-map 7 --lang en 2>&1");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "content_check: There is a file map07.prf already: a new map replaces no existing one. "
                           "No map was made.\n");
    EXPECT_FALSE(test_support::exists("elsewhere/map.prf"));
    EXPECT_EQ(test_support::list_folder(), "elsewhere map07.prf");
}

TEST_F(ContentCheckProgram, HelpIsTheUsageOnStandardOutput) {
    const ProgramRun help = run("--help --lang en");
    EXPECT_EQ(help.status, 0);
    // Standard error is dropped in this run, so the text can only have come from standard output.
    EXPECT_TRUE(help.out.starts_with("Usage: content_check [check] [FOLDER]")) << help.out;
    EXPECT_NE(help.out.find("       content_check map-png N OUT.png [--spawns]\n"), std::string::npos) << help.out;
    EXPECT_EQ(run("new-map --help").status, 0);
}

// The link gives the same program a second name. Its messages must begin with that name, without
// the "./" it was started with.
TEST_F(ContentCheckProgram, SpeaksUnderTheNameItWasStartedAs) {
    copy_sample_folder();
    ASSERT_EQ(::symlink(CONTENT_CHECK_PROGRAM, "rpg-content-check"), 0);
    const ProgramRun installed = run(". --lang en", "./rpg-content-check");
    EXPECT_EQ(installed.out, "rpg-content-check: 13 files checked, 0 errors, 0 warnings\n");
    // A result of 0 from rfind with position 0 means that the output starts with the text.
    EXPECT_EQ(run("--no-such-option 2>&1", "./rpg-content-check").out.rfind("rpg-content-check: ", 0), 0u);
}

// Both streams are captured together, so the checks on how the output starts also show that no
// plain text is printed ahead of the JSON object.
TEST_F(ContentCheckProgram, JsonAnswersEveryOutcome) {
    const ProgramRun no_folder = run("no-such-folder --format json --lang en 2>&1");
    EXPECT_EQ(no_folder.status, 2);
    // The reason after the last colon is left open; the next check only makes sure that the object
    // is closed.
    EXPECT_TRUE(no_folder.out.starts_with("{\"error\":\"no-such-folder: the folder cannot be opened: ")) << no_folder.out;
    EXPECT_TRUE(no_folder.out.ends_with("\"}\n")) << no_folder.out;
    const ProgramRun wrong_option = run(". --format json --bogus 2>&1");
    EXPECT_EQ(wrong_option.status, 2);
    EXPECT_TRUE(wrong_option.out.starts_with("{\"error\":")) << wrong_option.out;
    const ProgramRun made = run("new-map 4 --format json 2>&1");
    EXPECT_EQ(made.status, 0);
    EXPECT_EQ(made.out, "{\"written\":[\"map04.prf\",\"dec_map04.prf\"]}\n");
}

// Tests the bit pattern of the bytes: the lead byte gives the length, and each byte after it must
// begin with the bits 10. "Я" is D0 AF, where D0 >> 5 is 6, so two bytes, and AF >> 6 is 2. A lone
// DF before "." fails, since 2E >> 6 is 0.
bool is_utf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : (byte >> 3) == 30 ? 4 : 0;
        // Length 0 marks a byte that cannot begin a character. The second test keeps the loop
        // below from reading past the end of a character cut short.
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += length;
    }
    return true;
}

// The map editors take any map number text: a file name beyond ASCII is
// shown in the code page's letters, in the place and in the message alike.
TEST_F(ContentCheckProgram, FileNamesBeyondAsciiAreShownInTheirLetters) {
    copy_sample_folder();
    // Byte DF is "Я" in code page 1251 and is not valid UTF-8 before a dot, so printing the name
    // unconverted would fail is_utf8. No ground map bears this number, which brings up an error
    // that shows the name twice.
    test_support::write_file("mobs_map_file01\xDF.prf", test_support::read_file("mobs_map_file01.prf"));
    const ProgramRun text = run(". --lang en");
    EXPECT_TRUE(is_utf8(text.out)) << text.out;
    EXPECT_NE(text.out.find("mobs_map_file01Я.prf:1: error: there is no map01Я.prf: the spawn editor cannot load map "
                            "\"1Я\""),
              std::string::npos)
        << text.out;
    const ProgramRun json = run(". --format json");
    EXPECT_TRUE(is_utf8(json.out)) << json.out;
    EXPECT_NE(json.out.find("\"file\":\"mobs_map_file01Я.prf\""), std::string::npos) << json.out;
}

TEST_F(ContentCheckProgram, MapPngSaysNothingOnSuccess) {
    copy_sample_folder();
    // Qt is known to warn on standard error when XDG_RUNTIME_DIR is not set. Taking the variable
    // away and capturing both streams makes the empty output below cover that case too.
    const ProgramRun painted = run("map-png 1 map.png --spawns 2>&1", "env -u XDG_RUNTIME_DIR " CONTENT_CHECK_PROGRAM);
    EXPECT_EQ(painted.status, 0);
    EXPECT_EQ(painted.out, "");
    EXPECT_TRUE(test_support::exists("map.png"));
}

}  // namespace
