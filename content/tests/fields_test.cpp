/*
 * Checks the catalogue of file kinds, fields and selector lists, both against itself and against
 * the table classes that edit the files. The first tests walk file_kinds() and hold rules for
 * whatever it contains, so a new field falls under them without a new case. Later ones compare it
 * with the layout() of real tables, with the rows their add calls make, or with literal lists,
 * names and counts that have to be edited along with the catalogue. Field positions count from 1,
 * while the vectors that hold fields and record values count from 0.
 */
#include "content/fields.h"

#include "content/item_table.h"
#include "content/loot_tables.h"
#include "content/monster_table.h"
#include "content/quest_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using namespace content::fields;

// Gives texts such as "Items field 23". They label failures, but FieldsThatPlusLeavesAlone also
// compares them literally, so a change of the wording breaks that test.
std::string named(const TFileKind& kind, const TField& field) {
    return kind.label.en + " field " + std::to_string(field.position);
}

TEST(FieldCatalogue, EveryFileKindIsNamedInBothLanguagesAndOnce) {
    std::set<FileKind> seen;
    for (const TFileKind& kind : file_kinds()) {
        // insert() returns false in second when the kind is already in the set, which is how a
        // kind listed twice shows up.
        EXPECT_TRUE(seen.insert(kind.kind).second) << kind.label.en;
        EXPECT_FALSE(kind.label.ru.empty());
        EXPECT_FALSE(kind.label.en.empty());
        EXPECT_FALSE(kind.program.ru.empty()) << kind.label.en;
        EXPECT_FALSE(kind.program.en.empty()) << kind.label.en;
        // Compares two booleans, so exactly one of the two names must be set: a kind with both, or
        // with neither, fails.
        EXPECT_NE(kind.file_name.empty(), kind.map_prefix.empty()) << kind.label.en << ": a fixed name or a map's";
        // Addresses are compared, not values: file_kind has to hand out the catalogue's own row,
        // and an equal copy would fail.
        EXPECT_EQ(&file_kind(kind.kind), &kind);
    }
    // The number is literal, so adding a kind to the catalogue or taking one away means changing
    // it here.
    EXPECT_EQ(seen.size(), 14u);
}

TEST(FieldCatalogue, EveryFieldHasItsLabelsAndItsValues) {
    for (const TFileKind& kind : file_kinds()) {
        // The sets start empty for each kind: a label may occur in two kinds of file, but not
        // twice among the shown fields of one.
        std::set<std::string> labels_ru, labels_en;
        for (const TField& field : kind.fields) {
            SCOPED_TRACE(named(kind, field));
            EXPECT_FALSE(field.label.ru.empty());
            EXPECT_FALSE(field.label.en.empty());
            // A field that is not shown still needs its labels, but they may repeat those of
            // another field.
            if (field.shown) {
                EXPECT_TRUE(labels_ru.insert(field.label.ru).second) << field.label.ru;
                EXPECT_TRUE(labels_en.insert(field.label.en).second) << field.label.en;
            }
            EXPECT_LE(field.range.low, field.range.high);
            if (field.list) {
                for (const std::int32_t value : list(*field.list).values())
                    EXPECT_TRUE(field.range.contains(value)) << value << " lies outside the field's range";
            }
            // A save writes no_choice when the selector has no entry chosen. With a list it must
            // match no entry, without one it must lie outside the range; field 40 of the loots
            // uses -1.
            if (field.no_choice) {
                const bool shown_value = field.list ? list(*field.list).entry_of(*field.no_choice).has_value()
                                                    : field.range.contains(*field.no_choice);
                EXPECT_FALSE(shown_value) << "a save with no entry chosen writes a value the selector shows";
            }
            for (const TReference& reference : field.references) {
                // Positions start at 1, so field 0 marks a reference without a condition, and
                // there is no kind field to look up.
                if (reference.when.field == 0) continue;
                const TField* kind_field = kind.field(reference.when.field);
                // A failed ASSERT leaves the whole test, which keeps the lines below from using a
                // null field or a missing list.
                ASSERT_NE(kind_field, nullptr);
                ASSERT_TRUE(kind_field->list);
                EXPECT_TRUE(list(*kind_field->list).entry_of(reference.when.value))
                    << "a reference under a kind its list lacks";
            }
        }
    }
}

