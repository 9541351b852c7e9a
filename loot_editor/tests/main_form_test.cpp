#include "loot_window.h"

#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace loot_editor::testing {
namespace {

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using MainWindow = LootWindows;

TEST_F(MainWindow, StartsWithItsDesignedTexts) {
    start_with_fixture();
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form->windowTitle(), "Редактор добычи");
    EXPECT_TRUE(ui::testing::menu_icon_is(form->windowIcon(), "rpg-loot-editor"));
    EXPECT_EQ(form->size(), QSize(622 - 8, 627 - 27));
    EXPECT_EQ(form->pos(), QPoint(334, 4));
    EXPECT_EQ(form->loots.current, 1);
    EXPECT_EQ(form->ListBox1.item_count(), 0);
    EXPECT_EQ(form->Name_form.item_count(), 50);
    EXPECT_EQ(form->Name_form.item_index(), 2);
    EXPECT_EQ(form->Name_form.qtext(), "?");
    for (int row = 0; row < content::kLootPairs; ++row) {
        const ui::TComboBox& selector = *form->item_selectors()[static_cast<std::size_t>(row)];
        EXPECT_EQ(selector.qtext(), "?");
        EXPECT_EQ(selector.item_index(), -1);
        EXPECT_EQ(selector.item_count(), 101);
        EXPECT_EQ(selector.bounds(), QRect(16, 80 + 24 * row, 210, 24));
        EXPECT_EQ(form->chance_fields()[static_cast<std::size_t>(row)]->qtext(), "00");
        EXPECT_EQ(form->chance_fields()[static_cast<std::size_t>(row)]->bounds(), QRect(224, 80 + 24 * row, 50, 21));
    }
    EXPECT_EQ(form->type_form01.item(0), "------ -нет- ------");
    EXPECT_EQ(form->type_form01.item(5), "Кольцо");
    EXPECT_EQ(form->type_form20.item(100), "");
    EXPECT_EQ(form->button_save.caption(), "&Сохранить");
    EXPECT_FALSE(form2->isVisible());
}

