// Insert and delete, for every kind that takes them, at the start, in the
// middle and at the end of its records: the folder checks without an error
// afterwards, and every reference names the same record as before, by name;
// a delete takes away only the references to the deleted record and those
// it held. And what each refuses, changing no byte.

#include "content_check/check_content.h"
#include "content_check/references/folder_edits.h"
#include "content_check/tests/content_folders.h"
#include "reference_folder.h"
#include "runtime/code_page.h"
#include "table_files/record_line.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <set>
#include <string>

namespace {

using content::fields::Target;
using content_check::references::Verdict;
using namespace content_check::references;
using namespace content_check::references::testing;
using content_check::testing::file_lines;
using content_check::testing::set_field;

enum class Edit { Insert, Delete };

struct EditCase {
    const char* kind_word;
    Target target;
    Edit edit;
    int number;     // where the records go in, or the one deleted
    int count = 1;  // records inserted
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << (c.edit == Edit::Insert ? "insert " : "delete ") << c.kind_word << " " << c.number;
    if (c.edit == Edit::Insert) *out << " " << c.count;
}

std::string records_file(Target target) {
    if (target == Target::LootName) return "loot_name_file.prf";
    return content::fields::file_kind(*content::fields::table_of(target)).file_name;
}

// The name of record n as the references name it: what references_by_name
// shows after the "|".
std::string name_of(Target target, int n) {
    const std::string file = target == Target::LootName ? "loot_name_file.prf"
                             : target == Target::Loot   ? "loot_file.prf"
                                                        : content::fields::file_kind(*content::fields::file_kind(
                                                              *content::fields::table_of(target)).names->file).file_name;
    if (target == Target::Loot) {
        const std::string line = file_lines(file)[static_cast<std::size_t>(n)];
        const int name = std::stoi(line.substr(0, line.find(',')));
        return runtime::ansi_to_utf8(file_lines("loot_name_file.prf")[static_cast<std::size_t>(name - 1)]);
    }
    const auto lines = file_lines(file);
    return static_cast<std::size_t>(n) <= lines.size() ? runtime::ansi_to_utf8(lines[static_cast<std::size_t>(n - 1)]) : "";
}

class RecordEdits : public ::testing::TestWithParam<EditCase> {
protected:
    test_support::WorkingFolder folder;
};

TEST_P(RecordEdits, KeepEveryReferenceOnItsRecord) {
    const EditCase& c = GetParam();
    write_reference_folder();
    ASSERT_EQ(content_check::check_content().errors(), 0);
    const std::multiset<std::string> before = references_by_name();
    std::multiset<std::string> expected = before;
    std::string skipped_table;
    if (c.edit == Edit::Delete) {
        // What names the deleted record, and what it names, go; nothing else.
        const std::string deleted = "\"" + name_of(c.target, c.number) + "\"";
        const std::string as_referrer = name_of(c.target, c.number) + " | ";
        std::erase_if(expected, [&](const std::string& reference) {
            const bool names_it = reference.ends_with("| " + deleted);
            const bool held_by_it = c.target != Target::LootName && reference.starts_with(as_referrer);
            return names_it || held_by_it;
        });
    } else if (c.target != Target::LootName) {
        skipped_table = records_file(c.target);
    }
    const std::size_t lines_before = file_lines(records_file(c.target)).size();

    const TFolderEdit edit = c.edit == Edit::Insert ? plan_insert(c.target, c.number, c.count)
                                                    : plan_delete(c.target, c.number, true);
    ASSERT_EQ(edit.verdict, Verdict::Done) << edit.message.en;
    commit(edit);

    const content_check::TReport report = content_check::check_content();
    EXPECT_EQ(report.errors(), 0);
    EXPECT_EQ(references_by_name(skipped_table, c.number, c.number + c.count - 1), expected);
    const long long grown = c.edit == Edit::Insert ? c.count : -1;
    EXPECT_EQ(static_cast<long long>(file_lines(records_file(c.target)).size()),
              static_cast<long long>(lines_before) + grown);
}

// Items 5, loot names 8 (1, 3, 5 and 8 unused), loots 4, monsters 4,
// quests 5 (quest 5 without a name).
const EditCase kEdits[] = {
    {"item", Target::Item, Edit::Insert, 1},        {"item", Target::Item, Edit::Insert, 3, 20},
    {"item", Target::Item, Edit::Insert, 6},        {"item", Target::Item, Edit::Delete, 1},
    {"item", Target::Item, Edit::Delete, 3},        {"item", Target::Item, Edit::Delete, 5},
    {"loot", Target::Loot, Edit::Insert, 1},        {"loot", Target::Loot, Edit::Insert, 2, 3},
    {"loot", Target::Loot, Edit::Insert, 5},        {"loot", Target::Loot, Edit::Delete, 1},
    {"loot", Target::Loot, Edit::Delete, 3},        {"loot", Target::Loot, Edit::Delete, 4},
    {"loot-name", Target::LootName, Edit::Insert, 1}, {"loot-name", Target::LootName, Edit::Insert, 4, 2},
    {"loot-name", Target::LootName, Edit::Insert, 9}, {"loot-name", Target::LootName, Edit::Delete, 1},
    {"loot-name", Target::LootName, Edit::Delete, 5}, {"loot-name", Target::LootName, Edit::Delete, 8},
    {"monster", Target::Monster, Edit::Insert, 1},  {"monster", Target::Monster, Edit::Insert, 3, 2},
    {"monster", Target::Monster, Edit::Insert, 5},  {"monster", Target::Monster, Edit::Delete, 1},
    {"monster", Target::Monster, Edit::Delete, 2},  {"monster", Target::Monster, Edit::Delete, 4},
    {"quest", Target::Quest, Edit::Insert, 1},      {"quest", Target::Quest, Edit::Insert, 3},
    {"quest", Target::Quest, Edit::Insert, 6, 3},   {"quest", Target::Quest, Edit::Delete, 1},
    {"quest", Target::Quest, Edit::Delete, 4},      {"quest", Target::Quest, Edit::Delete, 5},
};

std::string edit_name(const ::testing::TestParamInfo<EditCase>& info_of_case) {
    const EditCase& c = info_of_case.param;
    std::string name = std::string(c.edit == Edit::Insert ? "Insert_" : "Delete_") + c.kind_word + "_" +
                       std::to_string(c.number) + (c.count > 1 ? "_" + std::to_string(c.count) : "");
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RecordEdits, ::testing::ValuesIn(kEdits), edit_name);

class EditRefusals : public ::testing::Test {
protected:
    test_support::WorkingFolder folder;

