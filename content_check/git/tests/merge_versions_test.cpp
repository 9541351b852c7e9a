// The merge of three versions of a file, in memory: what it takes from
// each side, what it calls a conflict and how it marks and tells it, and
// that a clean merge is a file in the programs' own form.

#include "content_check/git/file_versions.h"
#include "content_check/git/merge_versions.h"
#include "content/fields.h"
#include "runtime/code_page.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using content::fields::file_kind;
using content::fields::FileKind;
using content_check::git::merge_versions;
using content_check::git::read_version;
using content_check::git::Side;
using content_check::git::TMergeOutcome;
using content_check::git::TNamesAtHand;
using content_check::git::TVersion;

// The end goes on the last line too, so crlf({"a", "b"}) is "a\r\nb\r\n" and an empty list is an
// empty text, not a lone line end.
std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A record line of `fields` values, field 1 being 1 and the others 0 but
// those given.
std::string record(int fields, const std::map<int, int>& values = {}) {
    // The line is built by field number from 1, so a test names just the fields it cares about.
    // record(5, {{2, 7}}) gives "1,7,0,0,0,". A number in `values` beyond `fields` is dropped
    // without a word.
    std::string line;
    for (int f = 1; f <= fields; ++f) {
        const auto given = values.find(f);
        // A given value goes first, so field 1 can be overridden too. The comma follows each
        // value, the last one included, as the record lines of the files have it.
        line += std::to_string(given != values.end() ? given->second : f == 1 ? 1 : 0) + ",";
    }
    return line;
}
// An item line has 24 values here. The refusal test passes record(22) in its place to get a line
// that is too short.
std::string item(const std::map<int, int>& values = {}) { return record(24, values); }

// The first line is the count, taken from the list itself, so the count and the records cannot
// disagree by accident. A test that needs them to disagree has to alter the text afterwards.
std::string table(const std::vector<std::string>& records) {
    std::vector<std::string> lines{std::to_string(records.size())};
    lines.insert(lines.end(), records.begin(), records.end());
    return crlf(lines);
}

// The names at hand are empty, so words in the expected messages, such as «Щит» or «Скелет», do
// not depend on a names file lying in some folder.
TMergeOutcome merge(FileKind kind, const std::string& base, const std::string& ours, const std::string& theirs) {
    return merge_versions(file_kind(kind), base, ours, theirs, TNamesAtHand());
}

// A clean merge's text, which must be in the programs' own form.
std::string clean(const TMergeOutcome& outcome, FileKind kind) {
    // Without this return an outcome that was not merged would be dereferenced below. The words go
    // back to the caller instead, whose comparison fails and shows them.
    if (!outcome.merged) return "(not merged)";
    // front() is safe on a clean merge although the list is then empty: gtest evaluates what is
    // streamed after the check only when the check has failed, and then there is a first conflict.
    EXPECT_TRUE(outcome.merged->conflicts.empty()) << outcome.merged->conflicts.front().en;
    // Reading the merged text back is the check of its form: read_version gives a TVersion for a
    // text it accepts and another alternative for one it refuses.
    EXPECT_TRUE(std::holds_alternative<TVersion>(read_version(file_kind(kind), outcome.merged->text)));
    return outcome.merged->text;
}

// An outcome that was not merged gives an empty list, the same as a merge without conflicts, so
// the tests assert `merged` before they compare messages.
std::vector<std::string> english(const TMergeOutcome& outcome) {
    std::vector<std::string> messages;
    if (outcome.merged)
        for (const auto& conflict : outcome.merged->conflicts) messages.push_back(conflict.en);
    return messages;
}