TEST_F(MainWindow, TabGoesThroughTheControlsInTheirDesignedOrder) {
    start();
    // Qt reports a focus widget only for the active window, so the window is activated before the
    // focus is set and read.
    QApplication::setActiveWindow(form.get());
    std::vector<QWidget*> expected{form->Button1.widget(), form->button_save.widget(), form->Name_form.widget(),
                                   form->Button3.widget(), form->ListBox1.widget(),    form->Button2.widget()};
    for (auto* selector : form->item_selectors()) expected.push_back(selector->widget());
    for (auto* chance : form->chance_fields()) expected.push_back(chance->widget());
    // The first button stands at the end again to show that Tab wraps round after the last chance
    // field.
    expected.push_back(form->Button1.widget());
    form->Button1.widget()->setFocus();
    for (std::size_t stop = 0; stop < expected.size(); ++stop) {
        QWidget* focus = QApplication::focusWidget();
        // An editable combo box holds the focus in its edit line.
        while (focus && focus->parentWidget() != form.get()) focus = focus->parentWidget();
        ASSERT_EQ(focus, expected[stop]) << "tab stop " << stop;
        // The key goes to the widget that really holds the focus, which for a combo box is its
        // edit line and not the box found by the climb above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// The road of one edit: Load, edit the shown loot, select another (which
// saves first), "+", Save.
TEST_F(MainWindow, RoadOfOneEdit) {
    start_with_fixture();
    user::click(form->Button1);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(list_entries(), (QStringList{"Волк", "Разбойник", "Сундук"}));
    EXPECT_EQ(form->Name_form.qtext(), "Волк");
    EXPECT_EQ(form->Name_form.item(3), "Логово");
    EXPECT_EQ(form->Name_form.item(4), "") << "the names file has four lines";
    EXPECT_EQ(form->type_form01.qtext(), "Меч");
    EXPECT_EQ(form->chance01.qtext(), "50");
    EXPECT_EQ(form->type_form02.qtext(), "Кольцо");
    EXPECT_EQ(form->type_form03.qtext(), "------ -нет- ------");
    EXPECT_EQ(form->chance03.qtext(), "0");

    // Choosing a loot name renames the list entry at once.
    user::choose(form->Name_form, 3);
    EXPECT_EQ(list_entries(), (QStringList{"Логово", "Разбойник", "Сундук"}));
    EXPECT_EQ(read_file("loot_file.prf"), three_loots()) << "nothing is saved yet";
    // Items and chances of several rows.
    user::choose(form->type_form02, 3);
    user::replace_text(form->chance02, QStringLiteral("-5"));
    user::choose(form->type_form03, 2);
    // The chance field takes the Pascal notation for hexadecimal: $10 is saved as 16.
    user::replace_text(form->chance03, QStringLiteral("$10"));
    user::choose(form->type_form20, 100);
    user::replace_text(form->chance20, QStringLiteral("7"));

    // Selecting loot 3 saves loot 1 first, then shows loot 3.
    user::select_entry(form->ListBox1, 2);
    ASSERT_EQ(messages.take_errors(), "");
    std::vector<std::pair<int, int>> pairs{{1, 50}, {3, -5}, {2, 16}};
    // Pads rows 4 to 19 with sixteen pairs 0,0, so that the pair pushed next lands in row 20.
    pairs.resize(19);
    pairs.push_back({100, 7});
    // Entry 3 of the name box is stored as name number 4. Loots 2 and 3 were not edited and must
    // keep their lines.
    EXPECT_EQ(read_file("loot_file.prf"), crlf({"3", loot_line(4, pairs), loot_line(2, {{2, 30}}),
                                                 loot_line(3, {{3, 100}, {4, 5}, {100, 1}})}));
    EXPECT_EQ(form->loots.current, 3);
    EXPECT_EQ(form->Name_form.qtext(), "Сундук");
    EXPECT_EQ(form->type_form03.item_index(), 100);
    EXPECT_EQ(form->type_form03.qtext(), "");
    EXPECT_EQ(form->chance03.qtext(), "1");

    // "+" names the new entry, saves loot 3 and loads the table back.
    user::click(form->Button2);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(list_entries(), (QStringList{"Логово", "Разбойник", "Сундук", "Волк"}));
    EXPECT_TRUE(read_file("loot_file.prf").starts_with("4\r\n"));
    // The added loot is stored with name number 1 and twenty pairs 0,0, which is why the Load that
    // follows lists it as "Волк".
    EXPECT_TRUE(read_file("loot_file.prf").ends_with(loot_line(1) + "\r\n"));
    // Adding a loot does not make it current, so the chance typed next belongs to loot 3 and not
    // to the new loot 4.
    EXPECT_EQ(form->loots.current, 3);

    // Save by its access key.
    user::replace_text(form->chance01, QStringLiteral("99"));
    // 0x0421 is the Cyrillic capital Es, the letter after the & in the caption of the Save button.
    // The Latin C looks the same but is another character.
    user::press_access_key(form->chance01.widget(), QChar(0x0421));
    EXPECT_TRUE(contains(read_file("loot_file.prf"), "\r\n3,3,99,4,5,100,1,"));
}

// Typed text selects an entry only when it matches one; otherwise the index is -1. Both outcomes
// are followed into the list entry and the saved line.
TEST_F(MainWindow, ItemSelectorsFollowTheComboRuleAndRenameTheEntry) {
    start_with_fixture();
    user::click(form->Button1);
    user::select_entry(form->ListBox1, 1);
    // Text that names no item leaves nothing selected; the change sets the
    // list entry to the loot name selected, as it is.
    user::type_into(form->type_form01, QStringLiteral("Мeч"));  // a Latin e
    EXPECT_EQ(form->type_form01.item_index(), -1);
    EXPECT_EQ(form->ListBox1.item(1), "Разбойник");
    user::type_into(form->type_form02, QStringLiteral("Щит"));
    EXPECT_EQ(form->type_form02.item_index(), 3);
    // Typed text in the name box that names no loot name empties the entry.
    user::type_into(form->Name_form, QStringLiteral("Разбой"));
    EXPECT_EQ(form->Name_form.item_index(), -1);
    EXPECT_EQ(form->ListBox1.item(1), "");
    user::click(form->button_save);
    ASSERT_EQ(messages.take_errors(), "");
    // Name index -1 is stored as -1 + 1 = 0, but item index -1 as it is. Row 1 keeps its chance
    // 30, row 2 has item 3 with chance 0, and row 3 is 0,0.
    EXPECT_TRUE(contains(read_file("loot_file.prf"), "\r\n0,-1,30,3,0,0,0,"));
}

// A box whose text the user cleared holds no entry, though the lists hold
// empty ones (the item names past the fifth, the loot names past the
// fourth): neither item 6 nor loot name 5 is stored.
TEST_F(MainWindow, AClearedBoxIsSavedAsNone) {
    start_with_fixture();
    user::click(form->Button1);
    user::select_entry(form->ListBox1, 1);
    user::type_into(form->type_form01, QString());
    user::type_into(form->Name_form, QString());
    EXPECT_EQ(form->ListBox1.item(1), "");
    user::click(form->button_save);
    ASSERT_EQ(messages.take_errors(), "");
    // The line breaks on both sides make this a match of the whole line: name 0, the pair -1,30
    // and nineteen pairs 0,0.
    EXPECT_TRUE(contains(read_file("loot_file.prf"), "\r\n" + loot_line(0, {{-1, 30}}) + "\r\n"));
}

// A loot name beyond the 50th or an item beyond the 100th shows its number
// and is saved back as it was read, until an entry is chosen; 0 (no name)
// and -1 (no item) show nothing.
TEST_F(MainWindow, ValuesOutsideTheListsShowTheirNumberAndAreSavedBackAsRead) {
    write_fixture();
    const std::string loot = loot_line(51, {{101, 5}, {-1, 0}, {-7, 1}});
    write_file("loot_file.prf", crlf({"2", loot, loot_line(0, {{3, 9}})}));
    start();
    user::click(form->Button1);
    EXPECT_EQ(form->Name_form.item_index(), -1);
    EXPECT_EQ(form->Name_form.qtext(), "51");
    EXPECT_EQ(form->type_form01.qtext(), "101");
    EXPECT_EQ(form->type_form02.qtext(), "");
    EXPECT_EQ(form->type_form03.qtext(), "-7");
    user::select_entry(form->ListBox1, 1);
    EXPECT_EQ(form->Name_form.qtext(), "") << "loot name 0";
    user::select_entry(form->ListBox1, 0);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("loot_file.prf"), crlf({"2", loot, loot_line(0, {{3, 9}})}));
    user::choose(form->type_form01, 2);
    user::click(form->button_save);
    EXPECT_TRUE(contains(read_file("loot_file.prf"), "\r\n51,2,5,-1,0,-7,1,"));
}

TEST_F(MainWindow, SelectionsMadeByTheWindowRenameNothing) {
    start_with_fixture();
    user::click(form->Button1);
    // Loot name 2 gets another text in the list of names, but the list
    // entries keep theirs until a name is chosen.
    form->loots.set_loot_name(2, ansi("Грабитель"));
    form->show_loot_names();
    // Showing loot 2 makes the window itself select that name in the box. If this counted as a
    // user's choice, the list entry would turn into "Грабитель".
    user::select_entry(form->ListBox1, 1);
    user::select_entry(form->ListBox1, 0);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(list_entries(), (QStringList{"Волк", "Разбойник", "Сундук"}));
}

TEST_F(MainWindow, ChanceInLettersStopsTheSelection) {
    start_with_fixture();
    user::click(form->Button1);
    user::select_entry(form->ListBox1, 1);
    ASSERT_EQ(messages.take_errors(), "");
    // Read after the first selection has saved loot 1, so the comparison below sees only what the
    // stopped selection does.
    const std::string saved = read_file("loot_file.prf");
    user::choose(form->type_form01, 4);
    user::replace_text(form->chance01, QStringLiteral("тридцать"));
    user::select_entry(form->ListBox1, 2);
    EXPECT_EQ(messages.take_errors(), "'тридцать' is not a valid integer value\nПоле «Шанс» в строке 1: введите целое число.");
    EXPECT_EQ(read_file("loot_file.prf"), saved);
    EXPECT_EQ(form->loots.current, 2);
    EXPECT_EQ(form->Name_form.qtext(), "Разбойник");
    EXPECT_EQ(form->chance01.qtext(), "тридцать");
    EXPECT_EQ(form->ListBox1.item_index(), 2) << "the selection has moved all the same";
    // Fixed, the next Save writes it.
    user::replace_text(form->chance01, QStringLiteral("30"));
    user::click(form->button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // Save writes to the current loot, which is still 2, although the list has moved on to loot 3.
    // The item 4 chosen before the error is saved with it.
    EXPECT_TRUE(contains(read_file("loot_file.prf"), "\r\n2,4,30,"));
}

TEST_F(MainWindow, ALoadWithoutTheLootFileChangesNothing) {
    start_with_fixture();
    user::click(form->Button1);
    user::select_entry(form->ListBox1, 1);
    ::unlink("loot_file.prf");
    user::replace_text(form->chance01, QStringLiteral("77"));
    user::click(form->Button1);
    EXPECT_EQ(messages.take_errors(), "File not found\nФайл «loot_file.prf» не найден в папке «" + user::folder_path() +
                                          "». Его пишет «Редактор добычи» (кнопка «+» или «Сохранить»).");
    EXPECT_EQ(form->chance01.qtext(), "77");
    EXPECT_EQ(list_entries().size(), 3);
    // The folder no longer holds loots: a save creates the file anew.
    user::click(form->button_save);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(read_file("loot_file.prf").starts_with("3\r\n"));
}

// A Load that stops at the missing loot names has read the loots but not
// shown them: nothing the window shows may be saved over them.
TEST_F(MainWindow, ALoadStoppedAtTheMissingLootNamesLeavesNothingToSaveOver) {
    start_with_fixture();
    ::unlink("loot_name_file.prf");
    user::replace_text(form->chance01, QStringLiteral("5"));
    user::click(form->Button1);
    EXPECT_EQ(messages.take_errors(),
              "File not found\nФайл «loot_name_file.prf» не найден в папке «" + user::folder_path() +
                  "». Его не пишет ни одна программа: создайте его в текстовом редакторе (по одному названию лута в "
                  "строке, не больше 50 строк, кодировка Windows-1251) или скопируйте в него loot_name_file.cer, "
                  "который записывает кнопка «OK» окна «Редактор названий».");
    EXPECT_EQ(form->ListBox1.item_count(), 0) << "the list was not filled";
    EXPECT_EQ(form->Name_form.item(0), "?");
    EXPECT_EQ(form->chance01.qtext(), "5");

    user::click(form->button_save);
    const QString refusal = messages.take_errors();
    EXPECT_TRUE(refusal.startsWith("Сохранение отменено")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("loot_name_file.prf (File not found)")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("создайте его в текстовом редакторе")) << refusal.toStdString();
    user::click(form->Button2);
    EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено"));
    EXPECT_EQ(form->loots.count(), 3) << "a refused \"+\" adds no loot";
    EXPECT_EQ(form->ListBox1.item_count(), 0);
    EXPECT_EQ(read_file("loot_file.prf"), three_loots());

    write_names_file("loot_name_file.prf", kLootNames);
    user::click(form->Button1);
    user::click(form->button_save);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("loot_file.prf"), three_loots());
}

TEST_F(MainWindow, SavesBeforeTheFirstLoadNeverReplaceStoredLoots) {
    start_with_fixture();
    // Choosing a name before any load makes the list's first entry, which
    // can be selected; that selection would save.
    user::choose(form->Name_form, 1);
    ASSERT_EQ(list_entries(), QStringList{"?"});
    const struct {
        const char* what;
        std::function<void()> act;
    } saves[] = {
        {"Save", [&] { user::click(form->button_save); }},
        {"+", [&] { user::click(form->Button2); }},
        {"list selection", [&] { user::select_entry(form->ListBox1, 0); }},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.what);
        save.act();
        const QString refusal = messages.take_errors();
        EXPECT_TRUE(refusal.startsWith("Сохранение отменено")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("«Загрузить»")) << refusal.toStdString();
        EXPECT_EQ(read_file("loot_file.prf"), three_loots());
        // The count is checked on each pass, so a loot left behind by the refused "+" would show
        // before the next action runs.
        EXPECT_EQ(form->loots.count(), 0);
    }
}

