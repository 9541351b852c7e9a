/*
 * Drives the item window as a user would, by typing, clicking and choosing, and checks the boxes,
 * the recorded messages and the exact bytes of the two files. Most tests write three known items
 * into a working folder, press Load through Button1, edit, and then save by one of the window's
 * roads. Others put write errors, missing files or bad numbers in the way and check that the files
 * stay as they were. The last group covers closing, where the window should ask only if something
 * would be lost.
 */
#include "item_editor/main_form.h"
#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using content::Edition;

using item_editor::TForm1;
using test_support::crlf;
using test_support::read_file;
using test_support::write_file;
namespace user = ui::testing;

namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Three items: a sword of quality 2, a shield of quality 5, a ring with
// abilities beyond the list (27, 30, -1).
const char* kSword = "1,11,1,4,2,2,1,1,5,1,2,12,0,0,0,0,0,0,0,0,0,0,0,0,";
// Read by field: icon 12, type 3, level 6 + 1, quality 5 + 0, then the abilities 3, 8 and 9 with
// their power and plus, two empty rows, and 3 + 4 for the random ability.
const char* kShield = "1,12,3,6,1,5,0,3,8,1,8,5,0,9,12,2,0,0,0,0,0,0,3,4,";
// Quality 0 means none chosen. Of the abilities, 27 is a position with an empty text, 30 lies one
// past the end of the list, and -1 is what a cleared box stores.
const char* kRing = "1,13,6,9,0,0,0,27,1,1,30,2,2,-1,3,3,0,0,0,0,0,0,0,0,";

void write_three_items() {
    write_file("items_file.prf", crlf({"3", kSword, kShield, kRing}));
    write_file("items_name_file.prf", crlf({"\xCC\xE5\xF7", "\xD9\xE8\xF2", "\xCA\xEE\xEB\xFC\xF6\xEE"}));
}

// The form is shown before a test writes its files, so a test that needs items has to press
// Button1 itself. The folder and the message recorder are declared first and therefore outlive the
// form.
class ItemWindow : public testing::Test {
protected:
    explicit ItemWindow(Edition edition = Edition::Full) : form(edition) { form.show(); }

    std::array<ui::TComboBox*, 5> abilities() {
        return {&form.abil_type1, &form.abil_type2, &form.abil_type3, &form.abil_type4, &form.abil_type5};
    }
    QStringList list_entries() { return user::entries(form.ListBox1); }

    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    TForm1 form;
};

// TEST_F builds its fixture without arguments, so the basic edition needs a class of its own.
class BasicItemWindow : public ItemWindow {
protected:
    BasicItemWindow() : ItemWindow(Edition::Basic) {}
};

TEST_F(ItemWindow, StartsWithItsDesignedTexts) {
    EXPECT_EQ(form.windowTitle(), "Редактор предметов");
    EXPECT_FALSE(form.windowIcon().isNull());
    // The designed size includes the frame; 8 and 27 are what it takes from width and height.
    EXPECT_EQ(form.size(), QSize(688 - 8, 392 - 27));
    EXPECT_FALSE(form.button_save.enabled());
    EXPECT_EQ(form.name_form.qtext(), "1");
    EXPECT_EQ(form.add_lvl_form.qtext(), "3");
    EXPECT_EQ(form.type_form.qtext(), "Однор. оружие");
    // The box shows a type's name as designed text, yet no entry is selected.
    EXPECT_EQ(form.type_form.item_index(), -1);
    EXPECT_EQ(form.type_form.item_count(), 13);
    EXPECT_EQ(form.q_form.item_index(), -1);
    EXPECT_EQ(form.q_form.item_count(), 6);
    for (auto* box : abilities()) {
        EXPECT_EQ(box->qtext(), "---нет-----");
        EXPECT_EQ(box->item_count(), 30);
        EXPECT_EQ(box->item(26), "Дальность");
        // The list ends in entries without text. They are real positions, which matters for the
        // stored ability 27 and for a box that the user has cleared.
        EXPECT_EQ(box->item(29), "");
    }
    EXPECT_EQ(form.ListBox1.item_count(), 0);
    // The first box of the tab order takes the focus, but a window that is not active cannot hold
    // it, so that case passes too.
    EXPECT_TRUE(form.abil_type1.widget()->hasFocus() || !form.isActiveWindow());
    EXPECT_EQ(form.button_save.caption(), "&Сохранить");
}

