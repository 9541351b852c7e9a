/*
 * Drives the monster window as a user would, by clicks, keys and selections, and checks the boxes,
 * the recorded messages and the exact contents of mobs_file.prf and mobs_name_file.prf. Most tests
 * share a fixture that shows a window in a working folder; they write files, load them, act, and
 * read the files again. Taking the recorded errors also clears them, so each step's messages are
 * taken before the next step. List and combo entries count from 0, records and fields from 1. The
 * tests at the end cover closing with text that was not saved.
 */
#include "monster_editor/main_form.h"
#include "runtime/file_faults.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

using monster_editor::TForm1;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;
namespace user = ui::testing;

namespace {

// Lines joined with CR LF, each line ended.
std::string lines(const std::vector<std::string>& all) {
    // An empty list gives an empty string, so lines({}) stands for a file without a single byte,
    // not for one blank line.
    std::string out;
    for (const auto& line : all) out += line + "\r\n";
    return out;
}

// A record line of 25 fields, all 0 but those given.
std::string record(std::initializer_list<std::pair<int, int>> set) {
    // Field numbers count from 1 and must lie in 1 to 25, as the index is the number less 1 and is
    // not checked. record({{1, 5}, {2, 7}}) gives "5,7," and then "0," 23 times; the last value
    // has its comma too, as in a saved line.
    std::vector<int> fields(25, 0);
    for (const auto& [field, value] : set) fields[static_cast<std::size_t>(field - 1)] = value;
    std::string line;
    for (int value : fields) line += std::to_string(value) + ",";
    return line;
}

// Three monsters: a wolf that bleeds its prey, a goblin archer, a boss with
// all five abilities.
const std::string kWolf = "1,2,1,3,12,0,1,70,2,10,7,1100,5,1,6,2,5,0,0,0,0,0,0,0,0,";
// Rank 2 is entry 1 of the rank list. Fields 16 to 25 are all 0, so each ability box shows entry
// 0.
const std::string kArcher = "1,3,2,4,15,6,2,60,3,8,8,1500,4,6,3,0,0,0,0,0,0,0,0,0,0,";
// Rank 4 is the last entry. The ability pairs start at field 16: 3 with 25, 1 with 20, 7 with 40,
// 6 with 15 and 2 with 10.
const std::string kBoss = "1,12,4,20,1000,300,5,2500,30,15,60,1800,20,6,3,3,25,1,20,7,40,6,15,2,10,";
// Волк, Гоблин-лучник, Некромант (Windows-1251).
const std::string kWolfName = "\xC2\xEE\xEB\xEA";
// A hexadecimal escape takes in every hexadecimal digit that follows it. The hyphen ends one here;
// a plain digit or a letter from a to f in its place would become part of the escape.
const std::string kArcherName = "\xC3\xEE\xE1\xEB\xE8\xED-\xEB\xF3\xF7\xED\xE8\xEA";
const std::string kBossName = "\xCD\xE5\xEA\xF0\xEE\xEC\xE0\xED\xF2";

// The file names carry no folder, so each caller sets up a WorkingFolder first.
void write_three_monsters() {
    write_file("mobs_file.prf", lines({"3", kWolf, kArcher, kBoss}));
    write_file("mobs_name_file.prf", lines({kWolfName, kArcherName, kBossName}));
}

// The members at the end are built in their order: the folder and the message recorder exist
// before the window does, and outlive it.
class MonsterWindow : public testing::Test {
protected:
    // The body runs after all members are built, so each test starts with a shown window and no
    // Load done.
    MonsterWindow() { form.show(); }