TEST_F(MainWindow, WithoutStoredLootsSaveAndPlusCreateTheFile) {
    write_names_file("items_name_file.prf", kItemNames);
    start();
    // Save before any load writes the count 0, after storing loot 1.
    user::choose(form->type_form01, 2);
    user::click(form->button_save);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("loot_file.prf"), crlf({"0"}));
    // The first argument is the loot and the second the field, where field 1 is the name number
    // and field 2 the first item. The loot is held in memory, though the count 0 keeps it out of
    // the file.
    EXPECT_EQ(form->loots.records.cell(1, 2), 2);
    // "+" makes loot 1, which is the current loot, so it takes the window's
    // values; the Load that follows stops at the missing names.
    user::replace_text(form->chance01, QStringLiteral("40"));
    user::click(form->Button2);
    EXPECT_EQ(user::first_line(messages.take_errors()), "File not found");
    // Untouched selectors have index -1 and untouched chances read "00", so these rows are stored
    // as -1,0 and not as 0,0. Name number 3 comes from index 2, the box's initial selection.
    std::vector<std::pair<int, int>> pairs(20, {-1, 0});
    pairs[0] = {2, 40};
    EXPECT_EQ(read_file("loot_file.prf"), crlf({"1", loot_line(3, pairs)}));
    EXPECT_EQ(list_entries(), QStringList{"новый лут"});
}