TEST_F(BasicItemWindow, OffersTwelveTypesAndFourQualities) {
    EXPECT_EQ(form.windowTitle(), "Редактор предметов (базовая версия)");
    EXPECT_EQ(form.type_form.item_count(), 12);
    EXPECT_EQ(form.q_form.item_count(), 4);
    EXPECT_EQ(form.q_form.item_index(), 0);
    EXPECT_EQ(form.q_form.qtext(), "Обычное");
}

TEST_F(ItemWindow, RoadOfOneEdit) {
    write_three_items();
    user::click(form.Button1);
    EXPECT_TRUE(form.button_save.enabled());
    EXPECT_EQ(list_entries(), (QStringList{"id:1   Меч", "id:2   Щит", "id:3   Кольцо"}));
    EXPECT_EQ(form.name_form.qtext(), "Меч");
    EXPECT_EQ(form.icon_form.qtext(), "11");
    EXPECT_EQ(form.type_form.qtext(), "Однор. оружие");
    // The sword's stored quality is 2, which is position 1 of the list.
    EXPECT_EQ(form.q_form.qtext(), "Высокое");
    EXPECT_EQ(form.abil_type2.qtext(), "+Задержка атаки");
    EXPECT_EQ(form.power2.qtext(), "12");

    // Typing the name renames the list entry at every keystroke.
    user::type_text(form.name_form, QStringLiteral("!"));
    EXPECT_EQ(form.ListBox1.item(0), "Меч!");
    user::type_text(form.name_form, QStringLiteral(", кривой"));
    EXPECT_EQ(form.ListBox1.item(0), "Меч!, кривой");

    // Every kind of field.
    user::replace_text(form.icon_form, QStringLiteral("$1F"));
    user::replace_text(form.lvl_form, QStringLiteral("-7"));
    user::choose(form.type_form, 9);  // "Стрелк. оружие": the preset comes with it
    EXPECT_EQ(form.abil_type3.qtext(), "Дальность");
    user::choose(form.q_form, 3);
    user::choose(form.abil_type5, 18);
    user::replace_text(form.plus5, QStringLiteral("4"));
    user::replace_text(form.Random_abil_plus_form, QStringLiteral("9"));

    // Selecting the next item saves the shown one first, then shows it.
    user::select_entry(form.ListBox1, 1);
    EXPECT_EQ(messages.take_errors(), "");
    // "$1F" is hexadecimal and is written as 31. Type position 9 becomes 10 and quality position 3
    // becomes 4, while abilities are written as their positions: the preset's 26 in field 14 and
    // the chosen 18 in field 20.
    EXPECT_EQ(read_file("items_file.prf"),
              crlf({"3", "1,31,10,-7,2,4,1,1,5,1,2,12,0,26,0,0,0,0,0,18,0,4,0,9,", kShield, kRing}));
    EXPECT_EQ(read_file("items_name_file.prf"),
              crlf({"\xCC\xE5\xF7!, \xEA\xF0\xE8\xE2\xEE\xE9", "\xD9\xE8\xF2", "\xCA\xEE\xEB\xFC\xF6\xEE"}));
    EXPECT_EQ(form.items.current, 2);
    EXPECT_EQ(form.name_form.qtext(), "Щит");
    // Showing the next item has rebuilt the entries, so the renamed one has its "id:1" back.
    EXPECT_EQ(list_entries().front(), "id:1   Меч!, кривой");

    // "+" adds a record at the end and keeps showing the current one.
    user::click(form.Button2);
    EXPECT_EQ(messages.take_errors(), "");
    // A new record has no name, so its entry ends after the spaces.
    EXPECT_EQ(list_entries().back(), "id:4   ");
    EXPECT_EQ(form.name_form.qtext(), "Щит");
    EXPECT_EQ(read_file("items_file.prf").substr(0, 3), "4\r\n");
    // The defaults are seven ones followed by zeros. They stay untouched here because the save
    // stored the boxes into record 2, the current one.
    EXPECT_TRUE(read_file("items_file.prf").ends_with("1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\r\n"));
    // The empty name of the new record is still written as a line of its own, so names and records
    // keep matching by position.
    EXPECT_TRUE(read_file("items_name_file.prf").ends_with("\r\n\r\n"));

    // Save by its access key, Alt+С.
    user::replace_text(form.name_form, QStringLiteral("Щит дубовый"));
    // 0x0421 is the Cyrillic "С" that follows the "&" in the button's caption, not the Latin
    // letter that looks the same.
    user::press_access_key(form.name_form.widget(), QChar(0x0421));
    EXPECT_TRUE(contains(read_file("items_name_file.prf"), "\xD9\xE8\xF2 \xE4\xF3\xE1\xEE\xE2\xFB\xE9\r\n"));
}

