// The command line of every program: a folder, --choose-folder, and what
// is refused.

#include "ui/program/qt_options.h"
#include "ui/program/start_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One command line and what it must give. The trailing fields may be left out of a row and then
// keep their defaults. When `error` is set, only the message is checked, so the refused rows leave
// the folder empty.
struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string folder;
    bool choose_folder = false;
    bool quit_after_start = false;
    const char* error = nullptr;  // a part of the message, when refused
};

// Shown in the test's name as the command line it reads.
void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << "arguments:";
    // PrintToString puts quotes round each argument, so that an empty one can still be seen.
    for (const std::string& argument : c.arguments) *out << ' ' << testing::PrintToString(argument);
}

class StartArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArgumentsTest, ReadsOrRefuses) {
    const ArgumentsCase& c = GetParam();
    if (c.error) {
        try {
            ui::parse_start_arguments(c.arguments);
            // Records the failure and returns from the test, so a line wrongly accepted does not
            // reach the checks below.
            FAIL() << "accepted";
        } catch (const ui::StartArgumentsError& e) {
            // Only a part is looked for, so the rest of the message may be reworded without
            // touching the rows.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        return;
    }
    const ui::StartArguments parsed = ui::parse_start_arguments(c.arguments);
    EXPECT_EQ(parsed.folder, c.folder);
    EXPECT_EQ(parsed.choose_folder, c.choose_folder);
    EXPECT_EQ(parsed.quit_after_start, c.quit_after_start);
}

// The name of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores. The two flags follow the folder in the order choose_folder,
// quit_after_start: "false, true" in the row with --quit-after-start sets the second alone.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartArgumentsTest,
    ::testing::Values(
        ArgumentsCase{"Nothing_CurrentFolder", {}, ""},
        ArgumentsCase{"Folder", {"/home/designer/game"}, "/home/designer/game"},
        ArgumentsCase{"RelativeFolder", {"game"}, "game"},
        ArgumentsCase{"ChooseFolder", {"--choose-folder"}, "", true},
        ArgumentsCase{"QuitAfterStartWithFolder", {"--quit-after-start", "game"}, "game", false, true},
        ArgumentsCase{"FolderBeginningWithDashAfterOptionsEnd", {"--", "-game"}, "-game"},
        ArgumentsCase{"LoneDashIsAFolder", {"-"}, "-"},
        ArgumentsCase{"UnknownOption", {"--folder=game"}, "", false, false, "Неизвестный параметр «--folder=game»"},
        ArgumentsCase{"TwoFolders", {"one", "two"}, "", false, false, "одну папку"},
        ArgumentsCase{"FolderAndChooser", {"game", "--choose-folder"}, "", false, false, "не то и другое"},
        ArgumentsCase{"EmptyFolderName", {""}, "", false, false, "пусто"}),
    [](const ::testing::TestParamInfo<ArgumentsCase>& param_info) { return std::string(param_info.param.name); });

TEST(StartUsage, NamesTheCommandAndBothForms) {
    const std::string usage = ui::start_usage("rpg-loot-editor");
    EXPECT_NE(usage.find("rpg-loot-editor [ПАПКА]"), std::string::npos);
    EXPECT_NE(usage.find("rpg-loot-editor --choose-folder"), std::string::npos);
}

// A program that reads and writes no files takes no folder, neither named
// nor chosen, and its usage offers none.
TEST(StartArgumentsWithoutFiles, RefuseAFolderAndTheFolderDialog) {
    using ui::FolderUse;
    // --quit-after-start stays allowed without files; only the folder and the folder dialog are
    // refused.
    EXPECT_FALSE(ui::parse_start_arguments({"--quit-after-start"}, FolderUse::NoFiles).choose_folder);
    // In the last row "--" ends the options, so "-game" is refused as a folder and not as an
    // unknown option.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"game"}, {"--choose-folder"}, {"--", "-game"}}) {
        EXPECT_THROW(ui::parse_start_arguments(arguments, FolderUse::NoFiles), ui::StartArgumentsError)
            << arguments.front();
    }
    const std::string usage = ui::start_usage("rpg-stat-calculator", FolderUse::NoFiles);
    // The stem is enough to catch the word in each of the forms the other usage has, ПАПКА and
    // ПАПКЕ.
    EXPECT_EQ(usage.find("ПАПК"), std::string::npos) << usage;
    EXPECT_EQ(usage.find("--choose-folder"), std::string::npos) << usage;
}

// Qt's own options are told apart from the program's before Qt starts, as
// QApplication takes them out: with their values, with one dash or two,
// wherever they stand.
TEST(QtOptions, AreToldApartFromTheProgramsOwn) {
    // Each row gives the full command line, the words left for the program, and whether a platform
    // was chosen. In the row with "-style", that option and "--display" take the word after them
    // along while "-reverse" stands alone, which leaves "game". "--" does not stop Qt's options:
    // "-reverse" behind it is still taken out. A "-platform" at the very end has no value, so it
    // stays and chooses nothing.
    const struct {
        std::vector<const char*> command_line;
        std::vector<std::string> own;
        bool platform_chosen = false;
    } cases[] = {
        {{"prog"}, {}},
        {{"prog", "game"}, {"game"}},
        {{"prog", "-platform", "offscreen", "game"}, {"game"}, true},
        {{"prog", "--platform", "xcb", "--choose-folder"}, {"--choose-folder"}, true},
        {{"prog", "game", "-style", "Fusion", "-reverse", "--display", ":1"}, {"game"}},
        {{"prog", "-style=Fusion", "-stylesheet=a.qss", "-qwindowgeometry", "100x100", "game"}, {"game"}},
        {{"prog", "--", "-reverse", "--quit-after-start"}, {"--", "--quit-after-start"}},
        {{"prog", "--no-such-option", "-platform"}, {"--no-such-option", "-platform"}},
        {{"prog", "-"}, {"-"}},
    };
    for (const auto& c : cases) {
        // The array has no null pointer after its last entry, unlike main's argv, so the count
        // must end the reading. The program's name at index 0 is not among the words returned.
        const ui::SplitCommandLine split = ui::split_qt_options(static_cast<int>(c.command_line.size()), c.command_line.data());
        EXPECT_EQ(split.own, c.own) << testing::PrintToString(c.command_line);
        EXPECT_EQ(split.platform_chosen, c.platform_chosen) << testing::PrintToString(c.command_line);
    }
}

}  // namespace