// Each side is compared with the base field by field. In the first case ours takes field 4 of item
// 2 from 3 to 5 and theirs sets field 6 to 2, and the merged record has both. The cases that add
// or remove a record also check the count line, which has to follow: 4 after an addition, 2 after
// a removal.
TEST(TableMerge, RecordByRecordAndFieldByField) {
    const std::string base = table({item(), item({{4, 3}}), item()});
    const struct {
        const char* what;
        std::string ours, theirs, merged;
    } cases[] = {
        {"two fields of one record", table({item(), item({{4, 5}}), item()}),
         table({item(), item({{4, 3}, {6, 2}}), item()}), table({item(), item({{4, 5}, {6, 2}}), item()})},
        {"the same change on both sides", table({item({{2, 7}}), item({{4, 3}}), item()}),
         table({item({{2, 7}}), item({{4, 3}}), item()}), table({item({{2, 7}}), item({{4, 3}}), item()})},
        {"a record added on one side, a field changed on the other",
         table({item(), item({{4, 3}}), item(), item({{2, 9}})}), table({item({{7, 1}}), item({{4, 3}}), item()}),
         table({item({{7, 1}}), item({{4, 3}}), item(), item({{2, 9}})})},
        {"the same record added on both sides", table({item(), item({{4, 3}}), item(), item({{2, 9}})}),
         table({item(), item({{4, 3}}), item(), item({{2, 9}})}),
         table({item(), item({{4, 3}}), item(), item({{2, 9}})})},
        {"the last record removed on one side", table({item(), item({{4, 3}})}),
         table({item({{2, 4}}), item({{4, 3}}), item()}), table({item({{2, 4}}), item({{4, 3}})})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clean(merge(FileKind::Items, base, c.ours, c.theirs), FileKind::Items), c.merged) << c.what;
}

// Item 1 changed on ours alone, so it is merged and stays outside the marks, and so does the
// count, 2 on both sides. In item 2 both sides changed fields 3 and 4: one pair of marks holds the
// whole record, while each field has its own message, in field order.
TEST(TableMerge, AConflictIsMarkedAroundItsRecordAloneAndToldInWords) {
    const std::string base = table({item(), item({{4, 3}})});
    const TMergeOutcome outcome = merge(FileKind::Items, base, table({item({{2, 5}}), item({{4, 5}, {3, 3}})}),
                                        table({item(), item({{4, 6}, {3, 4}})}));
    ASSERT_TRUE(outcome.merged);
    EXPECT_EQ(outcome.merged->text, crlf({"2", item({{2, 5}}), "<<<<<<< ours", item({{4, 5}, {3, 3}}),
                                          "=======", item({{4, 6}, {3, 4}}), ">>>>>>> theirs"}));
    EXPECT_EQ(english(outcome),
              (std::vector<std::string>{"item 2, «Type»: changed on both sides: ours «Щит», theirs «Шлем»",
                                        "item 2, «Level»: changed on both sides: ours 5, theirs 6"}));
}

// The count line is part of what may conflict. Where both sides have 3 records it stands unmarked;
// where they have 2 and 1, or 1 and 3, it gets marks of its own. In the last case ours has nothing
// from record 2 on, so its half of the marks is empty, and theirs' item 2 is inside them though it
// did not change.
TEST(TableMerge, WhatCannotStandTogetherConflicts) {
    const std::string base = table({item(), item()});
    const struct {
        const char* what;
        std::string ours, theirs, text, message;
    } cases[] = {
        {"records added at the same number", table({item(), item(), item({{2, 1}})}),
         table({item(), item(), item({{2, 2}})}),
         crlf({"3", item(), item(), "<<<<<<< ours", item({{2, 1}}), "=======", item({{2, 2}}), ">>>>>>> theirs"}),
         "item 3: added on both sides at the same number, differently"},
        {"changed on one side, removed on the other", table({item(), item({{2, 4}})}), table({item()}),
         crlf({"<<<<<<< ours", "2", "=======", "1", ">>>>>>> theirs", item(), "<<<<<<< ours", item({{2, 4}}),
               "=======", ">>>>>>> theirs"}),
         "item 2: changed on ours, removed on theirs"},
        {"removed on one side, added after on the other", table({item()}), table({item(), item(), item({{2, 3}})}),
         crlf({"<<<<<<< ours", "1", "=======", "3", ">>>>>>> theirs", item(), "<<<<<<< ours", "=======", item(),
               item({{2, 3}}), ">>>>>>> theirs"}),
         "records 2 to 3: removed on one side, with more after them on the other"},
    };
    for (const auto& c : cases) {
        const TMergeOutcome outcome = merge(FileKind::Items, base, c.ours, c.theirs);
        ASSERT_TRUE(outcome.merged) << c.what;
        EXPECT_EQ(outcome.merged->text, c.text) << c.what;
        // The list is compared whole, so this also checks that a marked count line brings no
        // message of its own.
        EXPECT_EQ(english(outcome), std::vector<std::string>{c.message}) << c.what;
    }
}

// Items go by their number, not by their content. When ours deletes b, c moves from number 3 to
// number 2, and theirs' change to number 3 has no counterpart. From number 2 on, both versions are
// therefore put inside the marks.
TEST(TableMerge, ARecordDeletedBeforeOthersRenumbersThemAndConflictsWithTheirChange) {
    // Field 2 differs in each record, so the expected text shows which record landed where after
    // the renumbering.
    const std::string a = item({{2, 1}}), b = item({{2, 2}}), c = item({{2, 3}}), changed_c = item({{2, 3}, {4, 9}});
    const TMergeOutcome outcome = merge(FileKind::Items, table({a, b, c}), table({a, c}), table({a, b, changed_c}));
    ASSERT_TRUE(outcome.merged);
    EXPECT_EQ(outcome.merged->text, crlf({"<<<<<<< ours", "2", "=======", "3", ">>>>>>> theirs", a, "<<<<<<< ours", c,
                                          "=======", b, changed_c, ">>>>>>> theirs"}));
    EXPECT_EQ(english(outcome),
              std::vector<std::string>{
                  "records 2 to 3: renumbered on ours (a record deleted or inserted), changed on theirs"});
    // A change before the renumbered records merges.
    const std::string changed_a = item({{2, 1}, {4, 9}});
    // Here theirs changed just item 1, which kept its number. The merge takes that change and
    // ours' shorter list after it, so the result is two records, the changed a and then c.
    EXPECT_EQ(clean(merge(FileKind::Items, table({a, b, c}), table({a, c}), table({changed_a, b, c})), FileKind::Items),
              table({changed_a, c}));
}

TEST(NamesMerge, LineByLine) {
    // The names are turned into the ANSI code page, since that is how the files hold them. The
    // messages further down are compared with UTF-8 literals, so the merge has to convert names
    // before it quotes them.
    const std::string a = runtime::utf8_to_ansi("Меч"), b = runtime::utf8_to_ansi("Щит"),
                      c = runtime::utf8_to_ansi("Лук");
    EXPECT_EQ(clean(merge(FileKind::ItemNames, crlf({a, b}), crlf({a, c}), crlf({b, b, a})), FileKind::ItemNames),
              crlf({b, c, a}));
    const TMergeOutcome outcome = merge(FileKind::QuestNames, crlf({a, b}), crlf({a, c}), crlf({a, a}));
    ASSERT_TRUE(outcome.merged);
    EXPECT_EQ(outcome.merged->text, crlf({a, "<<<<<<< ours", c, "=======", a, ">>>>>>> theirs"}));
    EXPECT_EQ(english(outcome),
              std::vector<std::string>{"line 2 (quest 2): changed on both sides: ours «Лук», theirs «Меч»"});
    // A file both sides added: git's base is empty.
    EXPECT_EQ(clean(merge(FileKind::LootNames, "", crlf({a}), crlf({a})), FileKind::LootNames), crlf({a}));
}

// A map has 30 rows, so a grid of fewer would not be a whole file.
std::vector<std::string> rows(const std::string& row) { return std::vector<std::string>(30, row); }

// A row of Ground has one digit for each cell. Both sides change row 5, ours in cell 3 and theirs
// in cell 21, and a merge by whole lines would conflict where this one takes both.
TEST(GridMerge, CellByCell) {
    const std::string zeros(30, '0');
    std::vector<std::string> ours = rows(zeros), theirs = rows(zeros), merged = rows(zeros);
    ours[4][2] = '1';
    theirs[4][20] = '9';
    merged[4][2] = '1';
    merged[4][20] = '9';
    EXPECT_EQ(clean(merge(FileKind::Ground, crlf(rows(zeros)), crlf(ours), crlf(theirs)), FileKind::Ground),
              crlf(merged));

    // Now both sides change the same cell, to 1 and to 2. The other cell of the row, the 9 from
    // theirs, is still merged.
    theirs[4][2] = '2';
    const TMergeOutcome outcome = merge(FileKind::Ground, crlf(rows(zeros)), crlf(ours), crlf(theirs));
    ASSERT_TRUE(outcome.merged);
    std::vector<std::string> marked = rows(zeros);
    // Each half of the marks is a whole row with the undisputed changes already in it: ours' half
    // is merged[4], which has the 9 from theirs as well. The five lines sit in one element, so the
    // inner line ends are written here and crlf() adds the last.
    marked[4] = "<<<<<<< ours\r\n" + merged[4] + "\r\n=======\r\n" + theirs[4] + "\r\n>>>>>>> theirs";
    EXPECT_EQ(outcome.merged->text, crlf(marked));
    // Indexes [4][2] count from 0, and the message counts from 1: row 5, cell 3.
    EXPECT_EQ(english(outcome),
              std::vector<std::string>{"row 5, cell 3 («Ground»): changed on both sides: ours «Земля уровень 1», "
                                       "theirs «Земля уровень 2»"});
}

// The second value is 100 for each spawn, so x and the kind are what tell them apart in these
// tests.
std::string spawn(int x, int kind, int count) {
    return std::to_string(x) + ",100," + std::to_string(kind) + "," + std::to_string(count) + ",0,";
}

TEST(SpawnMerge, SpawnBySpawnWhateverTheirPlaces) {
    const std::string base = table({spawn(10, 1, 1), spawn(20, 2, 1), spawn(30, 3, 1), spawn(40, 4, 1)});
    // Ours deleted spawn 2 as the spawn editor does (the last takes its
    // place) and added one; theirs changed spawn 3's count and added one.
    const std::string ours = table({spawn(10, 1, 1), spawn(40, 4, 1), spawn(30, 3, 1), spawn(50, 5, 1)});
    // Theirs keeps the base's order, so spawn 40 is at number 4 here and at number 2 on ours. A
    // merge by number would take that for a change.
    const std::string theirs =
        table({spawn(10, 1, 1), spawn(20, 2, 1), spawn(30, 3, 4), spawn(40, 4, 1), spawn(60, 6, 1)});
    // The result follows ours' order, with the added spawn of theirs at the end. Spawn 30 gets its
    // count of 4 from theirs, and spawn 20 stays deleted since theirs left it as it was.
    EXPECT_EQ(clean(merge(FileKind::Spawns, base, ours, theirs), FileKind::Spawns),
              table({spawn(10, 1, 1), spawn(40, 4, 1), spawn(30, 3, 4), spawn(50, 5, 1), spawn(60, 6, 1)}));

    // The same deletion on ours, but theirs raised the count of the deleted spawn from 1 to 3.
    // That change would be lost without a word, so it is a conflict, told with the number the
    // spawn had in the base.
    const TMergeOutcome outcome =
        merge(FileKind::Spawns, base, table({spawn(10, 1, 1), spawn(40, 4, 1), spawn(30, 3, 1)}),
              table({spawn(10, 1, 1), spawn(20, 2, 3), spawn(30, 3, 1), spawn(40, 4, 1)}));
    EXPECT_EQ(english(outcome), std::vector<std::string>{"spawn 2 «Скелет»: removed on ours, changed on theirs"});
}

TEST(Merge, OnlyVersionsInTheProgramsFormAreMerged) {
    const std::string base = table({item(), item()});
    const struct {
        const char* what;
        FileKind kind;
        std::string ours;
        Side side;
        int line;
    } cases[] = {
        {"LF line ends", FileKind::Items, "2\n" + item() + "\n" + item() + "\n", Side::Ours, 1},
        {"a number as a program never writes it", FileKind::Items, table({item(), "+" + item()}), Side::Ours, 3},
        {"fewer values than a save writes", FileKind::Items, table({item(), record(22)}), Side::Ours, 3},
        {"an empty table", FileKind::Items, "", Side::Ours, 1},
        {"fewer records than its count", FileKind::Items, "4" + table({item(), item()}).substr(1), Side::Ours, 4},
    };
    for (const auto& c : cases) {
        // The base and theirs are both well formed and theirs has a change of its own, so a
        // refusal can come from ours alone.
        const TMergeOutcome outcome = merge(c.kind, base, c.ours, table({item({{2, 2}}), item()}));
        EXPECT_FALSE(outcome.merged) << c.what;
        EXPECT_EQ(outcome.not_mergeable.side, c.side) << c.what;
        EXPECT_EQ(outcome.not_mergeable.line, c.line) << c.what;
    }
}

}  // namespace
