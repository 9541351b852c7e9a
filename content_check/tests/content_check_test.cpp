/*
 * Runs the whole checker on real files in a working folder and compares what it reports. Most
 * cases copy the sample folder, break one thing in it and expect one diagnostic at a given place,
 * so a fault that sets off a second report fails as well. The remaining tests cover a clean
 * folder, one filled to its limits, a missing table, the order of several faults, the quoting of
 * file text, the JSON form and that a check leaves the folder as it was. Helpers count lines and
 * fields from 1, as the report does.
 */
#include "content_check/check_content.h"
#include "content_check/report_output.h"
#include "content_folders.h"
#include "runtime/code_page.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

using content_check::check_content;
using content_check::Language;
using content_check::OutputFormat;
using content_check::TReport;
using namespace content_check::testing;
using test_support::write_file;

// Where a diagnostic points, as the report prints it: "file:line[:field]: severity".
std::string place(const content_check::TDiagnostic& d) {
    std::string text = d.file + ":" + std::to_string(d.line);
    if (d.field != 0) text += ":" + std::to_string(d.field);
    return text + (d.severity == content_check::Severity::Error ? ": error" : ": warning");
}

// Also streamed into failed assertions, so that a failure shows the full report and not just a
// differing count.
std::string printed(const TReport& report, Language language = Language::Russian) {
    std::ostringstream out;
    content_check::write_report(out, report, OutputFormat::Text, language);
    return out.str();
}

// The literals in this source are UTF-8, while the content files hold 8-bit text, so a Russian
// name has to be converted before it is written.
std::string ansi(const char* utf8) { return runtime::utf8_to_ansi(utf8); }

// A failed ASSERT returns from this helper only: the test is marked as failed, but its body runs
// on. The macro also needs a function that returns void.
void remove_file(const std::string& file) { ASSERT_EQ(std::remove(file.c_str()), 0) << file; }

class ContentCheck : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each gets its own WorkingFolder,
    // set up before the test body copies anything into it.
    test_support::WorkingFolder folder;
};

// The 13 files are ten that exist once (nine tables and names files and the tile sheet) and three
// for map 1: ground, decorations and spawns.
TEST_F(ContentCheck, SampleFolderChecksClean) {
    copy_sample_folder();
    const TReport report = check_content();
    EXPECT_EQ(printed(report), "content_check: проверено файлов: 13, ошибок: 0, предупреждений: 0\n");
    EXPECT_EQ(printed(report, Language::English), "content_check: 13 files checked, 0 errors, 0 warnings\n");
}

// One broken thing in the sample folder, and the one line it must give.
struct BrokenFolder {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    // Runs in the working folder after the sample has been copied there, so it can count on the
    // sample's files being in place.
    std::function<void()> break_folder;
    const char* expected_place;
};

// Named in a failure, and in the test's listing, by what is broken.
void PrintTo(const BrokenFolder& folder_case, std::ostream* out) { *out << folder_case.name; }

// ContentCheck already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class OneBrokenThing : public ContentCheck, public ::testing::WithParamInterface<BrokenFolder> {};

TEST_P(OneBrokenThing, GivesExactlyItsLine) {
    copy_sample_folder();
    GetParam().break_folder();
    const TReport report = check_content();
    // An ASSERT and not an EXPECT, because the next line reads element 0, which an empty report
    // does not have.
    ASSERT_EQ(report.diagnostics().size(), 1u) << printed(report);
    const content_check::TDiagnostic& found = report.diagnostics()[0];
    EXPECT_EQ(place(found), GetParam().expected_place) << printed(report);
    EXPECT_FALSE(found.message.ru.empty());
    EXPECT_FALSE(found.message.en.empty());
    const bool is_error = found.severity == content_check::Severity::Error;
    // With exactly one diagnostic, the error count has to be 1 or 0 by its severity; this catches
    // a counter that disagrees with the list.
    EXPECT_EQ(report.errors(), is_error ? 1 : 0);
}

const std::string kItems = "items_file.prf", kItemNames = "items_name_file.prf", kLoots = "loot_file.prf",
                  kLootNames = "loot_name_file.prf", kMonsters = "mobs_file.prf", kMonsterNames = "mobs_name_file.prf",
                  kQuests = "quest_attr.prf", kQuestNames = "quest_name.prf", kHints = "quest_tip.prf",
                  kGround = "map01.prf", kDecor = "dec_map01.prf", kSpawns = "mobs_map_file01.prf",
                  kSheet = "decor_block.bmp";

