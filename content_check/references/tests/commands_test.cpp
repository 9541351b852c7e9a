// The four commands as a designer runs them: what they print, in text and
// in JSON, their exit statuses, --dry-run, and that a command refused or
// dry changes no byte of the folder.

#include "content_check/tests/content_folders.h"
#include "reference_folder.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace content_check::references::testing;
using test_support::folder_contents;

// The folder member is built before SetUp runs, and gtest makes a new fixture for each test, so
// edits made in one test do not reach another. Within a test the commands share the folder, so a
// later expectation rests on what the earlier commands wrote. The statuses expected here are 0 for
// a command that ran, 1 for an edit refused because of the content, and 2 for one that cannot run.
class ReferenceCommands : public ::testing::Test {
protected:
    void SetUp() override { write_reference_folder(); }
    test_support::WorkingFolder folder;
};

TEST_F(ReferenceCommands, RefsListsEachPlaceWithItsRecordAndField) {
    const ProgramRun refs = run_program("refs item 2");
    EXPECT_EQ(refs.status, 0);
    EXPECT_EQ(refs.out, "loot_file.prf:2:4: лут 1 \"Добыча 2\", «Предмет 2»\n"
                        "loot_file.prf:5:4: лут 4 \"Добыча 7\", «Предмет 2»\n"
                        "quest_attr.prf:4:2: квест 3 \"Старый лук\", «Требование 1: ID»\n"
                        "content_check: предмет 2 \"Щит\": ссылок: 3\n");
    EXPECT_EQ(run_program("refs tile 5 --lang en").out,
              "dec_map01.prf:6:26: map \"1\", cell [26][6], «Decoration»\n"
              "dec_map01.prf:18:27: map \"1\", cell [27][18], «Decoration»\n"
              "content_check: tile 5 \"Сундук\": references: 2\n");
    // The quests name monsters 1, 2 and 4 only, so monster 3 has no reference; the JSON still
    // carries both lists, empty.
    EXPECT_EQ(run_program("refs monster 3 --format json --lang en").out,
              "{\"target\":\"monster 3 \\\"Скелет\\\"\",\"references\":[],\"unread\":[]}\n");
}