// Ctrl+S presses "Сохранить", in a Latin or a Russian layout, wherever the
// focus lies: nothing while the button is disabled (before the first
// Load), and a key held down saves once, not at each repeat.
TEST_F(ItemWindow, CtrlSPressesSave) {
    write_three_items();
    const std::string items = read_file("items_file.prf");
    user::replace_text(form.lvl_form, QStringLiteral("5"));
    // Nothing has been loaded yet and the button is disabled, so the key must leave the file
    // alone.
    user::press_ctrl_key(form.lvl_form.widget(), u'S');
    EXPECT_EQ(read_file("items_file.prf"), items);
    user::click(form.Button1);
    // "Ы" sits on the S key of the Russian layout. The second round also sends the key to the list
    // instead of the edit box, to show that the focus does not matter.
    for (const auto& [letter, level] : {std::pair{QChar(u'S'), "5"}, std::pair{QChar(u'Ы'), "6"}}) {
        SCOPED_TRACE(QString(letter).toStdString());
        user::replace_text(form.lvl_form, QString::fromUtf8(level));
        QWidget* focus = letter == u'S' ? static_cast<QWidget*>(form.lvl_form.widget()) : form.ListBox1.widget();
        user::press_ctrl_key(focus, letter);
        EXPECT_EQ(messages.take_errors(), "");
        EXPECT_TRUE(read_file("items_file.prf").starts_with(std::string("3\r\n1,11,1,") + level + ","));
    }
    user::replace_text(form.lvl_form, QStringLiteral("7"));
    // With writing made to fail, a save that was tried would leave an error message; its absence
    // shows that the repeated key was ignored.
    runtime::FileFaultScope disk_full({runtime::FileOperation::Write, 1, ENOSPC, true});
    // The last argument marks the event as an auto-repeat, as a key held down sends it.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(form.lvl_form.widget(), &repeat);
    EXPECT_EQ(messages.take_errors(), "") << "no save was tried";
    EXPECT_EQ(form.lvl_form.qtext(), "7");
}

// A value that no entry of a box's list stands for shows its number and is
// saved back as it was read; 0 (none chosen) shows nothing.
TEST_F(ItemWindow, ValuesOutsideTheListsShowTheirNumberAndAreSavedBackAsRead) {
    write_three_items();
    user::click(form.Button1);
    user::select_entry(form.ListBox1, 2);  // the ring: quality 0, abilities 27, 30, -1
    EXPECT_EQ(form.q_form.item_index(), -1);
    EXPECT_EQ(form.q_form.qtext(), "");
    // Position 27 exists, so the entry is selected although its text is empty. For 30, one past
    // the last position 29, nothing is selected and the box shows the number instead.
    EXPECT_EQ(form.abil_type1.item_index(), 27);
    EXPECT_EQ(form.abil_type1.qtext(), "");
    EXPECT_EQ(form.abil_type2.item_index(), -1);
    EXPECT_EQ(form.abil_type2.qtext(), "30");
    EXPECT_EQ(form.abil_type3.qtext(), "");
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // Selecting the ring and saving it untouched must give back the same line, including the 30
    // that no entry stands for.
    EXPECT_TRUE(read_file("items_file.prf").ends_with(std::string(kRing) + "\r\n"));
    // Choosing an entry replaces the value.
    user::choose(form.abil_type2, 4);
    user::click(form.button_save);
    // Only field 11 differs from the stored ring: its 30 has become the chosen 4.
    EXPECT_TRUE(read_file("items_file.prf").ends_with("1,13,6,9,0,0,0,27,1,1,4,2,2,-1,3,3,0,0,0,0,0,0,0,0,\r\n"));
}

// An ability box whose text the user cleared holds no ability, though the
// list ends in empty entries.
TEST_F(ItemWindow, AClearedBoxIsSavedAsNone) {
    write_three_items();
    user::click(form.Button1);
    user::type_into(form.abil_type1, QString());
    // An empty text equals the text of the last entries, but it must not select one of them, or
    // the sword would gain an ability such as 27.
    EXPECT_EQ(form.abil_type1.item_index(), -1);
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(contains(read_file("items_file.prf"), "\r\n1,11,1,4,2,2,1,-1,5,1,2,12,"));
}