// The text may itself hold line ends: the merge conflict rows put several lines in the place of
// one, and the lines below move down.
void set_line(const std::string& file, int n, const std::string& text) {
    edit_line(file, n, [&](std::string& line) { line = text; });
}
// Record lines end in a comma, so appending "0," adds one more field, while "9" without a comma
// leaves text after the last one.
void append_to_line(const std::string& file, int n, const std::string& text) {
    edit_line(file, n, [&](std::string& line) { line += text; });
}
// The file must hold at least one line, since pop_back on an empty vector is undefined.
void drop_last_line(const std::string& file) {
    auto lines = file_lines(file);
    lines.pop_back();
    write_lines(file, lines);
}
void copy_file(const std::string& from, const std::string& to) { write_file(to, test_support::read_file(from)); }
// Overwrites characters without changing the line's length, so the cells after them stay in their
// columns. Unlike the line, the offset counts from 0, and in characters: a ground cell takes one,
// so offset 2 is reported as field 3, while a decoration cell takes two.
void set_cells(const std::string& file, int line, std::size_t at, const std::string& text) {
    edit_line(file, line, [&](std::string& l) { l.replace(at, text.size(), text); });
}

const BrokenFolder kBrokenFolders[] = {
    // What a program refuses or reads differently from what the file holds.
    {"CountNotAnInteger", [] { set_line(kItems, 1, "13x"); }, "items_file.prf:1: error"},
    {"CountAboveCapacity", [] { set_line(kLoots, 1, "101"); }, "loot_file.prf:1: error"},
    {"FewerRecordsThanTheCount", [] { set_line(kQuests, 1, "9"); }, "quest_attr.prf:1: error"},
    {"FieldNotAnInteger", [] { set_field(kItems, 3, 4, "8a"); }, "items_file.prf:3:4: error"},
    {"ValueBeyondTheWidth", [] { append_to_line(kLoots, 2, "0,0,0,0,0,0,0,0,0,0,"); }, "loot_file.prf:2:51: error"},
    {"TextAfterTheLastComma", [] { append_to_line(kMonsters, 2, "9"); }, "mobs_file.prf:2:26: error"},
    {"LineSkippedByItsMark", [] { set_cells(kItems, 3, 1, "!"); }, "items_file.prf:3: error"},
    {"EmptyRecordLine", [] { set_line(kMonsters, 3, ""); }, "mobs_file.prf:3: error"},
    {"LinesAfterTheLastRecord", [] { append_to_line(kItems, 15, "1,2,"); }, "items_file.prf:15: error"},
    {"ValueThatNoSaveWrites", [] { append_to_line(kItems, 2, "7,"); }, "items_file.prf:2:25: warning"},
    {"LootNamesBeyondFifty",
     [] {
         auto lines = file_lines(kLootNames);
         lines.resize(51, "x");
         write_lines(kLootNames, lines);
     },
     "loot_name_file.prf:51: error"},
    {"EndOfTextByteInAName", [] { append_to_line(kItemNames, 2, "\x1A!"); }, "items_name_file.prf:2: error"},
    {"UnmappedByteInAName", [] { append_to_line(kMonsterNames, 3, "\x98"); }, "mobs_name_file.prf:3: error"},
    {"CarriageReturnInsideAName", [] { set_cells(kQuestNames, 1, 2, "\r"); }, "quest_name.prf:1: error"},
    {"GroundLineTooShort", [] { edit_line(kGround, 5, [](std::string& l) { l.pop_back(); }); },
     "map01.prf:5:30: error"},
    {"GroundLineTooLong", [] { append_to_line(kGround, 6, "1"); }, "map01.prf:6:31: error"},
    {"GroundFileTooShort", [] { drop_last_line(kGround); }, "map01.prf:30: error"},
    {"GroundCellNotANumber", [] { set_cells(kGround, 2, 0, "a"); }, "map01.prf:2:1: error"},
    {"GroundCodeNotInTheList", [] { set_cells(kGround, 2, 2, "5"); }, "map01.prf:2:3: error"},
    {"DecorCodeNotInTheList", [] { set_cells(kDecor, 1, 0, "29"); }, "dec_map01.prf:1:1: error"},
    {"TileSheetNotABitmap", [] { write_file(kSheet, "not a bitmap"); }, "decor_block.bmp:1: error"},
    {"SpawnCountAboveFifty", [] { set_line(kSpawns, 1, "51"); }, "mobs_map_file01.prf:1: error"},
    {"SpawnLineShort", [] { set_line(kSpawns, 2, "135,404,1,"); }, "mobs_map_file01.prf:2:4: error"},
    {"SpawnFieldsBeyondFive", [] { append_to_line(kSpawns, 2, "0,"); }, "mobs_map_file01.prf:2:6: error"},
    {"GuardFlagNeitherZeroNorOne", [] { set_field(kSpawns, 2, 5, "257"); }, "mobs_map_file01.prf:2:5: error"},
    // Values outside their field's list; the "none" a program writes when
    // its selector has no entry chosen.
    {"ItemTypeBeyondTheList", [] { set_field(kItems, 2, 3, "14"); }, "items_file.prf:2:3: error"},
    {"ItemWithoutType", [] { set_field(kItems, 2, 3, "0"); }, "items_file.prf:2:3: warning"},
    {"QualityBeyondTheList", [] { set_field(kItems, 2, 6, "7"); }, "items_file.prf:2:6: error"},
    {"ItemAbilityBeyondTheList", [] { set_field(kItems, 2, 8, "30"); }, "items_file.prf:2:8: error"},
    {"ItemAbilityOfNoSelection", [] { set_field(kItems, 2, 8, "-1"); }, "items_file.prf:2:8: warning"},
    {"MonsterRankBeyondTheList", [] { set_field(kMonsters, 2, 3, "5"); }, "mobs_file.prf:2:3: error"},
    {"MonsterAbilityBeyondTheList", [] { set_field(kMonsters, 2, 16, "25"); }, "mobs_file.prf:2:16: error"},
    {"ConditionKindBeyondTheList", [] { set_field(kQuests, 2, 1, "4"); }, "quest_attr.prf:2:1: error"},
    {"ConditionKindOfNoSelection", [] { set_field(kQuests, 2, 1, "-1"); }, "quest_attr.prf:2:1: warning"},
    {"ActionKindBeyondTheList", [] { set_field(kQuests, 2, 16, "11"); }, "quest_attr.prf:2:16: error"},
    {"SpawnKindOfNoSelection", [] { set_field(kSpawns, 2, 3, "-1"); }, "mobs_map_file01.prf:2:3: warning"},
    // What a designer would want to know.
    {"SpawnOnAnother", [] { set_line(kSpawns, 4, "135,404,2,2,0,"); }, "mobs_map_file01.prf:4:1: warning"},
    {"ControlCharacterInAName", [] { append_to_line(kItemNames, 2, "\t"); }, "items_name_file.prf:2: warning"},
    // References between files.
    {"LootItemBeyondTheItems", [] { set_field(kLoots, 2, 2, "40"); }, "loot_file.prf:2:2: error"},
    {"LootItemOfNoSelection", [] { set_field(kLoots, 3, 4, "-1"); }, "loot_file.prf:3:4: warning"},
    {"LootNameNotAmongFifty", [] { set_field(kLoots, 4, 1, "51"); }, "loot_file.prf:4:1: error"},
    {"LootNameBeyondTheNamesFile", [] { set_field(kLoots, 4, 1, "9"); }, "loot_file.prf:4:1: error"},
    {"MonsterLootBeyondTheLoots", [] { set_field(kMonsters, 2, 7, "9"); }, "mobs_file.prf:2:7: error"},
    {"QuestMonsterBeyondTheMonsters", [] { set_field(kQuests, 3, 2, "70"); }, "quest_attr.prf:3:2: error"},
    {"QuestItemBeyondTheItems", [] { set_field(kQuests, 2, 2, "40"); }, "quest_attr.prf:2:2: error"},
    {"QuestOpensAQuestBeyondTheQuests", [] { set_field(kQuests, 2, 23, "9"); }, "quest_attr.prf:2:23: error"},
    {"TileBeyondTheSheet",
     [] {
         // A header for a sheet of 27 tiles, each 15 pixels wide, so code 28 is one past its last
         // tile. The sample's other decoration codes have to stay within 27, or the row would give
         // more than one diagnostic.
         write_file(kSheet, bitmap_header(15 * 27, 15));
         set_cells(kDecor, 1, 0, "28");
     },
     "dec_map01.prf:1:1: error"},
    {"DecorationsWithoutTheSheet", [] { remove_file(kSheet); }, "dec_map01.prf:2:11: error"},
    {"GroundWithoutDecorations", [] { remove_file(kDecor); }, "map01.prf:1: error"},
    {"DecorationsWithoutGround", [] { copy_file(kDecor, "dec_map02.prf"); }, "dec_map02.prf:1: error"},
    {"MapNumberThatTheProgramsRefuse", [] { copy_file(kGround, "map0a\\b.prf"); }, "map0a\\b.prf:1: error"},
    {"SpawnsWithoutMap", [] { copy_file(kSpawns, "mobs_map_file02.prf"); }, "mobs_map_file02.prf:1: error"},
    {"SpawnOffTheMap", [] { set_field(kSpawns, 2, 1, "900"); }, "mobs_map_file01.prf:2:1: error"},
    {"SpawnKindNotInTheList", [] { set_field(kSpawns, 3, 3, "33"); }, "mobs_map_file01.prf:3:3: error"},
    {"ItemNamesALootBeyondTheLoots", [] { set_field(kItems, 9, 9, "7"); }, "items_file.prf:9:9: error"},
    {"ItemNamesNoLoot", [] { set_field(kItems, 9, 9, "0"); }, "items_file.prf:9:9: error"},
    {"MonsterWithoutLoot", [] { set_field(kMonsters, 2, 7, "0"); }, "mobs_file.prf:2:7: warning"},
    {"ItemNamesMissing", [] { remove_file(kItemNames); }, "items_file.prf:1: error"},
    {"LootNamesMissing", [] { remove_file(kLootNames); }, "loot_file.prf:1: error"},
    {"QuestHintsMissing", [] { remove_file(kHints); }, "quest_attr.prf:1: error"},
    // A merge git could not finish: the file holds two versions at once.
    {"MergeConflictInATable",
     [] { set_line(kItems, 3, "<<<<<<< ours\r\n1,2,\r\n=======\r\n1,3,\r\n>>>>>>> theirs"); },
     "items_file.prf:3: error"},
    {"MergeConflictInANamesFile",
     [] { set_line(kMonsterNames, 2, "<<<<<<< ours\r\na\r\n=======\r\nb\r\n>>>>>>> theirs"); },
     "mobs_name_file.prf:2: error"},
    {"MergeConflictInAMap",
     [] {
         const std::string row = file_lines(kGround)[4];
         set_line(kGround, 5, "<<<<<<< ours\r\n" + row + "\r\n=======\r\n" + row + "\r\n>>>>>>> theirs");
     },
     "map01.prf:5: error"},
    // What loses work silently.
    {"QuestNameBeyondFive", [] { set_line(kQuestNames, 6, ansi("Шестой")); }, "quest_name.prf:6: warning"},
    {"HintLongerThanFiveLines", [] { set_line(kHints, 1, std::string(300, 'a')); }, "quest_tip.prf:1: warning"},
    {"RecordWithoutName", [] { set_line(kItemNames, 4, ""); }, "items_name_file.prf:4: warning"},
    {"NameWithoutRecord", [] { set_line(kMonsterNames, 13, ansi("Лишний")); }, "mobs_name_file.prf:13: warning"},
    {"QuestWithoutName", [] { set_line(kQuestNames, 2, ""); }, "quest_name.prf:2: warning"},
};