// Without the item names the selectors still offer 101 (empty) choices,
// so every item number of a loaded loot is shown and saved back.
TEST_F(MainWindow, AStartWithoutItemNamesLosesNoItemNumber) {
    write_fixture();
    ::unlink("items_name_file.prf");
    start();
    EXPECT_EQ(messages.take_errors(), "File not found\nФайл «items_name_file.prf» не найден в папке «" +
                                          user::folder_path() +
                                          "». Его пишет «Редактор предметов» (кнопка «+» или «Сохранить»).");
    EXPECT_EQ(form->loots.current, 1);
    EXPECT_EQ(form->Name_form.item_index(), 2);
    EXPECT_EQ(form->type_form01.item_count(), 101);
    user::click(form->Button1);
    for (int loot = 0; loot < 3; ++loot) user::select_entry(form->ListBox1, loot);
    EXPECT_EQ(form->type_form03.item_index(), 100);
    user::click(form->button_save);
    user::select_entry(form->ListBox1, 0);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("loot_file.prf"), three_loots());
}

// The table holds at most 100 loots. The refusal has to come before any change, so neither the
// list nor the file gains an entry.
TEST_F(MainWindow, PlusOnAFullTableIsRefused) {
    write_fixture();
    std::string file = "100\r\n";
    for (int loot = 0; loot < 100; ++loot) file += loot_line(1) + "\r\n";
    write_file("loot_file.prf", file);
    start();
    user::click(form->Button1);
    user::click(form->Button2);
    EXPECT_TRUE(messages.take_errors().contains("100"));
    EXPECT_EQ(form->ListBox1.item_count(), 100);
    EXPECT_EQ(read_file("loot_file.prf"), file);
}