// The two editions over one file: browsing in the basic edition writes
// back the types and qualities it has no entry for (the sample's item 12,
// quality 6; item 13, type 13 and quality 6) as they were, showing their
// numbers; choosing an entry replaces the value kept. The full edition
// then shows them all by name.
TEST(ItemEditions, BrowsingTheBasicEditionKeepsWhatOnlyTheFullOneNames) {
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    for (const char* file : {"items_file.prf", "items_name_file.prf"})
        std::filesystem::copy_file(std::string(SAMPLE_DIR) + "/" + file, file);
    const std::string sample = read_file("items_file.prf");
    // The last item of the sample: field 3 is type 13 and field 6 is quality 6, both beyond the
    // twelve types and four qualities of the basic edition.
    const std::string relic = "1,13,13,20,0,6,5,25,4,1,17,2,0,0,0,0,0,0,0,0,0,0,6,3,\r\n";
    ASSERT_TRUE(sample.ends_with(relic));
    {
        TForm1 basic(Edition::Basic);
        basic.show();
        user::click(basic.Button1);
        // A selection saves the item being left. Going to entries 11, 12 and 0 therefore writes
        // items 1, 12 and 13 from the basic window, and the file must still match the sample byte
        // for byte.
        for (int entry : {11, 12, 0}) user::select_entry(basic.ListBox1, entry);
        ASSERT_EQ(messages.take_errors(), "");
        EXPECT_EQ(read_file("items_file.prf"), sample);

        user::select_entry(basic.ListBox1, 12);
        EXPECT_EQ(basic.type_form.item_index(), -1);
        EXPECT_EQ(basic.type_form.qtext(), "13");
        EXPECT_EQ(basic.q_form.qtext(), "6");
        // Position 3 is stored as 4 in field 6. The type 13 next to it was not chosen anew and has
        // to survive the same save.
        user::choose(basic.q_form, 3);  // "Элитное"
        user::click(basic.button_save);
        ASSERT_EQ(messages.take_errors(), "");
        EXPECT_TRUE(read_file("items_file.prf").ends_with("1,13,13,20,0,4,5,25,4,1,17,2,0,0,0,0,0,0,0,0,0,0,6,3,\r\n"));
    }
    // A second form on the same file reads what the basic edition has written, so this also checks
    // the change on its way through the disk.
    TForm1 full(Edition::Full);
    full.show();
    user::click(full.Button1);
    user::select_entry(full.ListBox1, 11);
    EXPECT_EQ(full.q_form.qtext(), "Артефакт");
    user::select_entry(full.ListBox1, 12);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(full.type_form.qtext(), "Реликвия");
    EXPECT_EQ(full.q_form.qtext(), "Элитное");
}

struct QualityCase {
    Edition edition;
    int quality;          // field 6 of the record shown
    QColor colour;        // of q_form afterwards; invalid: kept as it was
};

TEST(ItemWindowColours, QualityColoursInBothEditions) {
    // A default QColor is invalid and serves as the mark for "the colour stays as it was".
    const QColor kept;
    const QualityCase cases[] = {
        {Edition::Full, 1, {128, 128, 128}},  {Edition::Full, 2, {0, 255, 0}},   {Edition::Full, 3, {0, 0, 255}},
        {Edition::Full, 4, {255, 0, 255}},    {Edition::Full, 5, {255, 255, 0}}, {Edition::Full, 6, {255, 0, 0}},
        {Edition::Full, 0, kept},             {Edition::Full, 7, kept},          {Edition::Basic, 4, {255, 0, 255}},
        {Edition::Basic, 5, kept},            {Edition::Basic, 6, kept},         {Edition::Basic, 0, kept},
    };
    // The box keeps its last colour when a quality has none, so a shared window would let one case
    // colour the next.
    for (const auto& c : cases) {
        test_support::WorkingFolder folder;
        user::MessageRecorder messages;
        TForm1 form(c.edition);
        form.show();
        // Record 1 is green; record 2 has the quality under test.
        write_file("items_file.prf", crlf({"2", "1,1,1,1,1,2,1,", ("1,1,1,1,1," + std::to_string(c.quality) + ",1,").c_str()}));
        // An empty names file is enough for the Load to succeed, and so are records that stop
        // after seven fields.
        write_file("items_name_file.prf", "");
        user::click(form.Button1);
        // Green is the known starting colour: if the quality under test has no colour in the
        // edition, green must still be there after the selection.
        EXPECT_EQ(form.q_form.colour(), QColor(0, 255, 0));
        user::select_entry(form.ListBox1, 1);
        ASSERT_EQ(messages.take_errors(), "");
        EXPECT_EQ(form.q_form.colour(), c.colour.isValid() ? c.colour : QColor(0, 255, 0))
            << "quality " << c.quality << (c.edition == Edition::Basic ? " basic" : " full");
    }
}