// The lambda names the tests by their row; without it GoogleTest would number them, and a row
// added in the middle would rename those after it.
INSTANTIATE_TEST_SUITE_P(Sample, OneBrokenThing, ::testing::ValuesIn(kBrokenFolders),
                         [](const ::testing::TestParamInfo<BrokenFolder>& each) { return each.param.name; });

// Without its table, a names file is never loaded; what refers to the
// table is told once for each file that does.
TEST_F(ContentCheck, NamesWithoutTheirTable) {
    // Copies the sample again on each call, which puts back the table that the call before
    // removed; otherwise the second list would also hold the first one's errors.
    const auto places_without = [](const std::string& table) {
        copy_sample_folder();
        remove_file(table);
        const TReport report = check_content();
        std::vector<std::string> places;
        for (const auto& d : report.diagnostics()) places.push_back(place(d));
        return places;
    };
    // Only the two text files that go with the quests complain; no other file of the sample is
    // reported for a lost quest table.
    EXPECT_EQ(places_without(kQuests), (std::vector<std::string>{"quest_name.prf:1: error", "quest_tip.prf:1: error"}));
    EXPECT_EQ(places_without(kMonsters),
              (std::vector<std::string>{"mobs_name_file.prf:1: error", "quest_attr.prf:3:2: error"}));
}