TEST_F(MainWindow, AFailedWriteLeavesTheOldFileWhole) {
    start_with_fixture();
    user::click(form->Button1);
    // Makes the write fail with the errno value for a full disk, which the window reports as I/O
    // error 112.
    runtime::set_write_fault_for_tests([](const std::string&) { return ENOSPC; });
    user::replace_text(form->chance01, QStringLiteral("1"));
    user::click(form->button_save);
    // Cleared right after the Save, because the hook is not part of the fixture and could
    // otherwise still be set for the tests that follow.
    runtime::set_write_fault_for_tests({});
    EXPECT_EQ(messages.take_errors(), "I/O error 112\nФайл «loot_file.prf» в папке «" + user::folder_path() +
                                          "» не сохранён: на диске нет места. Ни один файл не изменён.");
    EXPECT_EQ(read_file("loot_file.prf"), three_loots());
    // The exact listing shows that the failed save leaves no temporary file beside the three.
    EXPECT_EQ(test_support::list_folder(), "items_name_file.prf loot_file.prf loot_name_file.prf");
}

TEST_F(MainWindow, CreditLabelShowsAMessage) {
    start();
    user::click_at(form->Label14.widget(), QPoint(5, 5));
    EXPECT_EQ(messages.messages().size(), 1);
}