TEST_F(ItemWindow, ChoosingAQualityColoursTheBox) {
    const QColor before = form.q_form.colour();
    // The text names no quality, so the position is -1 and the colour must not change.
    user::type_into(form.q_form, QStringLiteral("Нечто"));
    EXPECT_EQ(form.q_form.colour(), before);
    user::choose(form.q_form, 5);
    EXPECT_EQ(form.q_form.colour(), QColor(255, 0, 0));
    // Reads a pixel of the drawn box, since the colour could be set on the control and still not
    // reach the screen.
    EXPECT_EQ(user::grab(form.q_form.widget()).pixelColor(20, 12), QColor(255, 0, 0));
}

TEST_F(ItemWindow, AbilityPresetsOfEveryItemType) {
    using A = std::array<int, 4>;
    // One row for each type position from 0 to 12, giving the positions expected in the first four
    // ability boxes.
    const A presets[] = {
        {1, 2, 0, 0}, {1, 2, 0, 0}, {3, 8, 9, 0}, {3, 0, 0, 0}, {3, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
        {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 26, 0}, {0, 0, 0, 0}, {1, 2, 0, 0}, {0, 0, 0, 0},
    };
    for (int type = 0; type < 13; ++type) {
        // All boxes start at 5, a value that no preset holds, so a box that was left alone can be
        // told from one that was set to 0.
        for (auto* box : abilities()) box->set_item_index(5);
        form.power1.set_text(QStringLiteral("7"));
        user::choose(form.type_form, type);
        for (std::size_t n = 0; n < 4; ++n)
            EXPECT_EQ(abilities()[n]->item_index(), presets[type][n]) << "type " << type << " box " << n + 1;
        EXPECT_EQ(form.abil_type5.item_index(), 5) << "the fifth box is never preset";
        EXPECT_EQ(form.power1.qtext(), "7");
    }
    // Typed text that names no type clears the four boxes.
    user::type_into(form.type_form, QStringLiteral("Ничто"));
    // Text that names no type gives position -1, which has the empty preset.
    for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(abilities()[n]->item_index(), 0);
}

TEST_F(ItemWindow, NonIntegerTextStopsTheSelectionBeforeAnyFileIsTouched) {
    write_three_items();
    user::click(form.Button1);
    const std::string records = read_file("items_file.prf");
    user::clear_text(form.power1);
    // The selection first saves the shown item, and that save stops at the empty power box.
    user::select_entry(form.ListBox1, 2);
    EXPECT_EQ(messages.take_errors(), "'' is not a valid integer value\nПоле «Значение» способности 1: введите целое число.");
    EXPECT_EQ(read_file("items_file.prf"), records);
    // The sword is still current, although entry 2 is now selected in the list.
    EXPECT_EQ(form.items.current, 1);
    EXPECT_EQ(form.name_form.qtext(), "Меч");
    EXPECT_EQ(form.power1.qtext(), "");
    EXPECT_EQ(form.ListBox1.item_index(), 2) << "the selection has moved all the same";
    // Fixing the text and saving again stores and writes everything.
    user::type_text(form.power1, QStringLiteral("6"));
    // The save follows items.current and not the selection, so the corrected power 6 goes into
    // field 9 of the sword.
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(contains(read_file("items_file.prf"), "\r\n1,11,1,4,2,2,1,1,6,1,"));
}

TEST_F(ItemWindow, UnmappableCharacterStopsTheSave) {
    write_three_items();
    user::click(form.Button1);
    const std::string names = read_file("items_name_file.prf");
    // The check mark has no character in the code page of the names file, so the name cannot be
    // written, and the message has to show which character is to blame.
    user::type_text(form.name_form, QStringLiteral(" ✓"));
    user::click(form.button_save);
    EXPECT_TRUE(messages.take_errors().contains(QStringLiteral("«✓»")));
    EXPECT_EQ(read_file("items_name_file.prf"), names);
}

TEST_F(ItemWindow, MissingFileOnLoadLeavesTheWindowAsItWas) {
    user::replace_text(form.name_form, QStringLiteral("Черновик"));
    user::click(form.Button1);
    EXPECT_EQ(messages.take_errors(), "File not found\nФайл «items_file.prf» не найден в папке «" + user::folder_path() +
                                          "». Его пишет «Редактор предметов» (кнопка «+» или «Сохранить»).");
    // Load enables Save before it reads, so the button is usable even though the file was missing.
    EXPECT_TRUE(form.button_save.enabled());
    EXPECT_EQ(form.name_form.qtext(), "Черновик");
    // With neither file there, "+" creates both; the new record is the
    // current one, so it takes the window's values (no type, no quality).
    user::click(form.Button2);
    EXPECT_EQ(messages.take_errors(), "");
    // The record holds the designed texts: icon 1, level 1 + 3 and a quality bonus of 3. Type and
    // quality have no selected entry, and position -1 plus the offset of 1 gives 0.
    EXPECT_EQ(read_file("items_file.prf"), crlf({"1", "1,1,0,1,3,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"}));
    EXPECT_EQ(read_file("items_name_file.prf"), crlf({"\xD7\xE5\xF0\xED\xEE\xE2\xE8\xEA"}));
}

TEST_F(ItemWindow, ANumberBoxWithACharacterOutsideTheCodePageIsNoInteger) {
    write_three_items();
    user::click(form.Button1);
    const std::string records = read_file("items_file.prf");
    user::replace_text(form.icon_form, QStringLiteral("33"));
    // The letter is not in Windows-1251. The message must quote the text as typed, not a
    // replacement character.
    user::replace_text(form.lvl_form, QStringLiteral("12ä"));
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "'12ä' is not a valid integer value\nПоле «Уровень»: введите целое число.");
    // Fields are stored in their order until one fails, so the icon in field 2 is already in
    // memory while the level in field 4 is not, and the file has not been touched.
    EXPECT_EQ(form.items.records.cell(1, 2), 33) << "the fields before it are stored";
    EXPECT_EQ(form.items.records.cell(1, 4), 4) << "the level is not";
    EXPECT_EQ(read_file("items_file.prf"), records);
}