TEST_F(ReferenceCommands, InsertTellsEveryFileItChangedAndWhatMoved) {
    const ProgramRun insert = run_program("insert item 2 3 --lang en");
    EXPECT_EQ(insert.status, 0);
    // References to item 2 and above move up by 3, those to item 1 stay. The loots hold eight item
    // references, two of them to item 1, so six move; the quests hold six, one of them to item 1,
    // so five move.
    EXPECT_EQ(insert.out, "items_file.prf: records inserted: 3 (2–4)\n"
                          "items_name_file.prf: lines inserted: 3 (2–4)\n"
                          "loot_file.prf: references moved: 6\n"
                          "quest_attr.prf: references moved: 5\n"
                          "content_check: files changed: 4\n");
    // The old item 2 is now 2 + 3 = 5, named from the same place. The 18 characters kept are
    // exactly the place, so the title after it does not matter here.
    EXPECT_EQ(run_program("refs item 5").out.substr(0, 18), "loot_file.prf:2:4:") << "item 2 is item 5 now";
    // A new item is what "+" makes in a fresh row, and has no name yet.
    const auto items = content_check::testing::file_lines("items_file.prf");
    // The items file begins with its count, 5 + 3 = 8, so index 2 is record 2, the first new one.
    // The names file has no count line, so the same record is at index 1 there.
    EXPECT_EQ(items[0], "8");
    EXPECT_EQ(items[2], "1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(content_check::testing::file_lines("items_name_file.prf")[1], "");
    // Unused item fields of the loots hold 0, and these must not be listed as references.
    EXPECT_EQ(run_program("refs item 0").out, "content_check: предмет 0: ссылок: 0\n") << "0 names no item";
    // The first save of a run keeps each file as it was, in ".backup".
    std::string backed_up;
    // A backup's name goes on after ".prf", so it is cut there, and the comparison does not depend
    // on the rest.
    for (const auto& [name, bytes] : test_support::backups_in_folder()) backed_up += name.substr(0, name.find(".prf.") + 4) + " ";
    EXPECT_EQ(backed_up, "items_file.prf items_name_file.prf loot_file.prf quest_attr.prf ");
}

TEST_F(ReferenceCommands, DryRunTellsTheSameAndWritesNothing) {
    const auto before = folder_contents();
    // The dry run has to come first: the real delete then starts from the same folder, which is
    // what makes the two outputs comparable.
    const ProgramRun dry = run_program("delete loot 2 --clear-references --dry-run");
    EXPECT_EQ(dry.status, 0);
    EXPECT_EQ(folder_contents(), before);
    const ProgramRun done = run_program("delete loot 2 --clear-references");
    const auto dry_lines = lines_of(dry.out), done_lines = lines_of(done.out);
    // Equal sizes are asserted before the loop indexes both lists. The loop stops before the last
    // line, the summary, which is worded differently in a dry run.
    ASSERT_EQ(dry_lines.size(), done_lines.size());
    for (std::size_t k = 0; k + 1 < dry_lines.size(); ++k) EXPECT_EQ(dry_lines[k], done_lines[k]);
    EXPECT_EQ(dry_lines.back(), "content_check: --dry-run: ничего не записано, изменилось бы файлов: 3");
    // Monster 2 named loot 2 and is cleared; monsters 3 and 4 named loots 3 and 4, which makes the
    // two moved references. Item 2 moves from loot 3 to loot 2, while item 4 names loot 1 and
    // stays.
    EXPECT_EQ(done.out, "mobs_file.prf:3:7: монстр 2 \"Гоблин\", «ID лута»: 2 → 0\n"
                        "items_file.prf: сдвинуто ссылок: 1\n"
                        "loot_file.prf: удалена запись 2\n"
                        "mobs_file.prf: сдвинуто ссылок: 2, снято ссылок: 1\n"
                        "content_check: изменено файлов: 3\n");
}

TEST_F(ReferenceCommands, ADeleteStillReferredToChangesNoByte) {
    const auto before = folder_contents();
    const ProgramRun refused = run_program("delete monster 1 --lang en 2>&1");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "quest_attr.prf:5:2: quest 4 \"Кости\", «Condition 1 id»\n"
                           "content_check: monster 1 \"Волк\" stays: 1 reference names it. No file was changed; "
                           "--clear-references clears them.\n");
    EXPECT_EQ(folder_contents(), before);
    // In JSON the refusal goes to standard output, so it is read here without 2>&1.
    const ProgramRun json = run_program("delete monster 1 --format json --lang en");
    EXPECT_EQ(json.status, 1);
    EXPECT_TRUE(json.out.starts_with("{\"error\":\"monster 1 \\\"Волк\\\" stays")) << json.out;
    EXPECT_NE(json.out.find("\"references\":[{\"file\":\"quest_attr.prf\",\"line\":5,\"field\":2,\"record\":4,"),
              std::string::npos)
        << json.out;
    // The refusals left the folder whole, so the same delete can now run with clearing. Quest 4
    // loses its whole condition: the id in field 2 and also the kind in field 1.
    const ProgramRun cleared = run_program("delete monster 1 --clear-references --format json");
    EXPECT_EQ(cleared.status, 0);
    EXPECT_NE(cleared.out.find("\"cleared\":[{\"field\":2,\"label\":\"Требование 1: ID\",\"from\":1,\"to\":0},"
                               "{\"field\":1,\"label\":\"Требование 1\",\"from\":1,\"to\":0}]"),
              std::string::npos)
        << cleared.out;
    EXPECT_NE(cleared.out.find("\"written\":[\"mobs_file.prf\",\"mobs_name_file.prf\",\"quest_attr.prf\"]"),
              std::string::npos)
        << cleared.out;
}