// The names window never keeps the program running.
TEST_F(MainWindow, ClosingTheMainWindowEndsTheProgramWhileTheNamesWindowIsOpen) {
    start_with_fixture();
    user::click(form->Button3);
    ASSERT_TRUE(form2->isVisible());
    // Delayed until exec() runs its event loop, since the test is about the close ending that
    // loop.
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    QTimer still_running;
    still_running.setSingleShot(true);
    // If the open names window kept the loop alive, exec() would not return. This ends it after 5
    // seconds with 99, so the test fails instead of hanging.
    QObject::connect(&still_running, &QTimer::timeout, [] { QApplication::exit(99); });
    still_running.start(5000);
    EXPECT_EQ(QApplication::exec(), 0) << "the program went on running";
}

// The target names are relative, so a WorkingFolder must be in place first. copy_file throws when
// a source is missing or a target already exists.
void copy_sample_content() {
    for (const char* file : {"items_name_file.prf", "loot_file.prf", "loot_name_file.prf", "loot_name_file.cer"})
        std::filesystem::copy_file(std::string(SAMPLE_DIR) + "/" + file, file);
}

// The sample loots name sample items only, and browsing them all saves
// every loot back unchanged.
TEST_F(MainWindow, TheSampleLootsRoundTrip) {
    copy_sample_content();
    start();
    user::click(form->Button1);
    ASSERT_GE(form->loots.count(), 5);
    for (int loot = 0; loot < form->loots.count(); ++loot) {
        // Each selection stores the loot being left, so the loop sends all loots but the last
        // through the window, and the Save after it stores the last.
        user::select_entry(form->ListBox1, loot);
        EXPECT_NE(form->ListBox1.item(loot), "") << "loot " << loot + 1 << " has a name";
        for (auto* selector : form->item_selectors()) {
            // Index 0 is "no item" and valid, while -1 would mean a number the selector could not
            // show.
            EXPECT_GE(selector->item_index(), 0);
            EXPECT_LE(selector->item_index(), 13);
            EXPECT_EQ(selector->qtext(), selector->item(selector->item_index()));
        }
    }
    user::click(form->button_save);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("loot_file.prf"), read_file(std::string(SAMPLE_DIR) + "/loot_file.prf"));
}