// A record table's rows are its fields 1 to its width, each once; those a
// save writes are 1 to fields_written.
TEST(FieldCatalogue, ATableDescribesEachValueOfItsRecords) {
    for (const TFileKind& kind : file_kinds()) {
        // A spawn file is held to the same rule as a record table, since its line is also a fixed
        // row of fields: x, y, kind, count and guard.
        if (kind.shape != Shape::RecordTable && kind.shape != Shape::SpawnList) continue;
        SCOPED_TRACE(kind.label.en);
        // The loop below indexes fields up to width - 1, so a shorter vector has to end the test
        // here.
        ASSERT_EQ(static_cast<int>(kind.fields.size()), kind.width);
        for (int position = 1; position <= kind.width; ++position) {
            const TField& field = kind.fields[static_cast<std::size_t>(position - 1)];
            EXPECT_EQ(field.position, position);
            // The written fields must be an unbroken run from the first: with a width of 25 and 24
            // of them written, only position 25 may be unwritten.
            EXPECT_EQ(field.written, position <= kind.fields_written) << position;
        }
    }
}

// The catalogue's limits and names are the model's.
TEST(FieldCatalogue, TablesHaveTheShapeTheEditorsRead) {
    // The ASSERTs leave only this lambda, so after one table fails the following ones are still
    // checked; the trace tells which one it was.
    const auto same = [](FileKind kind, const table_files::TTableLayout& layout) {
        const TFileKind& row = file_kind(kind);
        SCOPED_TRACE(row.label.en);
        EXPECT_EQ(row.file_name, layout.records_file);
        EXPECT_EQ(row.capacity, layout.capacity);
        EXPECT_EQ(row.width, layout.width);
        EXPECT_EQ(row.fields_written, layout.fields_written);
        ASSERT_TRUE(row.names);
        ASSERT_TRUE(row.names->file);
        // The link has to hold both ways: the records kind leads to the kind of its names file,
        // and names_of leads back from there.
        EXPECT_EQ(file_kind(*row.names->file).file_name, layout.names_files.at(0).file_name);
        EXPECT_EQ(file_kind(*row.names->file).names_of, kind);
    };
    // The temporary table lives until the end of the statement, so a layout that refers into it
    // stays valid during the call.
    same(FileKind::Items, content::TItemTable().layout());
    same(FileKind::Loots, content::TLootTable().layout());
    same(FileKind::Monsters, content::TMonsterTable().layout());
    same(FileKind::Quests, content::TQuestTable().layout());
}

// What "+" makes in a fresh row, field by field, is what the catalogue
// gives the insert command.
TEST(FieldCatalogue, NewValuesAreThoseOfPlus) {
    // The table and the add call must concern the same object: add makes the row, and its number
    // is then used to read the cells through table.
    const auto same = [](FileKind kind, table_files::TEditedTable& table, const std::function<std::int32_t()>& add) {
        const std::int32_t record = add();
        // Covers the fields that add leaves alone too. For those, new_value must equal what an
        // untouched cell of a new table holds.
        for (const TField& field : file_kind(kind).fields)
            EXPECT_EQ(table.records.cell(record, field.position), field.new_value)
                << named(file_kind(kind), field);
    };
    content::TItemTable items;
    same(FileKind::Items, items, [&] { return items.add_item(); });
    content::TLootTable loots;
    same(FileKind::Loots, loots, [&] { return loots.add_loot(); });
    content::TMonsterTable monsters;
    same(FileKind::Monsters, monsters, [&] { return monsters.add_monster(); });
    content::TQuestTable quests;
    same(FileKind::Quests, quests, [&] { return quests.add_quest(); });
}

TEST(FieldCatalogue, FieldsThatPlusLeavesAlone) {
    // Filled in the order of the kinds in the loop and of the fields in the catalogue; the
    // expected list depends on both.
    std::vector<std::string> left;
    for (const FileKind kind : {FileKind::Items, FileKind::Monsters})
        for (const TField& field : file_kind(kind).fields)
            if (!field.set_by_add) left.push_back(named(file_kind(kind), field));
    EXPECT_EQ(left, (std::vector<std::string>{"Items field 23", "Items field 24", "Items field 25",
                                              "Monsters field 23", "Monsters field 24", "Monsters field 25"}));
}

struct ListCase {
    ListId id;
    std::size_t entries;
    const char* first;
    const char* last;
    std::vector<std::int32_t> some_values;  // of entries 0, 1 and the last
};

