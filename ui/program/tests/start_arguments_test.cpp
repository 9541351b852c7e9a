// The command line of every program: a folder, --choose-folder, and what
// is refused.

#include "ui/program/start_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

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
    for (const std::string& argument : c.arguments) *out << ' ' << testing::PrintToString(argument);
}

class StartArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(StartArgumentsTest, ReadsOrRefuses) {
    const ArgumentsCase& c = GetParam();
    if (c.error) {
        try {
            ui::parse_start_arguments(c.arguments);
            FAIL() << "accepted";
        } catch (const ui::StartArgumentsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        return;
    }
    const ui::StartArguments parsed = ui::parse_start_arguments(c.arguments);
    EXPECT_EQ(parsed.folder, c.folder);
    EXPECT_EQ(parsed.choose_folder, c.choose_folder);
    EXPECT_EQ(parsed.quit_after_start, c.quit_after_start);
}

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

}  // namespace