TEST_F(ReferenceCommands, ReplaceTileTellsEveryMapAndRefusesATileTheSheetLacks) {
    // Map 2 is a copy of map 1, so a replace without --map must report both files with the same
    // count.
    test_support::write_file("dec_map02.prf", test_support::read_file("dec_map01.prf"));
    test_support::write_file("map02.prf", test_support::read_file("map01.prf"));
    const ProgramRun all = run_program("replace-tile 5 6");
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out, "dec_map01.prf: заменено клеток: 2\n"
                       "dec_map02.prf: заменено клеток: 2\n"
                       "content_check: изменено файлов: 2\n");
    // Six cells, not two: the first command turned two 5s into 6s, and the map already held four
    // 6s.
    EXPECT_EQ(run_program("replace-tile 6 5 --map 2 --lang en").out,
              "dec_map02.prf: cells replaced: 6\ncontent_check: files changed: 1\n");
    EXPECT_EQ(run_program("replace-tile 6 7 --map 3").status, 2) << "no map 3";
    // A map number that would lead out of the folder opens no file there.
    std::filesystem::create_directories("dec_map0");
    // Put into the file name, the number gives dec_map0/../elsewhere/x.prf, a path that resolves
    // only while both folders exist. The copy holds 6s, so a replace that reached it would change
    // its bytes.
    std::filesystem::create_directories("elsewhere");
    test_support::write_file("elsewhere/x.prf", test_support::read_file("dec_map01.prf"));
    const ProgramRun outside = run_program("replace-tile 6 7 --map /../elsewhere/x --lang en 2>&1");
    EXPECT_EQ(outside.status, 2);
    EXPECT_EQ(outside.out, "content_check: the map number \"/../elsewhere/x\" holds \"/\", \"\\\" or a NUL byte: no "
                           "program opens such a file\n");
    EXPECT_EQ(test_support::read_file("elsewhere/x.prf"), test_support::read_file("dec_map01.prf"));
    std::filesystem::remove_all("elsewhere");
    std::filesystem::remove_all("dec_map0");

    // A sheet of 150 by 15 pixels holds 10 tiles, so code 12 lies beyond it. It is written before
    // the snapshot, because the commands up to the next comparison must change nothing.
    test_support::write_file("decor_block.bmp", content_check::testing::bitmap_header(150, 15));
    const auto before = folder_contents();
    const ProgramRun refused = run_program("replace-tile 6 12 --lang en 2>&1");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "content_check: the code 12 cannot be set: tile 12, but decor_block.bmp holds 10 tiles. "
                           "No file was changed.\n");
    EXPECT_EQ(run_program("replace-tile 1 3 --layer ground").status, 1) << "3 is no ground code";
    EXPECT_EQ(run_program("replace-tile 100 3").status, 2) << "no cell holds 100";
    EXPECT_EQ(folder_contents(), before);
    EXPECT_EQ(run_program("replace-tile 1 9 --layer ground --map 1 --dry-run").out,
              "map01.prf: заменено клеток: 489\ncontent_check: --dry-run: ничего не записано, изменилось бы файлов: 1\n");
}

TEST_F(ReferenceCommands, AWrongCommandLineOrKindCannotRun) {
    const auto before = folder_contents();
    // Status 2 comes from the words alone here: an unknown kind or layer, a number that is missing
    // or unreadable, a count of 0, or an option the command does not take.
    for (const char* arguments : {"refs weapon 1", "refs item x", "refs item", "insert item 1 0", "delete item",
                                  "refs item 1 --layer ground", "replace-tile 1 2 --layer sky", "insert item 1 --bogus"})
        EXPECT_EQ(run_program(arguments).status, 2) << arguments;
    // Unlike "weapon", "map" is a known kind, so its insert is stopped with a reason of its own.
    const ProgramRun map = run_program("insert map 1 --lang en 2>&1");
    EXPECT_EQ(map.status, 2);
    EXPECT_TRUE(map.out.starts_with("content_check: maps are not numbered in a row")) << map.out;
    EXPECT_EQ(run_program("delete tile 1 --format json").out.rfind("{\"error\":\"код плитки", 0), 0u);
    EXPECT_EQ(folder_contents(), before);
    const ProgramRun help = run_program("--help --lang en");
    for (const char* usage : {"refs KIND N", "insert KIND AT [COUNT] [--dry-run]",
                              "delete KIND N [--clear-references] [--dry-run]", "replace-tile FROM TO"})
        EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
}

}  // namespace