TEST(FieldCatalogue, ListsMapTheirValuesToTheirEntries) {
    // A value is not the position of its entry: entry 0 of ItemTypes stands for 1, entry 0 of
    // ItemAbilities for 0, and entry 3 of Grounds for 9. Appending an entry to a list changes the
    // count, the last text and the last value of its row.
    const ListCase cases[] = {
        {ListId::ItemTypes, 13, "Однор. оружие", "Реликвия", {1, 2, 13}},
        {ListId::ItemTypesBasic, 12, "Однор. оружие", "Посох", {1, 2, 12}},
        {ListId::Qualities, 6, "Обычное", "Артефакт", {1, 2, 6}},
        {ListId::QualitiesBasic, 4, "Обычное", "Элитное", {1, 2, 4}},
        {ListId::ItemAbilities, 30, "---нет-----", "", {0, 1, 29}},
        {ListId::MonsterRanks, 4, "Обычный", "Босс", {1, 2, 4}},
        {ListId::MonsterAbilities, 25, "---нет----", "-------", {0, 1, 24}},
        {ListId::ConditionKinds, 4, "---нет----", "найти  точку на карте", {0, 1, 3}},
        {ListId::ActionKinds, 11, "---нет----", "", {0, 1, 10}},
        {ListId::SpawnMonsters, 33, "---нет---", "", {0, 1, 32}},
        {ListId::Decorations, 29, "---НЕТ----", "зарезервировано 10", {0, 1, 28}},
        {ListId::Grounds, 4, "Пустота\\вода", "Подьём", {0, 1, 9}},
    };
    for (const ListCase& each : cases) {
        const TList& shown = list(each.id);
        SCOPED_TRACE(shown.label.en + " " + std::to_string(static_cast<int>(each.id)));
        EXPECT_EQ(shown.id, each.id);
        // With the counts equal the list is not empty, which front() and back() below require.
        ASSERT_EQ(shown.entries.size(), each.entries);
        EXPECT_STREQ(shown.entries.front(), each.first);
        EXPECT_STREQ(shown.entries.back(), each.last);
        const int last = static_cast<int>(each.entries) - 1;
        EXPECT_EQ((std::vector{shown.value_of_entry(0), shown.value_of_entry(1), shown.value_of_entry(last)}),
                  each.some_values);
        // The way there and back must end at the same position. Two entries with one value would
        // fail, as entry_of can return only one of them.
        for (int position = 0; position <= last; ++position)
            EXPECT_EQ(shown.entry_of(shown.value_of_entry(position)), position);
        // A value outside the list has no entry, on either side: for Grounds these two checks ask
        // for -1 and 10.
        EXPECT_FALSE(shown.entry_of(-1));
        EXPECT_FALSE(shown.entry_of(each.some_values.back() + 1));
    }
    // Values with a gap are written out singly, an unbroken run by its two ends. The flag chooses
    // English when true and Russian when false.
    EXPECT_EQ(list(ListId::Grounds).values_text(true), "0, 1, 2, 9");
    EXPECT_EQ(list(ListId::ItemTypes).values_text(true), "1 to 13");
    EXPECT_EQ(list(ListId::ItemTypes).values_text(false), "от 1 до 13");
    // A list with a basic form is exchanged for it; ItemAbilities comes back as itself.
    EXPECT_EQ(in_edition(ListId::Qualities, content::Edition::Basic), ListId::QualitiesBasic);
    EXPECT_EQ(in_edition(ListId::ItemAbilities, content::Edition::Basic), ListId::ItemAbilities);
}