    void SetUp() override { write_reference_folder(); }

    // The edit is refused (or cannot run) and the folder keeps every byte.
    static void expect_stopped(const TFolderEdit& edit, Verdict verdict) {
        EXPECT_EQ(edit.verdict, verdict) << edit.message.en;
        EXPECT_FALSE(edit.message.ru.empty());
        EXPECT_FALSE(edit.message.en.empty());
        EXPECT_TRUE(edit.files.empty());
    }
};

TEST_F(EditRefusals, ADeleteOfARecordStillNamedListsEveryReference) {
    const TFolderEdit edit = plan_delete(Target::Item, 2, false);
    expect_stopped(edit, Verdict::Refused);
    std::vector<std::string> places;
    for (const TListedReference& reference : edit.references)
        places.push_back(reference.file + ":" + std::to_string(reference.line) + ":" + std::to_string(reference.column));
    EXPECT_EQ(places, (std::vector<std::string>{"loot_file.prf:2:4", "loot_file.prf:5:4", "quest_attr.prf:4:2"}));
}

// Every value of every record line of a table file.
std::vector<std::vector<std::int32_t>> values_of(const std::string& file) {
    std::vector<std::vector<std::int32_t>> values;
    for (const std::string& line : file_lines(file)) values.push_back(table_files::parse_record_line(line));
    return values;
}

// The last item deleted moves no reference: what changes in the files that
// name it is exactly the fields listed as cleared.
TEST_F(EditRefusals, ClearingSetsExactlyTheListedFields) {
    const auto loots = values_of("loot_file.prf"), quests = values_of("quest_attr.prf");
    const TFolderEdit edit = plan_delete(Target::Item, 5, true);
    ASSERT_EQ(edit.verdict, Verdict::Done) << edit.message.en;
    commit(edit);
    std::set<std::string> listed, changed;
    for (const TListedReference& reference : edit.references)
        for (const TListedField& field : reference.cleared) {
            listed.insert(reference.file + ":" + std::to_string(reference.line) + ":" + std::to_string(field.position));
            EXPECT_EQ(field.to, 0);
        }
    for (const auto& [file, old_values] : {std::pair{std::string("loot_file.prf"), loots}, {"quest_attr.prf", quests}}) {
        const auto new_values = values_of(file);
        ASSERT_EQ(new_values.size(), old_values.size());
        for (std::size_t line = 0; line < new_values.size(); ++line)
            for (std::size_t k = 0; k < new_values[line].size(); ++k)
                if (old_values[line].at(k) != new_values[line][k])
                    changed.insert(file + ":" + std::to_string(line + 1) + ":" + std::to_string(k + 1));
    }
    EXPECT_EQ(changed, listed);
    EXPECT_EQ(listed, (std::set<std::string>{"loot_file.prf:4:2", "loot_file.prf:5:6", "quest_attr.prf:2:19",
                                             "quest_attr.prf:2:20"}));
}

// What a quest names of itself goes with it: it stops no delete.
TEST_F(EditRefusals, ARecordsReferenceToItselfStopsNoDelete) {
    EXPECT_EQ(plan_delete(Target::Quest, 4, false).verdict, Verdict::Done);
}

TEST_F(EditRefusals, AFullTableTakesNoInsert) {
    content_check::testing::write_folder_at_limits(0);
    expect_stopped(plan_insert(Target::Item, 1, 1), Verdict::Refused);
    expect_stopped(plan_insert(Target::LootName, 50, 1), Verdict::Refused);
    EXPECT_EQ(plan_insert(Target::Item, 1, 1).message.en,
              "items_file.prf holds 100 records of 100: 1 more does not fit. No file was changed.");
}

// A loot naming item 100 names one the table could hold: an insert would
// move it past the table's 100.
TEST_F(EditRefusals, AReferenceMovedPastTheLimitRefusesTheInsert) {
    set_field("loot_file.prf", 2, 8, "100");
    const TFolderEdit edit = plan_insert(Target::Item, 2, 1);
    expect_stopped(edit, Verdict::Refused);
    ASSERT_EQ(edit.references.size(), 1u);
    EXPECT_EQ(edit.references[0].line, 2);
    EXPECT_EQ(edit.references[0].column, 8);
}

// The quest editor keeps the names and hints of quests 1 to 5 only: an
// insert that would push a name or a hint past quest 5 loses no text, it
// is refused.
TEST_F(EditRefusals, AnInsertPushingAQuestNamePastTheFifthIsRefused) {
    content_check::testing::write_lines("quest_name.prf", {"1", "2", "3", "4", "5"});
    const TFolderEdit edit = plan_insert(Target::Quest, 2, 1);
    expect_stopped(edit, Verdict::Refused);
    ASSERT_EQ(edit.findings.size(), 1u);
    EXPECT_EQ(edit.findings[0].file, "quest_name.prf");
    EXPECT_EQ(edit.findings[0].line, 5);
    EXPECT_EQ(plan_insert(Target::Quest, 6, 1).verdict, Verdict::Done) << "after quest 5, no text moves";
}

// A line the loot editor skips ("!" at its record's place) keeps nothing
// of itself in the programs' form: its file is not rewritten, so no insert
// that moves a reference in it runs; refs still searches what the programs
// read of it.
TEST_F(EditRefusals, AFileARewriteWouldLoseFromIsNotRewritten) {
    content_check::testing::edit_line("loot_file.prf", 3, [](std::string& line) { line[1] = '!'; });
    const TFolderEdit edit = plan_insert(Target::Item, 1, 1);
    expect_stopped(edit, Verdict::CannotRun);
    ASSERT_FALSE(edit.findings.empty());
    EXPECT_EQ(edit.findings[0].file, "loot_file.prf");
    EXPECT_EQ(edit.findings[0].line, 3);
    EXPECT_EQ(plan_insert(Target::Monster, 1, 1).verdict, Verdict::Done) << "no monster is named in the loots";
    const TReferenceList item_4 = list_references(Target::Item, 4, content::fields::FileKind::Decorations);
    ASSERT_EQ(item_4.references.size(), 2u);
    EXPECT_EQ(item_4.references[0].file, "loot_file.prf");
}

TEST_F(EditRefusals, WhatCannotBeInsertedOrDeletedSaysWhy) {
    for (const Target target : {Target::Map, Target::Tile}) {
        expect_stopped(plan_insert(target, 1, 1), Verdict::CannotRun);
        expect_stopped(plan_delete(target, 1, true), Verdict::CannotRun);
    }
    expect_stopped(plan_delete(Target::Item, 6, true), Verdict::CannotRun);
    expect_stopped(plan_delete(Target::Item, 0, true), Verdict::CannotRun);
    expect_stopped(plan_insert(Target::Item, 7, 1), Verdict::CannotRun);
    std::remove("mobs_file.prf");
    expect_stopped(plan_insert(Target::Monster, 1, 1), Verdict::CannotRun);
}

}  // namespace
