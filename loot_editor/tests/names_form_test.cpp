/*
 * Drives the main window and the names window together through simulated clicks and typing, then
 * checks the grid rows, the main window's loot names and the bytes on disk. Opening the names
 * window reads rows 1 to 22 from loot_name_file.prf. Its "OK" puts rows 1 to 25 into the main
 * window and into loot_name_file.cer, which has to exist already. Rows past 22 therefore hold only
 * "!" or typed text.
 */
#include "loot_window.h"

#include <QApplication>

#include <unistd.h>

#include <vector>

namespace loot_editor::testing {
namespace {

using NamesWindow = LootWindows;

// Thirty loot names "имя 1" ... "имя 30".
void write_thirty_names() {
    std::vector<std::string> names;
    // Thirty is more than the 22 rows that get read, so a reader going too far would show "имя 23"
    // where "!" is expected.
    for (int k = 1; k <= 30; ++k) names.push_back("имя " + std::to_string(k));
    write_names_file("loot_name_file.prf", names);
}

// Builds the whole expected copy: 25 CRLF lines, the given names first and "!" for the rest. Four
// names, for example, give four lines and then 21 lines of "!".
std::string cer_of(const std::vector<std::string>& first_rows) {
    std::string bytes;
    for (std::size_t row = 0; row < 25; ++row) bytes += (row < first_rows.size() ? ansi(first_rows[row]) : "!") + "\r\n";
    return bytes;
}

TEST_F(NamesWindow, OpensBesideTheMainWindowAndReadsRowsOneToTwentyTwo) {
    write_fixture();
    write_thirty_names();
    start();
    // The names window already exists here, hidden and with "!" in its rows, so the names checked
    // later can only come from the click.
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(form2->name_edit.row_count(), 50);
    EXPECT_EQ(form2->name_edit.value(1), "!");
    user::click(form->Button3);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(form2->isVisible());
    EXPECT_FALSE(form2->isModal());
    EXPECT_EQ(form2->windowTitle(), "Редактор названий — Редактор добычи");
    EXPECT_TRUE(ui::testing::menu_icon_is(form2->windowIcon(), "rpg-loot-editor"));
    EXPECT_EQ(form2->pos(), QPoint(641, 263));
    EXPECT_EQ(form2->size(), QSize(333 - 8, 417 - 27));
    EXPECT_EQ(form2->name_edit.bounds(), QRect(8, 8, 306, 300));
    EXPECT_EQ(form2->Button1.bounds(), QRect(8, 312, 305, 57));
    EXPECT_EQ(form2->Button1.caption(), "OK");
    EXPECT_EQ(form2->name_edit.key(1), "1");
    EXPECT_EQ(form2->name_edit.key(50), "50");
    EXPECT_EQ(form2->name_edit.value(1), "имя 1");
    EXPECT_EQ(form2->name_edit.value(22), "имя 22");
    EXPECT_EQ(form2->name_edit.value(23), "!");
    EXPECT_EQ(form2->name_edit.value(50), "!");
    // The main window still takes clicks while the names window is open.
    user::click(form->Button1);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form->ListBox1.item_count(), 3);
}

TEST_F(NamesWindow, OpensEvenWhenTheNamesCannotBeRead) {
    write_names_file("items_name_file.prf", kItemNames);
    start();
    user::click(form->Button3);
    EXPECT_EQ(user::first_line(messages.take_errors()), "File not found");
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->name_edit.value(1), "!");
}