// What each reference names, in a record whose kind fields decide it.
TEST(FieldCatalogue, ReferencesHoldUnderTheirKinds) {
    // The record is the vector of its values, field n at index n - 1. The position must exist in
    // the kind, because the result of field() is dereferenced at once.
    const auto targets = [](FileKind kind, int position, const std::vector<std::int32_t>& record) {
        std::vector<Target> named;
        for (const TReference* reference : file_kind(kind).field(position)->references_for(record))
            named.push_back(reference->target);
        return named;
    };
    std::vector<std::int32_t> quest(30, 0);
    EXPECT_EQ(targets(FileKind::Quests, 2, quest), std::vector<Target>{}) << "a condition of no kind names nothing";
    // Index 0 is field 1, which decides what field 2 names: a monster under 1, an item under 2.
    quest[0] = 1;
    EXPECT_EQ(targets(FileKind::Quests, 2, quest), std::vector<Target>{Target::Monster});
    quest[0] = 2;
    EXPECT_EQ(targets(FileKind::Quests, 2, quest), std::vector<Target>{Target::Item});
    // Index 15 is field 16, the kind for field 17. The same number in field 17 can so stand for a
    // quest, an item or a map.
    quest[15] = 1;
    EXPECT_EQ(targets(FileKind::Quests, 17, quest), std::vector<Target>{Target::Quest});
    quest[15] = 2;
    EXPECT_EQ(targets(FileKind::Quests, 17, quest), std::vector<Target>{Target::Item});
    quest[15] = 5;
    EXPECT_EQ(targets(FileKind::Quests, 17, quest), std::vector<Target>{Target::Map});
    // Relies on quest[15] still being 5: the reference to a map exists, but is marked as not
    // checked.
    EXPECT_FALSE(file_kind(FileKind::Quests).field(17)->references_for(quest).front()->checked);

    std::vector<std::int32_t> item(24, 0);
    // Index 10 is field 11, the first of the triple 11, 12 and 13. The 4 makes a reference of
    // field 12 alone; field 9 belongs to another triple, which is still 0.
    item[10] = 4;  // ability 2 is "ID лута"
    EXPECT_EQ(targets(FileKind::Items, 9, item), std::vector<Target>{});
    EXPECT_EQ(targets(FileKind::Items, 12, item), std::vector<Target>{Target::Loot});
    EXPECT_EQ(targets(FileKind::Items, 13, item), std::vector<Target>{});

    // These references carry no condition on other fields, so an empty record is enough.
    EXPECT_EQ(targets(FileKind::Loots, 1, {}), std::vector<Target>{Target::LootName});
    EXPECT_EQ(targets(FileKind::Loots, 40, {}), std::vector<Target>{Target::Item});
    // Two values that must stay apart: none is 0, while no_choice is -1.
    EXPECT_EQ(file_kind(FileKind::Loots).field(40)->references.front().none, 0);
    EXPECT_EQ(file_kind(FileKind::Loots).field(40)->no_choice, -1);
    EXPECT_EQ(targets(FileKind::Monsters, 7, {}), std::vector<Target>{Target::Loot});
    EXPECT_EQ(targets(FileKind::Decorations, 1, {}), std::vector<Target>{Target::Tile});
    EXPECT_EQ(targets(FileKind::Spawns, 3, {}), std::vector<Target>{}) << "a spawn's kind is a list entry";
}

TEST(FieldCatalogue, WhereEachTargetIsNamed) {
    const auto places = [](Target target) {
        std::vector<std::string> found;
        // A field that can name several targets appears under each of them: Quests 2 is listed for
        // monsters and also counts among the five conditions that name items.
        for (const TReferringField& each : fields_referring_to(target))
            found.push_back(file_kind(each.kind).label.en + " " + std::to_string(each.field->position));
        return found;
    };
    EXPECT_EQ(places(Target::Loot), (std::vector<std::string>{"Items 9", "Items 12", "Items 15", "Items 18",
                                                              "Items 21", "Monsters 7"}));
    EXPECT_EQ(places(Target::Monster), (std::vector<std::string>{"Quests 2", "Quests 5", "Quests 8", "Quests 11",
                                                                 "Quests 14"}));
    EXPECT_EQ(places(Target::Item).size(), 20u + 5u + 5u) << "loot pairs, conditions, actions";
    EXPECT_EQ(places(Target::LootName), std::vector<std::string>{"Loots 1"});
    EXPECT_EQ(places(Target::Tile), std::vector<std::string>{"Map decorations 1"});
}

TEST(FieldCatalogue, FilesAreKnownByTheirNames) {
    struct Case {
        const char* file;
        std::optional<FileKind> kind;
        const char* map_number;
    };
    // A map's prefix ends in 0 and the number is what stands between it and ".prf": "map01.prf"
    // gives "1", "map0.prf" an empty number, and "map1.prf" is not known at all. The number need
    // not be digits, as the byte DF is kept unchanged.
    const Case cases[] = {
        {"items_file.prf", FileKind::Items, ""},
        {"quest_tip.prf", FileKind::QuestHints, ""},
        {"loot_name_file.cer", FileKind::LootNamesCopy, ""},
        {"decor_block.bmp", FileKind::TileSheet, ""},
        {"map01.prf", FileKind::Ground, "1"},
        {"map0.prf", FileKind::Ground, ""},
        {"dec_map012.prf", FileKind::Decorations, "12"},
        {"mobs_map_file01\xDF.prf", FileKind::Spawns, "1\xDF"},
        {"mobs_file.prf", FileKind::Monsters, ""},
        {"map1.prf", std::nullopt, ""},
        {"notes.txt", std::nullopt, ""},
    };
    for (const Case& each : cases) {
        const auto found = kind_of_file(each.file);
        // Ends the test on a mismatch, so that the kind read below is not taken from an empty
        // optional.
        ASSERT_EQ(found.has_value(), each.kind.has_value()) << each.file;
        if (!found) continue;
        EXPECT_EQ(found->kind, *each.kind) << each.file;
        EXPECT_EQ(found->map_number, each.map_number) << each.file;
        // The way back must give the same name, byte for byte, from the kind and the number.
        EXPECT_EQ(file_kind(found->kind).file_name_for(found->map_number), each.file);
    }
}

}  // namespace