// A Load that stopped at the names file has read the records but not shown
// them: what the window still shows must not be saved into them.
TEST_F(ItemWindow, ALoadStoppedAtTheNamesFileLeavesNothingToSaveOver) {
    write_three_items();
    user::click(form.Button1);
    user::select_entry(form.ListBox1, 2);  // the ring
    ASSERT_EQ(messages.take_errors(), "");
    // The new items file differs from the first in both count and order. If the ring still on show
    // were saved now, it would go into records it does not belong to.
    write_file("items_file.prf", crlf({"2", kShield, kSword}));
    ::unlink("items_name_file.prf");
    user::click(form.Button1);
    EXPECT_EQ(user::first_line(messages.take_errors()), "File not found");
    EXPECT_EQ(form.name_form.qtext(), "Кольцо") << "the window was not refreshed";
    const std::string records = read_file("items_file.prf");
    user::click(form.button_save);
    const QString refusal = messages.take_errors();
    EXPECT_TRUE(refusal.startsWith("Сохранение отменено")) << refusal.toStdString();
    // The refusal repeats why the Load had failed, so the user learns which file has to come back.
    EXPECT_TRUE(refusal.contains("items_name_file.prf (File not found)")) << refusal.toStdString();
    EXPECT_EQ(read_file("items_file.prf"), records);
    // The refused save must not create the missing names file either.
    EXPECT_FALSE(test_support::exists("items_name_file.prf"));
    // With the names file back, a whole Load lets the saves through again.
    write_file("items_name_file.prf", crlf({"Щит", "Меч"}));
    user::click(form.Button1);
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("items_name_file.prf"), crlf({"Щит", "Меч"}));
}

// A record file that holds text where a number belongs stops the Load
// there; the message names the file, the line and the field, and the
// window shows what it showed.
TEST_F(ItemWindow, LoadStoppedAtAFieldThatIsNoIntegerNamesIt) {
    write_three_items();
    user::click(form.Button1);
    user::select_entry(form.ListBox1, 1);
    ASSERT_EQ(messages.take_errors(), "");
    write_file("items_file.prf", crlf({"3", kSword, "1,12,3,6,1\xE1,5,"}));
    user::click(form.Button1);
    EXPECT_EQ(messages.take_errors(), "'1б' is not a valid integer value\nФайл «items_file.prf» в папке «" +
                                          user::folder_path() + "», строка 3, поле 5: здесь должно быть целое число.");
    // The shield was on show before the failed Load, and its name must still be there.
    EXPECT_EQ(form.name_form.qtext(), "Щит") << "the window was not refreshed";
}