TEST(LootWindowScreenshots, BothWindowsOnTheSampleContent) {
    // Declared first and so destroyed last, after both windows are gone. form2 refers to form and
    // therefore has to be declared after it.
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    copy_sample_content();
    TForm1 form;
    TForm2 form2(form);
    form.show();
    user::click(form.Button1);
    user::select_entry(form.ListBox1, 1);
    user::click(form.Button3);
    ASSERT_EQ(messages.take_errors(), "");
    user::save_screenshot(&form, "loot_editor");
    user::save_screenshot(&form2, "loot_editor_names");
}

}  // namespace
// Closing asks only when a Save would change the shown loot as stored (a
// chance typed as "050" over 50 loses nothing); each answer does what it
// says, and a refused save keeps the window open. The names window closes
// as before, whatever it holds.
TEST(LootWindowClose, AsksOnlyWhenTypedTextDiffersFromTheLootAsStored) {
    using ui::CloseAnswer;
    struct Case {
        const char* what;
        std::function<void(TForm1&)> edit;
        // The answer given if the question appears. Cases that expect no question use Cancel, so
        // an unexpected one would keep the window open and be noticed.
        CloseAnswer answer;
        // Two flags: whether the question was asked, then whether the window closed.
        user::CloseOutcome outcome;
        std::string first_loot_after;
        bool refused;
    };
    // Builds an edit that types the given chance into row 1. The inner lambda keeps only the
    // pointer, so the text must outlive the case, as a string literal does.
    const auto chance = [](const char* text) {
        return [text](TForm1& w) { user::replace_text(w.chance01, QString::fromUtf8(text)); };
    };
    const std::string wolf = loot_line(1, {{1, 50}, {5, 10}});
    // Chances are compared by value: "050" reads as the stored 50 and brings no question, while
    // "60" does. "x" cannot be saved, so the answer Save ends in an error, an open window and the
    // old file.
    const Case cases[] = {
        {"untouched", [](TForm1&) {}, CloseAnswer::Cancel, {false, true}, wolf, false},
        {"chance typed as stored", chance("050"), CloseAnswer::Cancel, {false, true}, wolf, false},
        {"chance typed, cancel", chance("60"), CloseAnswer::Cancel, {true, false}, wolf, false},
        {"loot name chosen, don't save", [](TForm1& w) { user::choose(w.Name_form, 2); }, CloseAnswer::DontSave,
         {true, true}, wolf, false},
        {"chance typed, save", chance("60"), CloseAnswer::Save, {true, true}, loot_line(1, {{1, 60}, {5, 10}}),
         false},
        {"chance no integer, save", chance("x"), CloseAnswer::Save, {true, false}, wolf, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        write_fixture();
        user::MessageRecorder messages;
        TForm1 w;
        w.show();
        user::click(w.Button1);
        c.edit(w);
        EXPECT_EQ(user::close_answering(w, c.answer), c.outcome);
        EXPECT_EQ(read_file("loot_file.prf"),
                  crlf({"3", c.first_loot_after, loot_line(2, {{2, 30}}), loot_line(3, {{3, 100}, {4, 5}, {100, 1}})}));
        EXPECT_EQ(messages.errors().isEmpty(), !c.refused) << messages.errors().join(" | ").toStdString();
    }
}

// Names applied to the loot name box change its entries, not the user's
// choice: before any Load they are no edit either.
TEST_F(MainWindow, NamesAppliedBeforeAnyLoadAreNoEditToAskAbout) {
    start();
    user::click(form->Button3);
    user::click(form2->Button1);
    EXPECT_FALSE(messages.take_errors().isEmpty()) << "the copy of the names is missing";
    // Rows that could not be read still hold "!", and OK has put them into the box. Without this
    // change of text the close below would prove nothing.
    ASSERT_NE(form->Name_form.qtext(), QStringLiteral("?")) << "the names were applied";
    EXPECT_EQ(user::close_answering(*form, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
}

TEST_F(MainWindow, TheNamesWindowClosesWithoutAQuestion) {
    start_with_fixture();
    user::click(form->Button1);
    user::click(form->Button3);
    TForm2* names = form2.get();
    ASSERT_TRUE(names->isVisible());
    user::type_into_value(names->name_edit, 2, QStringLiteral("Бандит"));
    user::replace_text(form->chance01, QStringLiteral("60"));
    // Both windows hold unsaved input here, a name still being typed and the chance 60, and
    // closing the names window asks about neither.
    EXPECT_EQ(user::close_answering(*names, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
    EXPECT_FALSE(names->isVisible());
}

// A save that fails leaves the loot file as it was, so closing asks, on
// whatever road the save went; once a save goes through, nothing is left
// to ask about.
TEST(LootWindowClose, AsksAfterASaveThatFailed) {
    const struct {
        const char* road;
        std::function<void(TForm1&)> save;
    } roads[] = {
        {"Сохранить", [](TForm1& w) { user::click(w.button_save); }},
        {"Ctrl+S", [](TForm1& w) { user::press_ctrl_key(w.chance01.widget(), u'S'); }},
        {"a list selection", [](TForm1& w) { user::select_entry(w.ListBox1, 1); }},
        {"+", [](TForm1& w) { user::click(w.Button2); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        test_support::WorkingFolder folder;
        write_fixture();
        user::MessageRecorder messages;
        TForm1 w;
        w.show();
        user::click(w.Button1);
        user::replace_text(w.chance01, QStringLiteral("60"));
        {
            runtime::FileFaultScope disk_full({runtime::FileOperation::Write, 1, ENOSPC, true});
            road.save(w);
        }
        EXPECT_EQ(user::first_line(messages.take_errors()), "I/O error 112");
        EXPECT_EQ(read_file("loot_file.prf"), three_loots());
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{true, false}));
        user::click(w.button_save);
        EXPECT_EQ(messages.take_errors(), "");
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
    }
}

// Names typed in the names window are edits until its "OK" writes them:
// closing the main window asks about them, also after an "OK" that failed,
// and its "Сохранить" runs that "OK" (Ctrl+S in the names window too); the
// loots, unchanged, are not written.
TEST_F(MainWindow, ClosingAsksAboutNamesThatOkHasNotWritten) {
    start_with_fixture();
    user::click(form->Button1);
    user::click(form->Button3);
    EXPECT_FALSE(form->has_unsaved_edits()) << "the rows as read";
    user::type_into_value(form2->name_edit, 2, QStringLiteral("Бандит"));
    EXPECT_EQ(user::close_answering(*form, ui::CloseAnswer::Cancel), (user::CloseOutcome{true, false}))
        << "while the name is being typed";
    user::press_grid_key(form2->name_edit, Qt::Key_Return);
    user::click(form2->Button1);
    EXPECT_EQ(user::first_line(messages.take_errors()), "File not found") << "no loot_name_file.cer yet";
    EXPECT_EQ(user::close_answering(*form, ui::CloseAnswer::Save), (user::CloseOutcome{true, false}));
    EXPECT_EQ(user::first_line(messages.take_errors()), "File not found");

    write_file("loot_name_file.cer", "");
    user::press_ctrl_key(form2->name_edit.widget(), u'S');
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(read_file("loot_name_file.cer").starts_with(ansi("Волк\r\nБандит\r\n")));
    EXPECT_FALSE(form->has_unsaved_edits());

    user::type_into_value(form2->name_edit, 24, QStringLiteral("Змей"));
    user::press_grid_key(form2->name_edit, Qt::Key_Return);
    EXPECT_EQ(user::close_answering(*form, ui::CloseAnswer::Save), (user::CloseOutcome{true, true}));
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(read_file("loot_name_file.cer").ends_with(ansi("Змей\r\n!\r\n")));
    EXPECT_EQ(read_file("loot_file.prf"), three_loots());
}

}  // namespace loot_editor::testing