// The user types a name without ending the edit and presses OK: rows 1 to
// 25 become the loot names and the copy's 25 lines.
TEST_F(NamesWindow, OkAppliesTheTwentyFiveRowsAsTyped) {
    start_with_fixture();
    // "OK" writes only over an existing copy, so an empty one is made first.
    write_file("loot_name_file.cer", "");
    user::click(form->Button1);
    user::select_entry(form->ListBox1, 1);
    user::click(form->Button3);
    user::type_into_value(form2->name_edit, 2, QStringLiteral("Грабитель"));
    user::type_into_value(form2->name_edit, 24, QStringLiteral("Пещера"));
    // Row 30 lies past the 25 applied rows; its text must reach neither the copy nor Name_form.
    user::type_into_value(form2->name_edit, 30, QStringLiteral("не копируется"));
    user::click_value(form2->name_edit, 1);
    // F2 edits the text already there and End moves behind it, so "Волк" becomes "Волк, серый".
    // The edit is left open, so "OK" itself has to take it in.
    user::press_grid_key(form2->name_edit, Qt::Key_F2);
    user::press_grid_key(form2->name_edit, Qt::Key_End);
    user::type_in_grid(form2->name_edit, QStringLiteral(", серый"));
    user::click(form2->Button1);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(form2->isVisible()) << "the names window stays open";

    // Rows 1 to 22 come from the names file, four names and 18 empty ones; 23 and 25 keep the "!"
    // they started with, and 24 was typed.
    EXPECT_EQ(read_file("loot_name_file.cer"),
              cer_of({"Волк, серый", "Грабитель", "Сундук", "Логово", "", "", "", "", "", "", "", "", "", "", "", "", "",
                      "", "", "", "", "", "!", "Пещера", "!"}));
    EXPECT_EQ(form->Name_form.item(0), "Волк, серый");
    EXPECT_EQ(form->Name_form.item(1), "Грабитель");
    EXPECT_EQ(form->Name_form.item(23), "Пещера");
    EXPECT_EQ(form->Name_form.item(24), "!");
    EXPECT_EQ(form->Name_form.item(29), "") << "loot names after 25 are not copied";
    EXPECT_EQ(form->Name_form.item_index(), 1) << "the selected position is kept";
    EXPECT_EQ(form->Name_form.qtext(), "Грабитель");
    EXPECT_EQ(form->ListBox1.item(1), "Разбойник") << "list entries keep their texts";

    // The next selection stores the name number; the next Load shows it.
    user::select_entry(form->ListBox1, 2);
    EXPECT_EQ(form->ListBox1.item(1), "Разбойник");
    // "OK" wrote the .cer copy, not the .prf file that Load reads, so the old name is loaded.
    user::click(form->Button1);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form->ListBox1.item(1), "Разбойник") << "the Load reads the names file again";
}

// "Редактор названий" pressed again while a name is being typed reads the
// rows anew and drops the edit: "OK" applies the names the file holds.
TEST_F(NamesWindow, AReReadDropsTheEditInProgress) {
    start_with_fixture();
    write_file("loot_name_file.cer", "");
    user::click(form->Button3);
    user::type_into_value(form2->name_edit, 2, QStringLiteral("Грабитель"));
    ASSERT_TRUE(user::is_editing(form2->name_edit));
    user::click(form->Button3);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_FALSE(user::is_editing(form2->name_edit));
    EXPECT_EQ(form2->name_edit.value(2), "Разбойник");
    user::click(form2->Button1);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form->Name_form.item(1), "Разбойник");
    std::vector<std::string> rows(kLootNames);
    // Pads to the 22 rows read, so the missing names become empty lines and cer_of adds "!" only
    // for rows 23 to 25.
    rows.resize(22);
    EXPECT_EQ(read_file("loot_name_file.cer"), cer_of(rows));
}

// No copy is made beforehand: the typed name still reaches the main window, although the write to
// disk fails with an error.
TEST_F(NamesWindow, OkWithoutTheCopyChangesTheLootNamesAndWritesNothing) {
    start_with_fixture();
    user::click(form->Button1);
    user::click(form->Button3);
    user::type_into_value(form2->name_edit, 1, QStringLiteral("Волчица"));
    user::click(form2->Button1);
    EXPECT_EQ(messages.take_errors(), "File not found\nФайл «loot_name_file.cer» не найден в папке «" +
                                          user::folder_path() +
                                          "». Его пишет кнопка «OK» окна «Редактор названий» программы «Редактор "
                                          "добычи», но только поверх уже существующего: создайте его (подойдёт и "
                                          "пустой файл).");
    EXPECT_EQ(form->Name_form.item(0), "Волчица");
    EXPECT_EQ(form->Name_form.qtext(), "Волчица");
    EXPECT_FALSE(test_support::exists("loot_name_file.cer"));
}