TEST_F(ItemWindow, FailedWriteLeavesTheOldFilesWhole) {
    write_three_items();
    user::click(form.Button1);
    const std::string records = read_file("items_file.prf");
    const std::string names = read_file("items_name_file.prf");
    // ENOSPC stands for a full disk; the window reports it as I/O error 112.
    runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
    user::replace_text(form.lvl_form, QStringLiteral("50"));
    user::click(form.button_save);
    // Cleared as soon as the save has failed, so that the fault does not reach later writes.
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(messages.take_errors(), "I/O error 112\nФайлы «items_file.prf» и «items_name_file.prf» в папке «" +
                                          user::folder_path() +
                                          "» не сохранены: на диске нет места. Ни один файл не изменён.");
    EXPECT_EQ(read_file("items_file.prf"), records);
    EXPECT_EQ(read_file("items_name_file.prf"), names);
    // The typed level stays in its box, so the user can save again once there is room.
    EXPECT_EQ(form.lvl_form.qtext(), "50");
}

TEST_F(ItemWindow, SavesBeforeTheFirstLoadNeverReplaceStoredItems) {
    write_three_items();
    const std::string records = read_file("items_file.prf");
    // The typed name makes a list entry; selecting it would save.
    user::replace_text(form.name_form, QStringLiteral("Новый"));
    // Nothing has been loaded, yet renaming entry 0 of the empty list creates it. That gives the
    // user something to select, and with it a road to a save.
    ASSERT_EQ(form.ListBox1.item_count(), 1);
    user::select_entry(form.ListBox1, 0);
    EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено"));
    user::click(form.Button2);
    EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено"));
    // The check comes before the record is added; otherwise the refused "+" would leave an extra
    // item in memory.
    EXPECT_EQ(form.items.count(), 0) << "a refused \"+\" adds nothing";
    EXPECT_EQ(read_file("items_file.prf"), records);
}

TEST_F(ItemWindow, PlusOnAFullTableIsRefused) {
    std::string file = "100\r\n";
    // Fills the table to its limit of 100, so that the next record is the first one that does not
    // fit.
    for (int r = 0; r < 100; ++r) file += std::string(kSword) + "\r\n";
    write_file("items_file.prf", file);
    write_file("items_name_file.prf", "");
    user::click(form.Button1);
    user::click(form.Button2);
    EXPECT_TRUE(messages.take_errors().contains("100"));
    // The refusal comes before the save, so the file keeps its bytes and the list its 100 entries.
    EXPECT_EQ(read_file("items_file.prf"), file);
    EXPECT_EQ(form.ListBox1.item_count(), 100);
}

TEST_F(ItemWindow, CreditLabelShowsAMessage) {
    user::click_at(form.Label14.widget(), QPoint(5, 5));
    EXPECT_EQ(messages.messages().size(), 1);
}

// Returns nothing because ASSERT_EQ leaves the function with a bare return, which a function with
// a result would not allow.
void screenshot_of_sample(Edition edition, const std::string& name) {
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    for (const char* file : {"items_file.prf", "items_name_file.prf"})
        std::filesystem::copy_file(std::string(SAMPLE_DIR) + "/" + file, file);
    TForm1 form(edition);
    form.show();
    user::click(form.Button1);
    // Entry 11 is the sample's item of quality 6: the full edition shows that quality by name, the
    // basic one by its number.
    user::select_entry(form.ListBox1, 11);
    ASSERT_EQ(messages.take_errors(), "");
    user::save_screenshot(&form, name);
}

TEST(ItemWindowScreenshots, BothEditionsOnTheSampleItems) {
    screenshot_of_sample(Edition::Full, "item_editor");
    screenshot_of_sample(Edition::Basic, "item_editor_basic");
}