    std::array<ui::TComboBox*, 5> abilities() {
        return {&form.abil_type1, &form.abil_type2, &form.abil_type3, &form.abil_type4, &form.abil_type5};
    }
    std::array<ui::TEdit*, 5> powers() {
        return {&form.power1, &form.power2, &form.power3, &form.power4, &form.power5};
    }
    QStringList list_entries() { return user::entries(form.ListBox1); }
    // Tells a save that was held back from one that was tried and failed: an I/O error or a bad
    // number starts with other text, and no message at all gives false.
    bool refused(const QString& message) { return message.startsWith(QStringLiteral("Сохранение отменено")); }

    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    TForm1 form;
};

TEST_F(MonsterWindow, StartsWithItsDesignedTexts) {
    EXPECT_EQ(form.windowTitle(), "Редактор монстров");
    EXPECT_TRUE(ui::testing::menu_icon_is(form.windowIcon(), "rpg-monster-editor"));
    EXPECT_EQ(form.size(), QSize(628 - 8, 618 - 27));
    EXPECT_EQ(form.pos(), QPoint(416, 64));
    for (auto* edit : {&form.name_form, &form.model_form, &form.lvl_form, &form.id_loot_form, &form.speed_form})
        EXPECT_EQ(edit->qtext(), "1");
    EXPECT_EQ(form.type_form.qtext(), "Обычный");
    // The rank field behind this is 1, as entry 0 is stored with the offset of 1.
    EXPECT_EQ(form.type_form.item_index(), 0);
    EXPECT_EQ(form.type_form.item_count(), 4);
    EXPECT_EQ(form.type_form.item(3), "Босс");
    // The boxes are designed with "-------", which is also the text of the free slots; once the
    // window is up they must show entry 0 instead.
    for (auto* box : abilities()) {
        EXPECT_EQ(box->item_index(), 0);
        EXPECT_EQ(box->qtext(), "---нет----");
        EXPECT_EQ(box->item_count(), 25);
        EXPECT_EQ(box->item(7), "сожжение маны");
        // Entry 24 is the last of the 25 and one of the free slots, so the list is filled to its
        // end.
        EXPECT_EQ(box->item(24), "-------");
    }
    for (auto* power : powers()) EXPECT_EQ(power->qtext(), "0");
    EXPECT_EQ(form.ListBox1.item_count(), 0);
    // Record 1 counts as the current one although the list is empty. A first "+" relies on this:
    // the record it adds is the one already shown.
    EXPECT_EQ(form.monsters.current, 1);
    // The focus can be checked only if the window became active, which a test run cannot count on.
    EXPECT_TRUE(form.name_form.widget()->hasFocus() || !form.isActiveWindow());
    EXPECT_EQ(form.button_save.caption(), "&Сохранить");
}

// The keyboard walks the controls in the order of the window's design:
// down the fields, the five ability boxes, the five powers, the buttons
// and the list, and round to the name again.
TEST_F(MonsterWindow, TabGoesThroughTheControlsInTheirDesignedOrder) {
    // QApplication::focusWidget() is null while no window of the program is active, so the walk
    // would fail at its first stop.
    QApplication::setActiveWindow(&form);
    std::vector<QWidget*> expected;
    for (auto* edit : {&form.name_form, &form.model_form}) expected.push_back(edit->widget());
    expected.push_back(form.type_form.widget());
    for (auto* edit : {&form.lvl_form, &form.xp_form, &form.gold_form, &form.id_loot_form, &form.hp_form,
                       &form.defend_form, &form.miss_form, &form.attack_form, &form.attack_speed_form,
                       &form.crit_form, &form.range_form, &form.speed_form})
        expected.push_back(edit->widget());
    for (auto* box : abilities()) expected.push_back(box->widget());
    for (auto* power : powers()) expected.push_back(power->widget());
    for (auto* button : {&form.Button1, &form.button_save, &form.Button2}) expected.push_back(button->widget());
    expected.push_back(form.ListBox1.widget());
    // The name stands at both ends of the list: 29 different stops, then the first again to show
    // that the walk goes round.
    expected.push_back(form.name_form.widget());
    for (std::size_t stop = 0; stop < expected.size(); ++stop) {
        QWidget* focus = QApplication::focusWidget();
        // An editable combo box holds the focus in its edit line.
        while (focus && focus->parentWidget() != &form) focus = focus->parentWidget();
        // This has to end the test on a mismatch: with no focus the next line would press a key on
        // a null widget, and after one wrong stop the later ones say nothing.
        ASSERT_EQ(focus, expected[stop]) << "tab stop " << stop;
        // The key goes to the widget that really has the focus, such as a combo box's edit line,
        // not to the outer control found by the loop.
        user::press_key(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(MonsterWindow, RoadOfOneEdit) {
    write_three_monsters();
    user::click(form.Button1);
    // A failed Load would make the checks below meaningless, so the test stops here.
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(list_entries(), (QStringList{"Волк", "Гоблин-лучник", "Некромант"}));
    EXPECT_EQ(form.name_form.qtext(), "Волк");
    EXPECT_EQ(form.model_form.qtext(), "2");
    EXPECT_EQ(form.type_form.qtext(), "Обычный");
    EXPECT_EQ(form.hp_form.qtext(), "70");
    EXPECT_EQ(form.attack_speed_form.qtext(), "1100");
    EXPECT_EQ(form.abil_type1.qtext(), "20% шанс кровотечение");
    EXPECT_EQ(form.power1.qtext(), "5");
    EXPECT_EQ(form.abil_type2.qtext(), "---нет----");

    // Typing the name renames the list entry at every keystroke; the files
    // learn of it only at the next save.
    user::type_text(form.name_form, QStringLiteral(" серый"));
    EXPECT_EQ(form.ListBox1.item(0), "Волк серый");
    user::press_backspace(form.name_form);
    EXPECT_EQ(form.ListBox1.item(0), "Волк серы");
    user::type_text(form.name_form, QStringLiteral("й, вожак!"));
    EXPECT_EQ(form.ListBox1.item(0), "Волк серый, вожак!");
    // Names in the table still hold the loaded bytes: typing reaches the list entry alone.
    EXPECT_EQ(form.monsters.monster_names().name(1), kWolfName);

    // Every kind of field: number boxes (a hexadecimal and a negative text
    // too), the rank, an ability chosen and one typed exactly.
    user::replace_text(form.model_form, QStringLiteral("$1F"));
    // Entry 2 of the ranks is stored as 3.
    user::choose(form.type_form, 2);
    user::replace_text(form.lvl_form, QStringLiteral("6"));
    user::replace_text(form.xp_form, QStringLiteral("30"));
    user::replace_text(form.gold_form, QStringLiteral("4"));
    user::replace_text(form.id_loot_form, QStringLiteral("3"));
    user::replace_text(form.hp_form, QStringLiteral("140"));
    user::replace_text(form.defend_form, QStringLiteral("5"));
    user::replace_text(form.miss_form, QStringLiteral("-3"));
    user::replace_text(form.attack_form, QStringLiteral("11"));
    user::replace_text(form.attack_speed_form, QStringLiteral("1000"));
    user::replace_text(form.crit_form, QStringLiteral("9"));
    user::replace_text(form.range_form, QStringLiteral("2"));
    user::replace_text(form.speed_form, QStringLiteral("7"));
    // Abilities have no offset, so entry 4 is stored as 4. Together with the rank above this shows
    // a mix-up of the two rules.
    user::choose(form.abil_type2, 4);
    user::replace_text(form.power2, QStringLiteral("12"));
    user::type_into(form.abil_type5, QStringLiteral("вампиризм"));
    // Typing an entry's whole text selects it, so the save below finds position 3 and not "none".
    EXPECT_EQ(form.abil_type5.item_index(), 3);
    user::replace_text(form.power5, QStringLiteral("8"));

    // Selecting the next monster saves the shown one first, then shows it.
    user::select_entry(form.ListBox1, 2);
    EXPECT_EQ(messages.take_errors(), "");
    // The saved line follows the boxes: $1F is written as 31, rank entry 2 as 3, -3 stays
    // negative, ability 2 with its power becomes 4,12 in fields 18 and 19, and the fifth pair 3,8
    // in fields 24 and 25. Field 1 has no box and keeps its 1.
    EXPECT_EQ(read_file("mobs_file.prf"),
              lines({"3", "1,31,3,6,30,4,3,140,5,-3,11,1000,9,2,7,2,5,4,12,0,0,0,0,3,8,", kArcher, kBoss}));
    // The typed text is stored in Windows-1251, with its comma and exclamation mark as they are: a
    // name takes a whole line, so a comma does not split it.
    EXPECT_EQ(read_file("mobs_name_file.prf"),
              lines({kWolfName + " \xF1\xE5\xF0\xFB\xE9, \xE2\xEE\xE6\xE0\xEA!", kArcherName, kBossName}));
    // List entry 2 is record 3.
    EXPECT_EQ(form.monsters.current, 3);
    EXPECT_EQ(form.name_form.qtext(), "Некромант");
    EXPECT_EQ(form.type_form.qtext(), "Босс");
    EXPECT_EQ(form.abil_type3.qtext(), "сожжение маны");
    EXPECT_EQ(form.power5.qtext(), "10");
    EXPECT_EQ(list_entries().front(), "Волк серый, вожак!");

    // "+" adds a record at the end and keeps showing the current one.
    user::replace_text(form.gold_form, QStringLiteral("350"));
    user::click(form.Button2);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(list_entries().size(), 4);
    EXPECT_EQ(list_entries().back(), "");
    EXPECT_EQ(form.name_form.qtext(), "Некромант");
    EXPECT_EQ(form.gold_form.qtext(), "350") << "the shown values went into the current record";
    const std::string records = read_file("mobs_file.prf");
    EXPECT_TRUE(records.starts_with("4\r\n"));
    // The end of the file holds both effects: the boss with gold 350 instead of 300, and the new
    // record with 1 in fields 1 to 7 and 0 in the other 18.
    EXPECT_TRUE(records.ends_with("\r\n1,12,4,20,1000,350,5,2500,30,15,60,1800,20,6,3,3,25,1,20,7,40,6,15,2,10,\r\n"
                                  "1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n"));
    // Two line ends after the boss's name mean that the fourth name is there as an empty line.
    EXPECT_TRUE(read_file("mobs_name_file.prf").ends_with(kBossName + "\r\n\r\n"));

    // The new monster gets its name by selecting, typing and saving with
    // Alt+С.
    user::select_entry(form.ListBox1, 3);
    // The new record's rank field is 1, which is entry 0; a 0 there would show an empty box.
    EXPECT_EQ(form.type_form.qtext(), "Обычный");
    EXPECT_EQ(form.id_loot_form.qtext(), "1");
    user::type_text(form.name_form, QStringLiteral("Крыса"));
    EXPECT_EQ(list_entries().back(), "Крыса");
    // 0x0421 is the Cyrillic capital Es from the button's caption. The Latin C looks the same but
    // is another character.
    user::press_access_key(form.name_form.widget(), QChar(0x0421));
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(read_file("mobs_name_file.prf").ends_with(kBossName + "\r\n\xCA\xF0\xFB\xF1\xE0\r\n"));
}

TEST_F(MonsterWindow, EverySelectionWritesBothFilesEvenWithoutEdits) {
    // Hand-written files: an uppercase hexadecimal, a blank before a
    // number, LF line ends, a short line, names past the count.
    write_file("mobs_file.prf", "2\n1,$A, 3,\n1,2,\n");
    // Two records are counted, so the third line belongs to no monster.
    write_file("mobs_name_file.prf", "a\nb\nextra\n");
    user::click(form.Button1);
    user::select_entry(form.ListBox1, 1);
    EXPECT_EQ(messages.take_errors(), "");
    // The save writes its own form of the same values: $A as 10, " 3" as 3, absent fields as 0, 25
    // fields to a line and CR LF ends. Moving from one entry to another is thus enough to rewrite
    // a hand-made file.
    EXPECT_EQ(read_file("mobs_file.prf"),
              lines({"2", record({{1, 1}, {2, 10}, {3, 3}}), record({{1, 1}, {2, 2}})}));
    EXPECT_EQ(read_file("mobs_name_file.prf"), crlf({"a", "b"}));
    EXPECT_EQ(form.name_form.qtext(), "b");
}

// What one Load followed by one Save does to hand-made files.
struct RoundTripCase {
    const char* what;
    // Needed where the outcome depends on what is already in memory; when empty, the case starts
    // with a new table.
    std::vector<std::string> earlier_records;  // a file loaded before, if any
    std::vector<std::string> records;
    std::vector<std::string> names;
    std::vector<std::string> saved_records;
    std::vector<std::string> saved_names;
};

TEST_F(MonsterWindow, LoadThenSaveOfHandMadeFiles) {
    // Field 22 is the fourth ability, so such a line ends before that ability's power and the
    // whole fifth pair.
    const std::string old22 = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1,17,2,19,3,21,4,";
    // In the first case the earlier file leaves 7, 8 and 9 in fields 23 to 25 of record 1. The
    // 22-field line overwrites only what it holds, so they come back at the save, while record 2
    // had nothing there and gets zeros. In "5,7,9" no comma follows the 9, so field 3 stays 0.
    // With a count of 0 the boss is still in memory, but the save writes the count line alone.
    const RoundTripCase cases[] = {
        {"22-field lines keep fields 23 to 25 and are saved with 25",
         {"1", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,7,8,9,"},
         {"2", old22, old22},
         {"a", "b"},
         {"2", old22 + "7,8,9,", old22 + "0,0,0,"},
         {"a", "b"}},
        {"text after the last comma is dropped", {}, {"1", "5,7,9"}, {"a"}, {"1", record({{1, 5}, {2, 7}})}, {"a"}},
        {"negative numbers round-trip",
         {},
         {"1", "-3,-3,1,-3,-3,-3,-3,-3,-3,-3,-3,-3,-3,-3,-3,0,-3,0,-3,0,-3,0,-3,0,-3,"},
         {"a"},
         {"1", "-3,-3,1,-3,-3,-3,-3,-3,-3,-3,-3,-3,-3,-3,-3,0,-3,0,-3,0,-3,0,-3,0,-3,"},
         {"a"}},
        {"a names file shorter than the count gives empty names",
         {},
         {"3", kWolf, kArcher, kBoss},
         {kWolfName},
         {"3", kWolf, kArcher, kBoss},
         {kWolfName, "", ""}},
        {"the lines of a names file past the count are dropped",
         {},
         {"2", kWolf, kArcher},
         {kWolfName, kArcherName, kBossName, "x"},
         {"2", kWolf, kArcher},
         {kWolfName, kArcherName}},
        {"values past field 25 are ignored, not even read",
         {},
         {"1", kWolf + "26,x,!,"},
         {"a"},
         {"1", kWolf},
         {"a"}},
        {"names are written back byte for byte",
         {},
         {"1", kWolf},
         {"\x98\xAD, !\x81\xFF \t"},
         {"1", kWolf},
         {"\x98\xAD, !\x81\xFF \t"}},
        {"a count of 0 reads no record",
         {"1", kBoss},
         {"0"},
         {},
         {"0"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder and a window for each case: short lines let older values in memory show
        // through, so a window used for several cases would carry records from one into the next.
        test_support::WorkingFolder case_folder;
        TForm1 fresh;
        fresh.show();
        if (!c.earlier_records.empty()) {
            write_file("mobs_file.prf", lines(c.earlier_records));
            // The names file may be empty but must exist, or this first Load would stop with "File
            // not found".
            write_file("mobs_name_file.prf", "");
            user::click(fresh.Button1);
        }
        write_file("mobs_file.prf", lines(c.records));
        write_file("mobs_name_file.prf", lines(c.names));
        user::click(fresh.Button1);
        // Nothing is typed between Load and save, so any difference in the files comes from
        // reading and writing them.
        user::click(fresh.button_save);
        EXPECT_EQ(messages.take_errors(), "");
        EXPECT_EQ(read_file("mobs_file.prf"), lines(c.saved_records));
        EXPECT_EQ(read_file("mobs_name_file.prf"), lines(c.saved_names));
    }
}

// A rank or an ability that no entry stands for selects nothing, shows its
// number and is saved back as it was read; none chosen (rank 0, ability
// -1) shows nothing.
TEST_F(MonsterWindow, ValuesOutsideTheListsShowTheirNumberAndAreSavedBackAsRead) {
    // Each number is tried as a rank and as an ability, with -1 for "no entry selected". 5 is past
    // the four ranks but is ability entry 5; 24 is the last ability and 25 the first number
    // beyond. The smallest int is written as a subtraction because 2147483648 does not fit in an
    // int.
    const struct {
        int stored;
        int rank_shown;
        int ability_shown;
    } cases[] = {
        {0, -1, 0},  {1, 0, 1},   {4, 3, 4},   {5, -1, 5},           {24, -1, 24},
        {25, -1, -1}, {-1, -1, -1}, {-7, -1, -1}, {2147483647, -1, -1}, {-2147483647 - 1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Fields 16 and 24 are the first and the fifth ability, so both ends of the row of boxes
        // must save the number back.
        const std::string stored = record({{1, 1}, {3, c.stored}, {16, c.stored}, {24, c.stored}});
        write_file("mobs_file.prf", lines({"1", stored}));
        write_file("mobs_name_file.prf", "");
        user::click(form.Button1);
        EXPECT_EQ(form.type_form.item_index(), c.rank_shown);
        EXPECT_EQ(form.abil_type1.item_index(), c.ability_shown);
        // Gives the text a box should show: the entry's own if one is selected, nothing for the
        // value that means "none", else the number. A stored 25 shows "25" in both boxes; -1 shows
        // "-1" as a rank and nothing as an ability.
        const auto shown_text = [](const ui::TComboBox& box, int shown, int none, int value) {
            return shown >= 0 ? box.item(shown) : value == none ? QString() : QString::number(value);
        };
        EXPECT_EQ(form.type_form.qtext(), shown_text(form.type_form, c.rank_shown, 0, c.stored));
        EXPECT_EQ(form.abil_type1.qtext(), shown_text(form.abil_type1, c.ability_shown, -1, c.stored));
        user::click(form.button_save);
        EXPECT_EQ(messages.take_errors(), "");
        // The number must survive although no entry is selected; saving the position alone would
        // turn 25 into "none".
        EXPECT_EQ(read_file("mobs_file.prf"), lines({"1", stored}));
    }
}

TEST_F(MonsterWindow, TypedTextThatMatchesNoEntryIsSavedAsNone) {
    write_three_monsters();
    user::click(form.Button1);
    // The beginning of an entry is no match, and neither is the text below with a blank after it:
    // only the exact text selects.
    user::type_into(form.type_form, QStringLiteral("Обычн"));
    user::type_into(form.abil_type1, QStringLiteral("вампиризм "));
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // "None" differs by list: the rank in field 3 becomes 0 and the ability in field 16 becomes
    // -1. The power after it keeps its 5.
    EXPECT_TRUE(read_file("mobs_file.prf").starts_with("3\r\n1,2,0,3,12,0,1,70,2,10,7,1100,5,1,6,-1,5,"));
}

TEST_F(MonsterWindow, TheListKeepsEntriesPastTheCount) {
    write_three_monsters();
    user::click(form.Button1);
    // Record 3 becomes the current one, which the shorter file below does not reach.
    user::select_entry(form.ListBox1, 2);
    write_file("mobs_file.prf", lines({"1", kArcher}));
    write_file("mobs_name_file.prf", lines({kArcherName}));
    user::click(form.Button1);
    // The Load replaces the first entry only. Entries 1 and 2 are left from the earlier file,
    // which is why the archer stands there twice.
    EXPECT_EQ(list_entries(), (QStringList{"Гоблин-лучник", "Гоблин-лучник", "Некромант"}));
    EXPECT_EQ(form.name_form.qtext(), "Некромант") << "record 3 is still shown, from memory";
    // Its values stay in memory; no file holds more than the count.
    user::replace_text(form.lvl_form, QStringLiteral("21"));
    // Leaving record 3 stores its level 21 in memory and writes both files, with the one record
    // that the count allows.
    user::select_entry(form.ListBox1, 0);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("mobs_file.prf"), lines({"1", kArcher}));
    user::select_entry(form.ListBox1, 2);
    // The 21 can only come from memory, as no file holds record 3.
    EXPECT_EQ(form.lvl_form.qtext(), "21");
}

TEST_F(MonsterWindow, AClearedBoxStopsTheSelectionWithBothFilesUnchanged) {
    write_three_monsters();
    user::click(form.Button1);
    const std::string records = read_file("mobs_file.prf");
    const std::string names = read_file("mobs_name_file.prf");
    user::replace_text(form.name_form, QStringLiteral("Волчица"));
    // The model is field 2 and the cleared health field 8, so a save gets past the one before it
    // stops at the other.
    user::replace_text(form.model_form, QStringLiteral("8"));
    user::clear_text(form.hp_form);
    user::select_entry(form.ListBox1, 1);
    // The first line gives the bad text, the second names the box by its label, so the user can
    // find it.
    EXPECT_EQ(messages.take_errors(), "'' is not a valid integer value\nПоле «Здоровье»: введите целое число.");
    EXPECT_EQ(read_file("mobs_file.prf"), records);
    EXPECT_EQ(read_file("mobs_name_file.prf"), names);
    // Record 1 stays current while the list marks entry 1. A later save must go by
    // monsters.current, or it would put the wolf's values into record 2.
    EXPECT_EQ(form.monsters.current, 1);
    EXPECT_EQ(form.hp_form.qtext(), "");
    EXPECT_EQ(form.name_form.qtext(), "Волчица");
    EXPECT_EQ(form.ListBox1.item_index(), 1) << "the selection has moved all the same";
    EXPECT_EQ(form.monsters.records.cell(1, 2), 8) << "the fields before the bad one are stored";
    // The bad field keeps its old value; no 0 is stored for the empty text.
    EXPECT_EQ(form.monsters.records.cell(1, 8), 70);

    // "+" stops at the same save: the count stays raised, nothing is
    // written and the list is not refreshed.
    user::click(form.Button2);
    EXPECT_EQ(messages.take_errors(), "'' is not a valid integer value\nПоле «Здоровье»: введите целое число.");
    // 3 + 1: the record was added before the save stopped. A refused "+" in the tests below adds
    // nothing, as it is turned down earlier.
    EXPECT_EQ(form.monsters.count(), 4);
    EXPECT_EQ(form.ListBox1.item_count(), 3);
    EXPECT_EQ(read_file("mobs_file.prf"), records);

    // With the box filled in, a save writes everything, the added record too.
    user::type_text(form.hp_form, QStringLiteral("75"));
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // The wolf now has model 8, which was typed before the failure, and health 75. The fourth line
    // is the record added by the "+" that failed.
    EXPECT_EQ(read_file("mobs_file.prf"),
              lines({"4", "1,8,1,3,12,0,1,75,2,10,7,1100,5,1,6,2,5,0,0,0,0,0,0,0,0,", kArcher, kBoss,
                     record({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}})}));
}

TEST_F(MonsterWindow, AMissingRecordsFileLeavesTheWindowAsItWas) {
    user::replace_text(form.name_form, QStringLiteral("Черновик"));
    user::click(form.Button1);
    EXPECT_EQ(messages.take_errors(), "File not found\nФайл «mobs_file.prf» не найден в папке «" + user::folder_path() +
                                          "». Его пишет «Редактор монстров» (кнопка «+» или «Сохранить»).");
    EXPECT_EQ(form.name_form.qtext(), "Черновик");
    // The typed name has made an entry in an empty list although no record exists.
    EXPECT_EQ(list_entries(), QStringList{"Черновик"});
    // With neither file there, "+" creates both. The new record is the
    // current one, so it takes the window's values.
    user::click(form.Button2);
    EXPECT_EQ(messages.take_errors(), "");
    // Fields 2 to 15 are 1 because the boxes still show their designed "1". A new record that is
    // not shown has 0 from field 8 on, so this line proves that the window's values were stored.
    EXPECT_EQ(read_file("mobs_file.prf"), lines({"1", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,"}));
    EXPECT_EQ(read_file("mobs_name_file.prf"), lines({"\xD7\xE5\xF0\xED\xEE\xE2\xE8\xEA"}));
}

// A Load that stopped at the names file or at a bad field has read
// records that the window never showed: no save may go over them.
TEST_F(MonsterWindow, ALoadThatStoppedLeavesNothingToSaveOver) {
    // A Load reads the records before the names, so each case stops after records have gone into
    // the table. message is the first line of the Load's error; refusal_names is what a held-back
    // save must say about the file and the cause.
    const struct {
        const char* what;
        std::string records;
        bool names_missing;
        const char* message;
        const char* refusal_names;
    } cases[] = {
        {"names file missing", lines({"2", kArcher, kBoss}), true, "File not found",
         "mobs_name_file.prf (File not found)"},
        {"a field that is no integer", lines({"2", kArcher, "1,2,x,"}), false, "'x' is not a valid integer value",
         "mobs_file.prf ('x' is not a valid integer value)"},
        {"an empty field", lines({"2", kArcher, "1,,"}), false, "'' is not a valid integer value",
         "mobs_file.prf ('' is not a valid integer value)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a whole Load, which also ends the refusal left by the case before.
        write_three_monsters();
        user::click(form.Button1);
        user::select_entry(form.ListBox1, 2);
        ASSERT_EQ(messages.take_errors(), "");
        write_file("mobs_file.prf", c.records);
        // The three monsters written above include a names file, so this case has to remove it.
        if (c.names_missing) ::unlink("mobs_name_file.prf");
        const std::string names = c.names_missing ? "" : read_file("mobs_name_file.prf");
        user::click(form.Button1);
        EXPECT_EQ(user::first_line(messages.take_errors()), c.message);
        EXPECT_EQ(form.name_form.qtext(), "Некромант") << "the window was not refreshed";
        // The count of the new file is already in the table while the window still shows record 3
        // of the old one. Saving this mixture would replace the file with data the user has not
        // seen.
        EXPECT_EQ(form.monsters.count(), 2);
        // The three roads to a save. The plus before each lambda turns it into a plain function
        // pointer; a list for the loop needs elements of one type, and each lambda has its own.
        for (auto save : {+[](TForm1& f) { user::click(f.button_save); },
                          +[](TForm1& f) { user::select_entry(f.ListBox1, 0); },
                          +[](TForm1& f) { user::click(f.Button2); }}) {
            save(form);
            const QString refusal = messages.take_errors();
            EXPECT_TRUE(refused(refusal)) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(c.refusal_names)) << refusal.toStdString();
        }
        // The refusal comes before the count is raised, unlike a save that stops at a bad box.
        EXPECT_EQ(form.monsters.count(), 2) << "a refused \"+\" adds nothing";
        EXPECT_EQ(read_file("mobs_file.prf"), c.records);
        if (c.names_missing) {
            EXPECT_FALSE(test_support::exists("mobs_name_file.prf"));
        } else {
            EXPECT_EQ(read_file("mobs_name_file.prf"), names);
        }
        // The refused selection had moved the mark to entry 0; this returns it to record 3, the
        // one still shown.
        form.ListBox1.set_item_index(2);
    }
    // With the names file back, a whole Load lets the saves through again.
    write_file("mobs_file.prf", lines({"2", kArcher, kBoss}));
    write_file("mobs_name_file.prf", "");
    user::click(form.Button1);
    // Record 3 is still the current one here, so this selection is itself a save, now let through,
    // and then shows record 1.
    user::select_entry(form.ListBox1, 0);
    user::replace_text(form.name_form, QStringLiteral("Лучник"));
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // Both names were empty after the Load; only the first was typed, so the second stays an empty
    // line.
    EXPECT_EQ(read_file("mobs_name_file.prf"), lines({"\xCB\xF3\xF7\xED\xE8\xEA", ""}));
}

TEST_F(MonsterWindow, SavesBeforeTheFirstLoadNeverReplaceStoredMonsters) {
    write_three_monsters();
    const std::string records = read_file("mobs_file.prf");
    const std::string names = read_file("mobs_name_file.prf");
    // The typed name makes a list entry; selecting it would save.
    user::replace_text(form.name_form, QStringLiteral("Новый"));
    ASSERT_EQ(form.ListBox1.item_count(), 1);
    user::select_entry(form.ListBox1, 0);
    EXPECT_TRUE(refused(messages.take_errors()));
    user::click(form.button_save);
    const QString refusal = messages.take_errors();
    EXPECT_TRUE(refused(refusal));
    EXPECT_TRUE(refusal.contains("mobs_file.prf")) << refusal.toStdString();
    // The refusal must also name the button that leads out of it.
    EXPECT_TRUE(refusal.contains("«Загрузить»")) << refusal.toStdString();
    user::click(form.Button2);
    EXPECT_TRUE(refused(messages.take_errors()));
    // The count is 0 although the folder holds three records: nothing has been read yet.
    EXPECT_EQ(form.monsters.count(), 0) << "a refused \"+\" adds nothing";
    EXPECT_EQ(read_file("mobs_file.prf"), records);
    EXPECT_EQ(read_file("mobs_name_file.prf"), names);

    // Nor over a names file alone.
    ::unlink("mobs_file.prf");
    user::click(form.button_save);
    EXPECT_TRUE(refused(messages.take_errors()));
    EXPECT_EQ(read_file("mobs_name_file.prf"), names);
}

// A records file whose count line is no integer, or lies outside 0 to
// 100, is refused whole: nothing is read, the window keeps what it shows,
// and no save may go over the file.
TEST_F(MonsterWindow, ALoadStoppedAtTheCountLineChangesNothing) {
    // All 101 records are there and well formed, so only the count can be the reason for the
    // refusal.
    std::string too_many = "101\r\n";
    for (int r = 0; r < 101; ++r) too_many += kBoss + "\r\n";
    const struct {
        const char* what;
        std::string file;
        QString message;  // the whole message, or a part naming the file
    } cases[] = {
        {"a count above 100", too_many, QStringLiteral("mobs_file.prf")},
        {"a negative count", lines({"-1", kBoss}), QStringLiteral("mobs_file.prf")},
        {"a blank after the count", lines({"1 ", kBoss}), QStringLiteral("'1 ' is not a valid integer value")},
        {"letters for the count", lines({"x", kBoss}), QStringLiteral("'x' is not a valid integer value")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_three_monsters();
        user::click(form.Button1);
        // An unsaved mark: a window refreshed from the table would show the wolf's level 3 again.
        user::replace_text(form.lvl_form, QStringLiteral("99"));
        ASSERT_EQ(messages.take_errors(), "");
        write_file("mobs_file.prf", c.file);
        user::click(form.Button1);
        const QString message = messages.take_errors();
        EXPECT_TRUE(message.contains(c.message)) << message.toStdString();
        // The old table is whole: the count is still 3 and the wolf's model 2 has not become the
        // boss's 12. A Load that stops later, at a field or at the names, has already changed the
        // count.
        EXPECT_EQ(form.monsters.count(), 3);
        EXPECT_EQ(form.monsters.records.cell(1, 2), 2);
        EXPECT_EQ(form.lvl_form.qtext(), "99") << "the window was not refreshed";
        EXPECT_EQ(list_entries().size(), 3);
        user::click(form.button_save);
        // Even with the table intact the save is held back, as it would replace a file that could
        // not be read.
        EXPECT_TRUE(refused(messages.take_errors()));
        EXPECT_EQ(read_file("mobs_file.prf"), c.file);
    }
}

TEST_F(MonsterWindow, PlusOnAFullTableIsRefused) {
    // 100 records is the largest count a Load accepts, so the table has no room for one more.
    std::string file = "100\r\n";
    for (int r = 0; r < 100; ++r) file += kWolf + "\r\n";
    write_file("mobs_file.prf", file);
    write_file("mobs_name_file.prf", "");
    user::click(form.Button1);
    user::click(form.Button2);
    const QString message = messages.take_errors();
    EXPECT_TRUE(message.contains("100")) << message.toStdString();
    EXPECT_TRUE(message.contains("монстров")) << message.toStdString();
    EXPECT_EQ(form.monsters.count(), 100);
    EXPECT_EQ(form.ListBox1.item_count(), 100);
    // "+" did not write either; the file is still the one made above.
    EXPECT_EQ(read_file("mobs_file.prf"), file);
    // Record 100 is shown and saved as any other.
    user::select_entry(form.ListBox1, 99);
    // Moving on saves record 1 without an error: a "+" refused for lack of room does not hold back
    // later saves.
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form.name_form.qtext(), "");
}

TEST_F(MonsterWindow, AFailedWriteLeavesTheOldFilesWhole) {
    write_three_monsters();
    user::click(form.Button1);
    const std::string records = read_file("mobs_file.prf");
    const std::string names = read_file("mobs_name_file.prf");
    // The third case fails at the names file only, yet the records file must stay as it was too:
    // the two are replaced together or not at all.
    const struct {
        const char* file;
        int error;
        const char* message;
        const char* why;
    } cases[] = {
        {"mobs_file.prf", ENOSPC, "I/O error 112", "на диске нет места"},
        {"mobs_file.prf", EACCES, "File access denied", "нет права записи в файл или в папку"},
        {"mobs_name_file.prf", ENOSPC, "I/O error 112", "на диске нет места"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The function gives the error for the file of this case and 0, no fault, for others. It
        // holds c by reference, which is sound because it is taken out again within the same pass.
        runtime::set_write_fault_for_tests([&c](const std::string& name) { return name == c.file ? c.error : 0; });
        user::replace_text(form.lvl_form, QStringLiteral("50"));
        user::replace_text(form.name_form, QStringLiteral("Волк матёрый"));
        user::click(form.button_save);
        // Taken out before the checks, so that the fault meets this one save and nothing after it.
        runtime::set_write_fault_for_tests({});
        // The message names both files in each case, whichever of them failed, because neither was
        // changed.
        EXPECT_EQ(messages.take_errors(), QString(c.message) +
                                              "\nФайлы «mobs_file.prf» и «mobs_name_file.prf» в папке «" +
                                              user::folder_path() + "» не сохранены: " + c.why +
                                              ". Ни один файл не изменён.");
        EXPECT_EQ(read_file("mobs_file.prf"), records);
        EXPECT_EQ(read_file("mobs_name_file.prf"), names);
        // The typed level is still in its box, so the user can try again without typing it anew.
        EXPECT_EQ(form.lvl_form.qtext(), "50");
    }
    // A failed save leaves no half-written or temporary file in the folder.
    EXPECT_EQ(test_support::list_folder(), "mobs_file.prf mobs_name_file.prf");
    // Once the disk takes it again, the same save goes through.
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // Level 50 was typed during the failed attempts; no typing happened since, so the window kept
    // it.
    EXPECT_TRUE(read_file("mobs_file.prf").starts_with("3\r\n1,2,1,50,"));
}

TEST_F(MonsterWindow, ACharacterOutsideTheCodePageStopsTheSave) {
    write_three_monsters();
    user::click(form.Button1);
    const std::string records = read_file("mobs_file.prf");
    const std::string names = read_file("mobs_name_file.prf");
    // The check mark has no code in Windows-1251, the encoding of the names file. The save must
    // stop and name it rather than write some other character.
    user::type_text(form.name_form, QStringLiteral(" ✓"));
    user::click(form.button_save);
    EXPECT_TRUE(messages.take_errors().contains(QStringLiteral("«✓»")));
    // The name is put right first, so that the next error can come only from the number box.
    user::replace_text(form.name_form, QStringLiteral("Волк"));
    user::replace_text(form.power1, QStringLiteral("5ä"));
    user::click(form.button_save);
    // The character ä is not in Windows-1251 either, but here it is reported as a bad number: a
    // number box is read as an integer, and the message says which ability's power it is.
    EXPECT_EQ(messages.take_errors(),
              "'5ä' is not a valid integer value\nПоле «Значение» способности 1: введите целое число.");
    EXPECT_EQ(read_file("mobs_file.prf"), records);
    EXPECT_EQ(read_file("mobs_name_file.prf"), names);
}

TEST(MonsterWindowScreenshot, TheSampleMonsters) {
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    // The test works on copies, because the selection below writes both files.
    for (const char* file : {"mobs_file.prf", "mobs_name_file.prf"})
        std::filesystem::copy_file(std::string(SAMPLE_DIR) + "/" + file, file);
    TForm1 form;
    form.show();
    user::click(form.Button1);
    // Entry 11 is the last of the twelve, record 12.
    user::select_entry(form.ListBox1, 11);
    // A message here would mean that the picture shows some other state, so none is taken.
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form.ListBox1.item_count(), 12);
    EXPECT_EQ(form.type_form.qtext(), "Босс");
    user::save_screenshot(&form, "monster_editor");
}

// Closing asks only when a Save would change the shown monster as stored:
// the name typed again as it is loses nothing; each answer does what it
// says, and a refused save keeps the window open.
TEST(MonsterWindowClose, AsksOnlyWhenTypedTextDiffersFromTheMonsterAsStored) {
    using ui::CloseAnswer;
    // outcome holds whether closing asked, then whether the window closed. first_name_after is the
    // wolf's name in the file afterwards, and refused says that the answer led to an error
    // message.
    struct Case {
        const char* what;
        QString name;  // typed over the wolf's name, when not null
        QString level;
        CloseAnswer answer;
        user::CloseOutcome outcome;
        std::string first_name_after;
        bool refused;
    };
    const QString wolf = QStringLiteral("Волк"), hound = QStringLiteral("Гончая");
    const std::string hound_name = "\xC3\xEE\xED\xF7\xE0\xFF";
    // Where no question is expected the prepared answer is Cancel: a question asked by mistake
    // would then keep the window open and fail the case. In the last case "x" stops the save, so
    // closing asks, reports the error and leaves the window open with the old name in the file.
    const Case cases[] = {
        {"untouched", {}, {}, CloseAnswer::Cancel, {false, true}, kWolfName, false},
        {"name typed as it is", wolf, {}, CloseAnswer::Cancel, {false, true}, kWolfName, false},
        {"name typed, cancel", hound, {}, CloseAnswer::Cancel, {true, false}, kWolfName, false},
        {"name typed, don't save", hound, {}, CloseAnswer::DontSave, {true, true}, kWolfName, false},
        {"name typed, save", hound, {}, CloseAnswer::Save, {true, true}, hound_name, false},
        {"level no integer, save", {}, QStringLiteral("x"), CloseAnswer::Save, {true, false}, kWolfName, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        write_three_monsters();
        user::MessageRecorder messages;
        TForm1 w;
        w.show();
        user::click(w.Button1);
        // Null means that the box is left alone. This is not the same as an empty text, which
        // would clear it.
        if (!c.name.isNull()) user::replace_text(w.name_form, c.name);
        if (!c.level.isNull()) user::replace_text(w.lvl_form, c.level);
        EXPECT_EQ(user::close_answering(w, c.answer), c.outcome);
        // The two other names are compared as well, so a save at closing may change the first line
        // only.
        EXPECT_TRUE(read_file("mobs_name_file.prf").starts_with(lines({c.first_name_after, kArcherName, kBossName})));
        EXPECT_EQ(messages.errors().isEmpty(), !c.refused) << messages.errors().join(" | ").toStdString();
    }
}

// Before the first Load only a changed designed text counts.
TEST(MonsterWindowClose, DesignedTextsAreNoEdit) {
    test_support::WorkingFolder folder;
    TForm1 w;
    w.show();
    EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
    // The close above went through, so the same window is shown again for the second half.
    w.show();
    // The designed text is "1", so this is a real change, although no record has been loaded to
    // compare it with.
    user::replace_text(w.gold_form, QStringLiteral("7"));
    EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{true, false}));
}

// A save that fails leaves the files as they were, so closing asks, on
// whatever road the save went; once a save goes through, nothing is left
// to ask about.
TEST(MonsterWindowClose, AsksAfterASaveThatFailed) {
    // A save puts the boxes into the table before it writes. After a failed write the table can
    // therefore match the window while the files do not, and comparing those two alone would let
    // the edit go without a question.
    const struct {
        const char* road;
        std::function<void(TForm1&)> save;
    } roads[] = {
        {"Сохранить", [](TForm1& w) { user::click(w.button_save); }},
        {"Ctrl+S", [](TForm1& w) { user::press_ctrl_key(w.gold_form.widget(), u'S'); }},
        {"a list selection", [](TForm1& w) { user::select_entry(w.ListBox1, 1); }},
        {"+", [](TForm1& w) { user::click(w.Button2); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        test_support::WorkingFolder folder;
        write_three_monsters();
        const std::string monsters = read_file("mobs_file.prf");
        user::MessageRecorder messages;
        TForm1 w;
        w.show();
        // Done for each road, so each starts from a whole Load and one unsaved edit.
        user::click(w.Button1);
        user::replace_text(w.gold_form, QStringLiteral("7"));
        {
            // The fault lasts for this block only; the later save of the same window has to go
            // through.
            runtime::FileFaultScope disk_full({runtime::FileOperation::Write, 1, ENOSPC, true});
            road.save(w);
        }
        EXPECT_EQ(user::first_line(messages.take_errors()), "I/O error 112");
        EXPECT_EQ(read_file("mobs_file.prf"), monsters);
        // Cancel keeps the window open, which the next save needs.
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{true, false}));
        // Saving with the button must work after each of the roads, also after a selection or a
        // "+" that failed halfway.
        user::click(w.button_save);
        EXPECT_EQ(messages.take_errors(), "");
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
    }
}

}  // namespace