TEST_F(ContentCheck, FolderAtEveryLimitChecksClean) {
    write_folder_at_limits(29);
    const TReport report = check_content();
    EXPECT_EQ(report.diagnostics().size(), 0u) << printed(report);
    // Ten files that exist once and three for each of 29 maps make 97; the same sum with one map
    // gives the sample's 13.
    EXPECT_EQ(report.files_checked, 10 + 3 * 29);
}

TEST_F(ContentCheck, ReportsEveryFaultOfAFileInLineOrder) {
    copy_sample_folder();
    set_field(kItems, 5, 2, "x");
    set_field(kItems, 3, 9, "");
    set_line(kItemNames, 2, "");
    set_field(kLoots, 2, 4, "77");
    const TReport report = check_content();
    std::vector<std::string> places;
    for (const auto& d : report.diagnostics()) places.push_back(place(d));
    EXPECT_EQ(places, (std::vector<std::string>{"items_file.prf:3:9: error", "items_file.prf:5:2: error",
                                                "items_name_file.prf:2: warning", "loot_file.prf:2:4: error"}));
}

TEST_F(ContentCheck, QuotesTheFilesTextWithItsControlCharactersVisible) {
    copy_sample_folder();
    // An escape sequence that would turn a terminal's text red. Only its first byte is a control
    // character: it comes out as U+241B, the bytes E2 90 9B below, and the harmless "[31m" stays
    // as it is.
    set_field(kItems, 3, 4, "\x1b[31m");
    const TReport report = check_content();
    ASSERT_EQ(report.diagnostics().size(), 1u);
    EXPECT_EQ(report.diagnostics()[0].message.en,
              "\"\xE2\x90\x9B[31m\" is not an integer: the program stops loading here");
}