// Row 1 could be stored and row 3 could not, so the test shows that "OK" is all or nothing: one
// bad name keeps the good one out of both the loot names and the copy.
TEST_F(NamesWindow, ANameWindows1251CannotHoldChangesNothing) {
    start_with_fixture();
    write_file("loot_name_file.cer", "old\r\n");
    user::click(form->Button1);
    user::click(form->Button3);
    user::type_into_value(form2->name_edit, 1, QStringLiteral("Волчица"));
    user::type_into_value(form2->name_edit, 3, QStringLiteral("Сундук ✓"));
    user::click(form2->Button1);
    const QString refusal = messages.take_errors();
    EXPECT_TRUE(refusal.contains("строке 3")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("«✓»")) << refusal.toStdString();
    EXPECT_EQ(form->Name_form.item(0), "Волк");
    EXPECT_EQ(read_file("loot_name_file.cer"), "old\r\n");
    EXPECT_EQ(form2->name_edit.value(3), "Сундук ✓") << "the typed text stays for the user to correct";
}

TEST_F(NamesWindow, NamesTheUserDidNotEditAreWrittenBackByteForByte) {
    write_names_file("items_name_file.prf", kItemNames);
    // Windows-1251 assigns no character to 0x98, and control bytes and tabs are also easy to lose,
    // so a round trip through text could alter these rows.
    const std::string odd_names = crlf({"\x98", "A\xFF\x01", "\xCF\xF0\xE8\xE7\xF0\xE0\xEA", "tab\there", ""});
    write_file("loot_name_file.prf", odd_names);
    write_file("loot_name_file.cer", "");
    start();
    user::click(form->Button3);
    user::click(form2->Button1);
    ASSERT_EQ(messages.take_errors(), "");
    std::string expected = odd_names;
    // The five names fill rows 1 to 5, the last being empty; 17 empty lines and three "!" bring
    // the copy to 25.
    for (int row = 6; row <= 22; ++row) expected += "\r\n";
    expected += "!\r\n!\r\n!\r\n";
    EXPECT_EQ(read_file("loot_name_file.cer"), expected);
}

// The program starts without the names window: the main window makes it
// when it is first asked for, and opens that one again afterwards.
TEST(NamesWindowOfTheProgram, IsMadeOnTheFirstOpeningAndKeptForTheRun) {
    // Locals are destroyed in reverse order, so the form goes away before the recorder and the
    // folder it was using.
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    write_fixture();
    TForm1 form;
    form.show();
    // Looks through the application's live top-level windows on each call, so it would also find a
    // second TForm2 if reopening made one.
    const auto names_windows = [] {
        std::vector<TForm2*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* names = dynamic_cast<TForm2*>(window)) found.push_back(names);
        return found;
    };
    EXPECT_TRUE(names_windows().empty());

    user::click(form.Button3);
    ASSERT_EQ(messages.take_errors(), "");
    ASSERT_EQ(names_windows().size(), 1u);
    TForm2* names = names_windows().front();
    EXPECT_TRUE(names->isVisible());
    EXPECT_EQ(names->pos(), QPoint(641, 263));
    EXPECT_EQ(names->name_edit.value(1), "Волк");
    // Row 30 is not refilled on reopening, so this text survives only if the same window comes
    // back.
    user::type_into_value(names->name_edit, 30, QStringLiteral("не читается из файла"));

    names->close();
    user::click(form.Button3);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_EQ(names_windows(), std::vector<TForm2*>{names});
    EXPECT_TRUE(names->isVisible());
    EXPECT_EQ(names->name_edit.value(30), "не читается из файла") << "the rows are those of the same window";
}

}  // namespace
}  // namespace loot_editor::testing