// Closing asks only when a Save would change the shown item as stored;
// before the first Load, only when a designed text was changed. Each answer
// does what it says, and a refused save keeps the window open. The same in
// both editions.
TEST(ItemWindowClose, AsksOnlyWhenTypedTextDiffersFromTheItemAsStored) {
    using ui::CloseAnswer;
    // One way of closing the window: whether a Load comes first, what is edited, and which answer
    // is given if the window asks. The rest is what must come of it.
    struct Case {
        const char* what;
        bool load;
        std::function<void(TForm1&)> edit;
        CloseAnswer answer;
        // The first value says whether the window asked, the second whether it closed.
        user::CloseOutcome outcome;
        // The sword's line in the file after closing; the other two items must be unchanged.
        const char* sword_after;
        // Whether an error message is expected, as when the chosen save cannot go through.
        bool refused;
    };
    // "Меч" differs from the designed name "1" and so counts as an edit, though no item has been
    // loaded.
    const auto name_typed = [](TForm1& w) { user::replace_text(w.name_form, QStringLiteral("Меч")); };
    const auto level_typed = [](const char* level) {
        return [level](TForm1& w) { user::replace_text(w.lvl_form, QString::fromUtf8(level)); };
    };
    // The stored sword with field 4 changed from 4 to 5.
    const char* kSwordOfLevel5 = "1,11,1,5,2,2,1,1,5,1,2,12,0,0,0,0,0,0,0,0,0,0,0,0,";
    const Case cases[] = {
        {"designed texts", false, [](TForm1&) {}, CloseAnswer::Cancel, {false, true}, kSword, false},
        {"designed name typed over, cancel", false, name_typed, CloseAnswer::Cancel, {true, false}, kSword, false},
        {"designed name typed over, don't save", false, name_typed, CloseAnswer::DontSave, {true, true}, kSword,
         false},
        {"designed name typed over, save refused before any Load", false, name_typed, CloseAnswer::Save,
         {true, false}, kSword, true},
        {"loaded, untouched", true, [](TForm1&) {}, CloseAnswer::Cancel, {false, true}, kSword, false},
        {"loaded, another item shown", true, [](TForm1& w) { user::select_entry(w.ListBox1, 1); },
         CloseAnswer::Cancel, {false, true}, kSword, false},
        {"loaded, level typed as stored", true, level_typed("04"), CloseAnswer::Cancel, {false, true}, kSword, false},
        {"loaded, level changed, save", true, level_typed("5"), CloseAnswer::Save, {true, true}, kSwordOfLevel5,
         false},
        {"loaded, level no integer, save", true, level_typed("x"), CloseAnswer::Save, {true, false}, kSword, true},
    };
    for (Edition edition : {Edition::Full, Edition::Basic}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (edition == Edition::Basic ? ", basic edition" : ""));
            test_support::WorkingFolder folder;
            write_three_items();
            user::MessageRecorder messages;
            TForm1 w(edition);
            w.show();
            // Without this click the window still shows its designed texts, and a save must be
            // refused although the files exist.
            if (c.load) user::click(w.Button1);
            c.edit(w);
            EXPECT_EQ(user::close_answering(w, c.answer), c.outcome);
            // Compares the whole file, so a save that changed a neighbouring item or the count
            // would show up too.
            EXPECT_EQ(read_file("items_file.prf"), crlf({"3", c.sword_after, kShield, kRing}));
            EXPECT_EQ(messages.errors().isEmpty(), !c.refused) << messages.errors().join(" | ").toStdString();
        }
    }
}

// A save that fails leaves the files as they were, so closing asks, on
// whatever road the save went; once a save goes through, nothing is left
// to ask about.
TEST(ItemWindowClose, AsksAfterASaveThatFailed) {
    // The ways to reach a save from the window. A failure on any of them has to leave the typed
    // level recognisable as unsaved.
    const struct {
        const char* road;
        std::function<void(TForm1&)> save;
    } roads[] = {
        {"Сохранить", [](TForm1& w) { user::click(w.button_save); }},
        {"Ctrl+S", [](TForm1& w) { user::press_ctrl_key(w.lvl_form.widget(), u'S'); }},
        {"a list selection", [](TForm1& w) { user::select_entry(w.ListBox1, 1); }},
        {"+", [](TForm1& w) { user::click(w.Button2); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        test_support::WorkingFolder folder;
        write_three_items();
        const std::string items = read_file("items_file.prf");
        user::MessageRecorder messages;
        TForm1 w(Edition::Full);
        w.show();
        user::click(w.Button1);
        user::replace_text(w.lvl_form, QStringLiteral("5"));
        {
            // The block ends the fault right after the failed save, so the last save of the test
            // can write again.
            runtime::FileFaultScope disk_full({runtime::FileOperation::Write, 1, ENOSPC, true});
            road.save(w);
        }
        EXPECT_EQ(user::first_line(messages.take_errors()), "I/O error 112");
        EXPECT_EQ(read_file("items_file.prf"), items);
        // The level 5 may already be in the table in memory, but the file still holds 4. The
        // window must therefore compare with what is on disk and ask; Cancel keeps it open.
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{true, false}));
        user::click(w.button_save);
        EXPECT_EQ(messages.take_errors(), "");
        // The file now holds the typed level, so the window closes without asking and the Cancel
        // is not used.
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
    }
}

}  // namespace