TEST_F(ContentCheck, QuotesAtMostEightyCharactersOfALongText) {
    copy_sample_folder();
    // The x that spoils the number stands far behind the 80 characters quoted, so the message
    // shows only sevens. The bytes E2 80 A6 are the ellipsis, which goes inside the closing quote.
    set_field(kItems, 3, 4, std::string(1000000, '7') + "x");
    const TReport report = check_content();
    ASSERT_EQ(report.diagnostics().size(), 1u);
    EXPECT_EQ(report.diagnostics()[0].message.en,
              "\"" + std::string(80, '7') + "\xE2\x80\xA6\" is not an integer: the program stops loading here");
}

TEST_F(ContentCheck, JsonHoldsEveryDiagnostic) {
    copy_sample_folder();
    // The value holds quotes of its own and the message puts another pair around it, so the JSON
    // has to escape all four; the doubled backslashes below are the C++ spelling of those escapes.
    set_field(kItems, 3, 4, "\"8\"");
    std::ostringstream out;
    content_check::write_report(out, check_content(), OutputFormat::Json, Language::English);
    EXPECT_EQ(out.str(),
              "{\"files_checked\":13,\"errors\":1,\"warnings\":0,\"diagnostics\":[{\"file\":\"items_file.prf\","
              "\"line\":3,\"field\":4,\"severity\":\"error\",\"message\":\"\\\"\\\"8\\\"\\\" is not an integer: "
              "the program stops loading here\"}]}\n");
}

TEST_F(ContentCheck, WritesNothing) {
    copy_sample_folder();
    // Breaks the count so that the check runs into an error as well; the listing is taken after
    // this change, so any difference comes from check_content.
    set_line(kItems, 1, "x");
    const std::string before = test_support::list_folder();
    check_content();
    EXPECT_EQ(test_support::list_folder(), before);
}

}  // namespace
