/*
 * Drives the quest editor's window with clicks, keys and selections, and checks the boxes, the
 * list, the table in memory and the bytes of the three quest files. The QuestWindow fixture
 * supplies a working folder, a recorder of messages and a shown window; write_quests fills the
 * folder and load presses Load and expects no error. Tests that need a window per case build their
 * own folder and form. The order of steps counts: the files must be there before Load, and a write
 * fault is set up after it, around the Save it is meant for.
 */
#include "content/tests/quest_lines.h"
#include "quest_editor/main_form.h"
#include "runtime/exceptions.h"
#include "runtime/file_faults.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"
#include "test_support/save_faults.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

using quest_editor::TForm1;
using quest_test::quest_line;
using test_support::crlf;
using test_support::exists;
using test_support::read_file;
using test_support::write_file;
namespace user = ui::testing;

namespace {

// count quests: quest q kills monster q, amount 10 q, and gives q
// experience (its first action); five names and hints in Windows-1251.
void write_quests(int count) {
    std::string records = std::to_string(count) + "\r\n";
    // The first fifteen fields are five conditions of three fields each, and the actions follow.
    // Quest 4 gets condition kind 1, id 4, amount 40, and a first action of kind 3, id 0, value 4.
    for (int q = 1; q <= count; ++q)
        records += quest_line({1, q, 10 * q, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, q}) + "\r\n";
    write_file("quest_attr.prf", records);
    // "Волки", "Кузня", "Мельница", "Курган", "Пруд"
    write_file("quest_name.prf", crlf({"\xC2\xEE\xEB\xEA\xE8", "\xCA\xF3\xE7\xED\xFF",
                                       "\xCC\xE5\xEB\xFC\xED\xE8\xF6\xE0", "\xCA\xF3\xF0\xE3\xE0\xED",
                                       "\xCF\xF0\xF3\xE4"}));
    // Five lines are written whatever count is. After write_quests(12), quests 6 to 12 have
    // records but no name or hint.
    write_file("quest_tip.prf", crlf({"hint 1", "hint 2", "hint 3", "hint 4", "hint 5"}));
}

const QStringList kNames{"Волки", "Кузня", "Мельница", "Курган", "Пруд"};

// A hint that the box wraps to more than five lines.
std::string long_hint() {
    // Comes to 554 bytes: nine words of 6 and 71 of 7, each with its blank, and "end". The
    // numbered words make each prefix of a given length distinct from other stretches of the text.
    std::string hint;
    for (int word = 1; word <= 80; ++word) hint += "word" + std::to_string(word) + " ";
    return hint + "end";
}

// The folder is made before the form and removed after it, so the window works in it for its whole
// life. It holds no quest files until a test writes them, and the window is shown but not loaded.
class QuestWindow : public testing::Test {
protected:
    QuestWindow() { form.show(); }

    QStringList list_entries() { return user::entries(form.ListBox1); }
    std::array<ui::TComboBox*, 5> conditions() {
        return {&form.cond_form1, &form.cond_form2, &form.cond_form3, &form.cond_form4, &form.cond_form5};
    }
    std::array<ui::TComboBox*, 5> actions() {
        return {&form.action_form1, &form.action_form2, &form.action_form3, &form.action_form4, &form.action_form5};
    }
    // The order is ids and then amounts of the conditions, followed by ids and values of the
    // actions. Places 0 to 9 thus belong to the conditions and 10 to 19 to the actions, which the
    // Tab test relies on.
    std::vector<ui::TEdit*> number_boxes() {
        return {&form.cond_id_form1,   &form.cond_id_form2,   &form.cond_id_form3,   &form.cond_id_form4,
                &form.cond_id_form5,   &form.cond_var1,       &form.cond_var2,       &form.cond_var3,
                &form.cond_var4,       &form.cond_var5,       &form.action_id_form1, &form.action_id_form2,
                &form.action_id_form3, &form.action_id_form4, &form.action_id_form5, &form.action_var1,
                &form.action_var2,     &form.action_var3,     &form.action_var4,     &form.action_var5};
    }
    void load() {
        user::click(form.Button1);
        // Taking the errors also empties the recorder, so a later check sees only messages that
        // came after the Load.
        ASSERT_EQ(messages.take_errors(), "");
    }

    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    TForm1 form;
};

TEST_F(QuestWindow, StartsWithItsDesignedTexts) {
    EXPECT_EQ(form.windowTitle(), "Редактор заданий");
    // The window's look asks for 490 by 563; the form itself is expected to measure 482 by 536.
    EXPECT_EQ(form.size(), QSize(490 - 8, 563 - 27));
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.ListBox1.item_count(), 0);
    EXPECT_EQ(form.ListBox1.item_index(), -1) << "selecting position 1 of an empty list selects nothing";
    EXPECT_EQ(form.name_form.qtext(), "ЫыblbI");
    EXPECT_EQ(form.tip_form.qtext(), "Memo1");
    EXPECT_EQ(form.button_save.caption(), "&Сохранить");
    for (auto* box : conditions()) {
        EXPECT_EQ(box->item_index(), 0);
        EXPECT_EQ(box->qtext(), "---нет----");
        EXPECT_EQ(box->item_count(), 4);
        EXPECT_EQ(box->item(3), "найти  точку на карте");
    }
    for (auto* box : actions()) {
        EXPECT_EQ(box->item_index(), 0);
        EXPECT_EQ(box->item_count(), 11);
        EXPECT_EQ(box->item(6), "переместить x");
        EXPECT_EQ(box->item(9), "исцелить ману ");
        // The last entry has an empty text but is still an entry. Later tests depend on telling
        // its index, 10, from -1, which means that nothing is chosen and shows an empty text as
        // well.
        EXPECT_EQ(box->item(10), "");
    }
    for (auto* box : number_boxes()) EXPECT_EQ(box->qtext(), "0");
    EXPECT_EQ(form.quests.current, 1);
}

TEST_F(QuestWindow, ControlsSitWhereTheDesignPutsThem) {
    EXPECT_EQ(form.name_form.bounds(), QRect(104, 16, 185, 28));
    EXPECT_EQ(form.tip_form.bounds(), QRect(104, 48, 353, 65));
    // Rows are 24 apart, so the fifth condition sits at 176 + 4 * 24 = 272 and the fifth action at
    // 368 + 4 * 24 = 464.
    EXPECT_EQ(form.cond_form5.bounds(), QRect(16, 272, 165, 24));
    EXPECT_EQ(form.cond_var5.bounds(), QRect(216, 272, 81, 21));
    EXPECT_EQ(form.action_form1.bounds(), QRect(16, 368, 161, 24));
    EXPECT_EQ(form.action_id_form5.bounds(), QRect(184, 464, 25, 21));
    EXPECT_EQ(form.ListBox1.bounds(), QRect(312, 184, 145, 289));
    EXPECT_EQ(form.name_form.widget()->font().pixelSize(), 16);
    EXPECT_EQ(form.name_form.widget()->palette().color(QPalette::Text), ui::colours::clGreen);
}

TEST_F(QuestWindow, TabWalksTheDesignedOrder) {
    // QApplication::focusWidget() finds a widget only in the active window, and the keys below are
    // sent to whatever it returns.
    QApplication::setActiveWindow(&form);
    std::vector<QWidget*> expected{form.Button1.widget(), form.button_save.widget(), form.Button2.widget(),
                                   form.tip_form.widget()};
    for (auto* box : conditions()) expected.push_back(box->widget());
    const auto boxes = number_boxes();
    for (std::size_t i = 0; i < 10; ++i) expected.push_back(boxes[i]->widget());
    for (auto* box : actions()) expected.push_back(box->widget());
    for (std::size_t i = 10; i < 20; ++i) expected.push_back(boxes[i]->widget());
    expected.push_back(form.name_form.widget());
    expected.push_back(form.ListBox1.widget());
    // The first button again at the end, to check that Tab comes round from the list to the start.
    expected.push_back(form.Button1.widget());
    form.Button1.widget()->setFocus();
    // Place 0 has the focus already. The 36 key presses lead through the 35 other controls and
    // back to Button1.
    for (std::size_t i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "tab place " << i;
    }
    EXPECT_EQ(form.tip_form.qtext(), "Memo1") << "Tab moved on from the hint without typing";
}

TEST_F(QuestWindow, TypingANameBeforeAnyLoadAppendsTheFirstEntry) {
    // The list is empty and quest 1 is current, so the change of name has no entry 0 to rename and
    // appends one.
    user::type_text(form.name_form, QStringLiteral("!"));
    EXPECT_EQ(list_entries(), QStringList{"ЫыblbI!"});
    // Entry 0 exists now, so further changes rename it and the list stays one entry long.
    user::replace_text(form.name_form, QStringLiteral("Новый"));
    EXPECT_EQ(list_entries(), QStringList{"Новый"});
}

TEST_F(QuestWindow, LoadEmptiesTheListAndRefillsItWithNamesOneToFive) {
    write_quests(12);
    // The typed name makes one entry and "+" another, which gives the Load something to clear
    // away.
    user::type_text(form.name_form, QStringLiteral("x"));
    user::click(form.Button2);
    ASSERT_EQ(form.ListBox1.item_count(), 2);
    load();
    EXPECT_EQ(list_entries(), kNames) << "a count of 12 gives a list of 5";
    EXPECT_EQ(form.name_form.qtext(), "Волки");
    EXPECT_EQ(form.tip_form.qtext(), "hint 1");
    EXPECT_EQ(form.cond_id_form1.qtext(), "1");
    EXPECT_EQ(form.cond_var1.qtext(), "10");
    // Quest 1's first action has kind 3, and the selector shows the entry at that index.
    EXPECT_EQ(form.action_form1.qtext(), "дать опыт");
    EXPECT_EQ(form.quests.count(), 12);
}

TEST_F(QuestWindow, OnTwelveQuestsPlusAddsTheSixthEntryWhichSelectsQuestSix) {
    write_quests(12);
    load();
    user::click(form.Button2);
    EXPECT_EQ(form.quests.count(), 13);
    EXPECT_EQ(list_entries(), kNames + QStringList{"!"});
    // Entry 5 means quest 6, which the file already held. The quest that "+" added is number 13,
    // and the list has no entry for it yet.
    user::select_entry(form.ListBox1, 5);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form.quests.current, 6);
    EXPECT_EQ(form.cond_id_form1.qtext(), "6") << "quest 6 of the file, not the added one";
    EXPECT_EQ(form.action_var1.qtext(), "6");
    // The selection saved quest 1 before moving on, so the file already holds the count of 13 and
    // the added record.
    const std::string attr = read_file("quest_attr.prf");
    EXPECT_TRUE(attr.starts_with("13\r\n"));
    EXPECT_TRUE(attr.ends_with("\r\n" + quest_line({}) + "\r\n")) << "the added quest, all zero";
    EXPECT_NE(attr.find(quest_line({1, 12, 120, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 12})), std::string::npos)
        << "quests 6 to 12 are written back";
}

TEST_F(QuestWindow, EachSelectionSavesAllThreeFilesFirst) {
    write_quests(8);
    load();
    // Every kind of field of quest 1.
    user::type_text(form.name_form, QStringLiteral(" у реки"));
    EXPECT_EQ(form.ListBox1.item(0), "Волки у реки");
    user::replace_text(form.tip_form, QStringLiteral("Перебейте волков\nи возвращайтесь"));
    user::choose(form.cond_form1, 3);
    // A leading $ marks a hexadecimal number: $1F is 1 * 16 + 15 = 31, and 31 is what the file
    // holds and the box shows later.
    user::replace_text(form.cond_id_form1, QStringLiteral("$1F"));
    user::replace_text(form.cond_var1, QStringLiteral("-7"));
    user::type_into(form.cond_form5, QStringLiteral("убить"));  // no entry: -1
    user::replace_text(form.cond_var5, QStringLiteral("5"));
    user::choose(form.action_form2, 10);
    user::replace_text(form.action_id_form2, QStringLiteral("4"));
    user::choose(form.action_form5, 9);
    // The greatest value of a signed 32-bit integer, to check that the upper end of the range is
    // stored whole.
    user::replace_text(form.action_var5, QStringLiteral("2147483647"));

    user::select_entry(form.ListBox1, 1);
    EXPECT_EQ(messages.take_errors(), "");
    const std::string attr = read_file("quest_attr.prf");
    // In groups of three, 3,31,-7 is the first condition and -1,0,5 the fifth. Then come the
    // actions: 3,0,1 is the untouched first, 10,4,0 the second and 9,0,2147483647 the fifth.
    EXPECT_TRUE(attr.starts_with("8\r\n3,31,-7,0,0,0,0,0,0,0,0,0,-1,0,5,3,0,1,10,4,0,0,0,0,0,0,0,9,0,2147483647,\r\n"))
        << attr;
    // The last quest is compared too, to show that the Save writes back the records that were not
    // on the screen.
    EXPECT_TRUE(attr.ends_with(quest_line({1, 8, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 8}) + "\r\n"));
    EXPECT_EQ(read_file("quest_name.prf"), crlf({"\xC2\xEE\xEB\xEA\xE8 \xF3 \xF0\xE5\xEA\xE8", "\xCA\xF3\xE7\xED\xFF",
                                                 "\xCC\xE5\xEB\xFC\xED\xE8\xF6\xE0", "\xCA\xF3\xF0\xE3\xE0\xED",
                                                 "\xCF\xF0\xF3\xE4"}));
    // Two typed lines are stored as one.
    EXPECT_EQ(read_file("quest_tip.prf"),
              crlf({"\xCF\xE5\xF0\xE5\xE1\xE5\xE9\xF2\xE5 \xE2\xEE\xEB\xEA\xEE\xE2\xE8 "
                    "\xE2\xEE\xE7\xE2\xF0\xE0\xF9\xE0\xE9\xF2\xE5\xF1\xFC",
                    "hint 2", "hint 3", "hint 4", "hint 5"}));

    // Then quest 2 is shown.
    EXPECT_EQ(form.quests.current, 2);
    EXPECT_EQ(form.name_form.qtext(), "Кузня");
    EXPECT_EQ(form.tip_form.qtext(), "hint 2");
    EXPECT_EQ(form.cond_form1.item_index(), 1);
    EXPECT_EQ(form.cond_form5.item_index(), 0);
    EXPECT_EQ(form.cond_id_form1.qtext(), "2");
    EXPECT_EQ(form.action_form2.qtext(), "---нет----");

    // Back at quest 1, the window shows what was stored.
    user::select_entry(form.ListBox1, 0);
    EXPECT_EQ(form.cond_form1.qtext(), "найти  точку на карте");
    EXPECT_EQ(form.cond_form5.item_index(), -1);
    EXPECT_EQ(form.cond_form5.qtext(), "");
    EXPECT_EQ(form.cond_id_form1.qtext(), "31");
    EXPECT_EQ(form.action_form2.item_index(), 10);
    EXPECT_EQ(form.action_form5.qtext(), "исцелить ману ");
    // The stored hint joins the two typed lines with nothing between them, so "волков" and "и" now
    // run together in the box.
    EXPECT_EQ(form.tip_form.qtext(), "Перебейте волкови возвращайтесь");
}

// An action box whose text the user cleared holds no action, though the
// list ends in an empty entry.
TEST_F(QuestWindow, AClearedBoxIsSavedAsNone) {
    write_quests(5);
    load();
    user::type_into(form.action_form1, QString());
    EXPECT_EQ(form.action_form1.item_index(), -1);
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // The sixteenth field, the kind of the first action, goes from 3 to -1. Matching the cleared
    // text against the entries would have found the empty one and stored 10.
    EXPECT_TRUE(read_file("quest_attr.prf").starts_with(
        "5\r\n" + quest_line({1, 1, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 1}) + "\r\n"));
}

TEST_F(QuestWindow, SaveByItsAccessKey) {
    write_quests(2);
    load();
    user::replace_text(form.cond_var1, QStringLiteral("99"));
    // U+0421 is the Cyrillic capital letter that follows the & in the button's caption. The Latin
    // C looks the same but is another character and would not be the access key.
    user::press_access_key(form.cond_var1.widget(), QChar(0x0421));
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_TRUE(read_file("quest_attr.prf").starts_with("2\r\n1,1,99,"));
}

TEST_F(QuestWindow, PlusAppendsAnExclamationMarkAndTheNewQuestShowsEmpty) {
    write_quests(5);
    load();
    user::click(form.Button2);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(list_entries(), kNames + QStringList{"!"});
    EXPECT_EQ(form.quests.count(), 6);
    EXPECT_EQ(form.quests.current, 1) << "the current quest stays";
    EXPECT_EQ(read_file("quest_attr.prf").substr(0, 3), "5\r\n") << "nothing is saved";

    // The file held five quests, so here entry 5 and the added quest are both number 6, unlike
    // after a Load of twelve.
    user::select_entry(form.ListBox1, 5);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("quest_attr.prf").substr(0, 3), "6\r\n") << "the save wrote 6 quests";
    EXPECT_EQ(form.quests.current, 6);
    EXPECT_EQ(form.name_form.qtext(), "");
    EXPECT_EQ(form.tip_form.qtext(), "");
    for (auto* box : conditions()) EXPECT_EQ(box->item_index(), 0);
    for (auto* box : number_boxes()) EXPECT_EQ(box->qtext(), "0");
    EXPECT_EQ(form.ListBox1.item(5), "") << "the name's change emptied the entry";
}

TEST_F(QuestWindow, SaveBeforeAnyLoadWhereNoFilesExist) {
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // No quest was loaded or added, so the count is 0 and no record follows. The names and hints
    // files have five lines all the same, and quest 1's lines take the designed texts.
    EXPECT_EQ(read_file("quest_attr.prf"), "0\r\n");
    // The literal is in two pieces because b is a hexadecimal digit: written together, \xFBb would
    // be read as one escape.
    EXPECT_EQ(read_file("quest_name.prf"), crlf({"\xDB\xFB" "blbI", "", "", "", ""}));
    EXPECT_EQ(read_file("quest_tip.prf"), crlf({"Memo1", "", "", "", ""}));
}

// The hint that a save stores from what the box shows, in a window that
// was shown and in one that never was. Lines after the fifth are dropped
// once the user has agreed to it.
TEST(QuestWindowHints, StoredLinesAreTheLinesTheBoxShows) {
    const std::string words = long_hint();
    const struct {
        const char* what;
        QString typed;
        const char* stored;  // the first line of the hints file; none: checked below
        bool cut;            // whether the save asks first
    } cases[] = {
        {"two typed lines", QStringLiteral("Найди\nкузнеца"), "\xCD\xE0\xE9\xE4\xE8\xEA\xF3\xE7\xED\xE5\xF6\xE0", false},
        {"five typed lines, then empty ones", QStringLiteral("1\n2\n3\n4\n5\n\n\n"), "12345", false},
        {"seven typed lines", QStringLiteral("1\n2\n3\n4\n5\n6\n7"), "12345", true},
        {"a line the box wraps past five lines", QString::fromStdString(words), nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string stored[2];
        for (bool shown : {false, true}) {
            // A new folder for each round: with no quest files in it, a Save without a Load is not
            // refused, and no round meets the files of the one before.
            test_support::WorkingFolder folder;
            user::MessageRecorder messages;
            // The answer is set up for each case, needed or not; asked() below tells whether the
            // Save put the question.
            user::QuestionAnswers answers({QStringLiteral("Сохранить пять строк")});
            TForm1 form;
            if (shown) {
                form.show();
                user::replace_text(form.tip_form, c.typed);
                user::click(form.button_save);
            } else {
                // No click reaches a window that is not on the screen: the
                // text is set and saved from code.
                form.tip_form.set_text(c.typed);
                ui::guarded([&] { form.button_saveClick(); });
            }
            EXPECT_EQ(messages.take_errors(), "");
            EXPECT_EQ(answers.asked(), c.cut ? 1 : 0);
            const std::string file = read_file("quest_tip.prf");
            // Only the hint of quest 1 is kept, that is, the bytes before the first line end.
            stored[shown] = file.substr(0, file.find("\r\n"));
        }
        EXPECT_EQ(stored[0], stored[1]) << "shown or not, the box wraps alike";
        if (c.stored) {
            EXPECT_EQ(stored[1], c.stored);
        } else {
            // Where the box wraps depends on the font, so the exact cut is not fixed. The stored
            // text must be a beginning of the 554 bytes, longer than 200 and shorter than the
            // whole.
            EXPECT_TRUE(words.starts_with(stored[1]));
            EXPECT_GT(stored[1].size(), 200u) << "five shown lines";
            EXPECT_LT(stored[1].size(), words.size()) << "lines after the fifth are dropped";
        }
    }
}

// A hint edited to more lines than are stored: every road of a Save asks
// before anything is stored or written. "Отмена" stops the Save with the
// text still in the box (closing then asks), and a selection stays on the
// quest shown; the cut agreed to is not asked about again until the text
// changes.
TEST_F(QuestWindow, ASaveAsksBeforeAHintLosesItsLaterLines) {
    write_quests(3);
    load();
    const std::string files[] = {read_file("quest_attr.prf"), read_file("quest_name.prf"), read_file("quest_tip.prf")};
    const auto files_unchanged = [&] {
        return read_file("quest_attr.prf") == files[0] && read_file("quest_name.prf") == files[1] &&
               read_file("quest_tip.prf") == files[2];
    };
    const QString seven_lines = QStringLiteral("1\n2\n3\n4\n5\n6\n7");
    user::replace_text(form.tip_form, seven_lines);
    // A second edit beside the hint: that the amount in the table is still 10 further down shows
    // that the question came before any field was stored.
    user::replace_text(form.cond_var1, QStringLiteral("99"));
    {
        // The one answer serves for all three roads of a Save: the button, Ctrl+S and a selection
        // in the list.
        user::QuestionAnswers answers({QStringLiteral("Отмена")});
        user::click(form.button_save);
        user::press_ctrl_key(form.cond_var1.widget(), u'S');
        user::select_entry(form.ListBox1, 1);
        ASSERT_EQ(answers.asked(), 3);
        // The last line with text is 7 and the first one lost is 6, which gives the wording for
        // several lines.
        EXPECT_EQ(answers.questions()[0].text,
                  "Строк в подсказке: 7, а сохраняются только первые пять. Строки с 6-й по 7-ю будут потеряны.");
        EXPECT_EQ(answers.questions()[0].answers, (QStringList{"Сохранить пять строк", "Отмена"}));
    }
    EXPECT_EQ(messages.take_errors(), "") << "stopping is no failure";
    EXPECT_TRUE(files_unchanged());
    EXPECT_EQ(form.tip_form.qtext(), seven_lines);
    EXPECT_EQ(form.quests.current, 1);
    EXPECT_EQ(form.quests.records.cell(1, 3), 10) << "nothing was stored either";
    EXPECT_EQ(user::close_answering(form, ui::CloseAnswer::Cancel), (user::CloseOutcome{true, false}));
    {
        // Two questions in a row: closing asks first and is told to save, then that Save asks
        // about the hint and is told to stop. The window has to stay open, or the text would be
        // lost.
        user::QuestionAnswers answers({QStringLiteral("Сохранить"), QStringLiteral("Отмена")});
        EXPECT_FALSE(user::close_window(form)) << "the close question's Save stops there too";
        EXPECT_EQ(answers.asked(), 2);
    }
    EXPECT_TRUE(files_unchanged());

    user::QuestionAnswers answers({QStringLiteral("Сохранить пять строк")});
    user::click(form.button_save);
    EXPECT_EQ(answers.asked(), 1);
    EXPECT_EQ(read_file("quest_tip.prf"), crlf({"12345", "hint 2", "hint 3", "hint 4", "hint 5"}));
    user::select_entry(form.ListBox1, 2);  // entry 1 stayed selected from the stopped selection
    // The box still holds the seven edited lines, so the selection's Save would ask again if the
    // agreed text were not remembered.
    EXPECT_EQ(answers.asked(), 1) << "the same text again";
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form.quests.current, 3);
    // Quest 3 is shown now, and showing it has cleared the earlier agreement. With six lines, 6 is
    // both the first and the last one lost, so the question uses its singular wording, and abcde
    // goes to the third line of the file.
    user::replace_text(form.tip_form, QStringLiteral("a\nb\nc\nd\ne\nf"));
    user::click(form.button_save);
    ASSERT_EQ(answers.asked(), 2);
    EXPECT_EQ(answers.questions()[1].text,
              "Строк в подсказке: 6, а сохраняются только первые пять. Строка 6 будет потеряна.");
    EXPECT_EQ(read_file("quest_tip.prf"), crlf({"12345", "hint 2", "abcde", "hint 4", "hint 5"}));
}

TEST_F(QuestWindow, AHintNotEditedSinceItWasShownIsStoredAsItWasRead) {
    write_quests(3);
    std::string hints = crlf({long_hint().c_str(), "hint 2", "hint 3", "", ""});
    write_file("quest_tip.prf", hints);
    load();
    // Without this the test would prove nothing: a hint of five lines or fewer would lose no text
    // even if it were stored from the box.
    ASSERT_GT(form.tip_form.lines().size(), 5);
    // Browsing saves first, and keeps the hint whole, without a question.
    user::select_entry(form.ListBox1, 1);
    user::select_entry(form.ListBox1, 0);
    user::select_entry(form.ListBox1, 2);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("quest_tip.prf"), hints);
    // An edited hint is stored as the box shows its first five lines.
    user::select_entry(form.ListBox1, 0);
    // One typed character is enough to give up the bytes as read, and from here on the lines in
    // the box count.
    user::type_text(form.tip_form, QStringLiteral("!"));
    user::QuestionAnswers answers({QStringLiteral("Сохранить пять строк")});
    user::click(form.button_save);
    EXPECT_EQ(answers.asked(), 1);
    const std::string stored = read_file("quest_tip.prf");
    const std::string first = stored.substr(0, stored.find("\r\n"));
    EXPECT_LT(first.size(), long_hint().size());
    // The "!" went to the end of the hint, past the fifth line, so what is stored is still a
    // beginning of the old text.
    EXPECT_TRUE(long_hint().starts_with(first));
}

// A kind that no entry of its selector stands for (a condition beyond 3,
// an action beyond 10) shows its number and is saved back as it was read,
// until an entry is chosen; -1, none chosen, shows nothing.
TEST_F(QuestWindow, KindsOutsideTheListsShowTheirNumberAndAreSavedBackAsRead) {
    // The kinds stand at the head of each group of three: 4, -1 and 7 for the conditions, 11, 10
    // and -5 for the actions. Of these only 10 is the index of an entry.
    const std::string quest = quest_line({4, 1, 1, -1, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 11, 2, 2, 10, 0, 0, -5});
    write_file("quest_attr.prf", crlf({"1", quest.c_str()}));
    write_file("quest_name.prf", crlf({"", "", "", "", ""}));
    write_file("quest_tip.prf", crlf({"", "", "", "", ""}));
    load();
    EXPECT_EQ(form.cond_form1.item_index(), -1);
    EXPECT_EQ(form.cond_form1.qtext(), "4");
    EXPECT_EQ(form.cond_form2.qtext(), "");
    EXPECT_EQ(form.cond_form3.qtext(), "7");
    EXPECT_EQ(form.action_form1.qtext(), "11");
    EXPECT_EQ(form.action_form2.item_index(), 10) << "the empty entry";
    EXPECT_EQ(form.action_form3.qtext(), "-5");
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // Equal byte for byte, so the kinds shown as numbers went back unchanged, and so did the -1
    // that shows nothing.
    EXPECT_EQ(read_file("quest_attr.prf"), crlf({"1", quest.c_str()}));
    // Choosing an entry replaces the odd kind: the first field goes from 4 to 2, while the fields
    // after it stay as they were.
    user::choose(form.cond_form1, 2);
    user::click(form.button_save);
    EXPECT_TRUE(read_file("quest_attr.prf").starts_with("1\r\n2,1,1,-1,"));
}

TEST_F(QuestWindow, NamesAndHintsOfEveryByteSurviveBrowsing) {
    write_quests(5);
    // Bytes the code page leaves undefined or that are easily mangled:
    // 0x98, a no-break space, a tab, blanks at the ends, quotes and commas.
    const std::string names = crlf({"\x98\xA0\x09 \xAB\xCB\xE8\xF1\xE0\xBB, !", " ", "", "\xFF", "\x01\x7F"});
    const std::string hints = crlf({"  \x98\xA0\x09\xBB  ", "\xA0", "a  b", "", "\xFF\xFF"});
    write_file("quest_name.prf", names);
    write_file("quest_tip.prf", hints);
    load();
    // The Load shows entry 0, so the round begins at 1 and ends at 0. Each selection saves the
    // quest being left, which takes all five names and hints through the boxes once.
    for (int entry : {1, 2, 3, 4, 0}) user::select_entry(form.ListBox1, entry);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(read_file("quest_name.prf"), names);
    EXPECT_EQ(read_file("quest_tip.prf"), hints);
}

TEST_F(QuestWindow, ShowQuestRunsToItsEndWhenTheEntryIsPastTheList) {
    write_quests(12);
    load();
    // Five names and two "!" make seven entries, so quest 7 can be selected. The Load further down
    // cuts the list back to five while current stays 7, which leaves the current quest without an
    // entry.
    user::click(form.Button2);
    user::click(form.Button2);
    user::select_entry(form.ListBox1, 6);  // quest 7
    ASSERT_EQ(messages.take_errors(), "");
    ASSERT_EQ(form.quests.current, 7);
    user::replace_text(form.name_form, QStringLiteral("Седьмой"));
    user::replace_text(form.cond_id_form1, QStringLiteral("55"));
    user::click(form.Button1);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(list_entries(), kNames) << "no entry renamed past the end";
    // Quest 7 has no line in the names file, and the name typed above was not saved before the
    // Load.
    EXPECT_EQ(form.name_form.qtext(), "");
    EXPECT_EQ(form.cond_id_form1.qtext(), "7") << "the fields of quest 7 are shown";
    // So a save stores into quest 7 what the window shows of it.
    user::click(form.button_save);
    EXPECT_EQ(messages.take_errors(), "");
    // Field 2 is the id of the first condition. It holds the file's 7 and not the typed 55, which
    // the Load replaced in the box.
    EXPECT_EQ(form.quests.records.cell(7, 2), 7);
}

TEST_F(QuestWindow, NoQuestBeyondOneHundred) {
    // A name typed before any load makes an entry of its own, so the list
    // runs one ahead of the quests.
    user::type_text(form.name_form, QStringLiteral("1"));
    // A hundred clicks fill the table from 0 to its capacity, and the list goes from 1 entry to
    // 101.
    for (int quest = 1; quest <= 100; ++quest) user::click(form.Button2);
    EXPECT_EQ(messages.take_errors(), "");
    EXPECT_EQ(form.ListBox1.item_count(), 101);
    // The refusal comes before the "!" is added, so both the number of quests and the length of
    // the list stay.
    user::click(form.Button2);
    EXPECT_TRUE(messages.take_errors().contains("100"));
    EXPECT_EQ(form.quests.count(), 100);
    EXPECT_EQ(form.ListBox1.item_count(), 101);

    // Entry 100 counts from 0 and would be quest 101. It is refused ahead of the Save that a
    // selection makes.
    user::select_entry(form.ListBox1, 100);
    const QString refusal = messages.take_errors();
    EXPECT_TRUE(refusal.contains("101") && refusal.contains("100")) << refusal.toStdString();
    EXPECT_EQ(form.quests.current, 1);
    EXPECT_EQ(form.ListBox1.item_index(), 0) << "the selection went back to the quest shown";
    EXPECT_FALSE(exists("quest_attr.prf")) << "nothing was saved";
    EXPECT_EQ(form.name_form.qtext(), "ЫыblbI1");
}

TEST_F(QuestWindow, NonIntegerTextStopsTheSelectionBeforeAnyFileIsTouched) {
    write_quests(3);
    load();
    const std::string attr = read_file("quest_attr.prf");
    user::replace_text(form.name_form, QStringLiteral("Другое"));
    user::replace_text(form.cond_id_form2, QStringLiteral("5"));
    // The blank after the digit is enough to make the text no integer.
    user::replace_text(form.action_var1, QStringLiteral("1 "));
    user::select_entry(form.ListBox1, 2);
    EXPECT_EQ(messages.take_errors(), "'1 ' is not a valid integer value\nПоле «Значение» действия 1: введите целое число.");
    EXPECT_EQ(read_file("quest_attr.prf"), attr);
    EXPECT_EQ(form.quests.current, 1);
    // Fields are stored in the order in which the window binds them. Field 5, the id of the second
    // condition, comes before the value of the first action, which is refused; the name would have
    // followed the fields.
    EXPECT_EQ(form.quests.records.cell(1, 5), 5) << "the fields before it are stored";
    EXPECT_EQ(form.quests.name(1), "\xC2\xEE\xEB\xEA\xE8") << "the name is not";
    EXPECT_EQ(form.name_form.qtext(), "Другое");
    EXPECT_EQ(form.ListBox1.item_index(), 2) << "the selection has moved all the same";
}

TEST_F(QuestWindow, ACharacterOutsideTheCodePageWritesNothing) {
    write_quests(3);
    load();
    const std::string names = read_file("quest_name.prf");
    const std::string hints = read_file("quest_tip.prf");
    // The same character is tried in the name and then in the hint, as both are converted to the
    // code page.
    for (bool in_name : {true, false}) {
        if (in_name) user::type_text(form.name_form, QStringLiteral(" ✓"));
        else user::type_text(form.tip_form, QStringLiteral(" ✓"));
        user::click(form.button_save);
        EXPECT_TRUE(messages.take_errors().contains(QStringLiteral("«✓»")));
        EXPECT_EQ(read_file("quest_name.prf"), names);
        EXPECT_EQ(read_file("quest_tip.prf"), hints);
        // Takes back the blank and the mark, so that in the second round the refusal can only be
        // about the hint.
        if (in_name) user::press_backspace(form.name_form), user::press_backspace(form.name_form);
    }
}

TEST_F(QuestWindow, ALoadThatStopsLeavesTheWindowAsItWasAndNothingToSaveOver) {
    const struct {
        const char* what;
        const char* missing;  // a file of the two quests removed, or none
        const char* records;  // else the quest file written in their place, or none
        const char* message;
        QStringList list;  // afterwards, the list held "ЫыblbIx" before
        int count;         // the quest count afterwards
        int field;         // and field 2 of quest 1
    } cases[] = {
        {"no quest file", "quest_attr.prf", nullptr, "File not found", {"ЫыblbIx"}, 0, 0},
        {"a count that is not an integer", nullptr, "2 \r\n", "'2 ' is not a valid integer value", {"ЫыblbIx"}, 0, 0},
        {"a field that is not an integer", nullptr, "2\r\n1,5,1,\r\n1,x,\r\n", "'x' is not a valid integer value",
         {"ЫыblbIx"}, 2, 5},
        {"no hints file", "quest_tip.prf", nullptr, "File not found", {"ЫыblbIx"}, 2, 1},
        {"no names file", "quest_name.prf", nullptr, "File not found", {}, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a folder and a window that has not loaded anything, because a Load that
        // went through earlier would change what a stopped one leaves behind.
        test_support::WorkingFolder fresh;
        TForm1 window;
        window.show();
        write_quests(2);
        if (c.missing) ::unlink(c.missing);
        if (c.records) write_file("quest_attr.prf", c.records);
        // The typed name puts an entry into the list, which shows afterwards whether the Load got
        // as far as emptying it. Of these cases, only the missing names file is found out after
        // that point.
        user::type_text(window.name_form, QStringLiteral("x"));
        user::click(window.Button1);
        const QString shown = messages.take_errors();
        EXPECT_EQ(user::first_line(shown), c.message);
        if (c.missing) {
            EXPECT_TRUE(shown.contains("\nФайл «" + QString(c.missing) + "» не найден в папке «" + user::folder_path() +
                                       "». Его пишет «Редактор заданий»"))
                << shown.toStdString();
        }
        EXPECT_EQ(user::entries(window.ListBox1), c.list);
        EXPECT_EQ(window.name_form.qtext(), "ЫыblbIx") << "the window is not refreshed";
        EXPECT_EQ(window.tip_form.qtext(), "Memo1");
        EXPECT_EQ(window.cond_id_form1.qtext(), "0");
        // What was read before the stop stays in the table. The x in quest 2 leaves a count of 2
        // and quest 1's id of 5, while a count that is no integer leaves both at 0.
        EXPECT_EQ(window.quests.count(), c.count);
        EXPECT_EQ(window.quests.records.cell(1, 2), c.field);
        // What the window shows cannot be saved over the quests.
        const test_support::FolderContents files = test_support::folder_contents();
        user::click(window.button_save);
        EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено"));
        // The whole folder is compared, so a stray new file would be noticed as well as a changed
        // one.
        EXPECT_EQ(test_support::folder_contents(), files);
    }
}

TEST_F(QuestWindow, SavesBeforeTheFirstLoadNeverReplaceStoredQuests) {
    write_quests(3);
    const std::string attr = read_file("quest_attr.prf");
    user::replace_text(form.name_form, QStringLiteral("Новый"));
    // The typed name made the one entry there is. Selecting it saves first, so it must be refused
    // just as the button is, even though quest 1 is already current.
    user::select_entry(form.ListBox1, 0);
    EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено"));
    user::click(form.button_save);
    EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено"));
    EXPECT_EQ(read_file("quest_attr.prf"), attr);
    // The five bytes are "Волки" in Windows-1251, which takes one byte for each letter.
    EXPECT_EQ(read_file("quest_name.prf").substr(0, 5), "\xC2\xEE\xEB\xEA\xE8");
}

TEST_F(QuestWindow, AQuestFileBeyondOneHundredIsRefusedWhole) {
    write_quests(3);
    load();
    // One more than the table holds. The records are well formed, so the count alone is the reason
    // for the refusal.
    std::string file = "101\r\n";
    for (int q = 0; q < 101; ++q) file += quest_line({2, 2, 2}) + "\r\n";
    write_file("quest_attr.prf", file);
    user::click(form.Button1);
    EXPECT_TRUE(messages.take_errors().contains("101"));
    // The three quests loaded before are still in memory: quest 1 has its condition kind 1, not
    // the 2 of the refused file. A Save now would put three quests in place of 101, so it is
    // stopped.
    EXPECT_EQ(form.quests.count(), 3);
    EXPECT_EQ(form.quests.records.cell(1, 1), 1);
    user::click(form.button_save);
    EXPECT_TRUE(messages.take_errors().startsWith("Сохранение отменено")) << "the file was not loaded";
    EXPECT_EQ(read_file("quest_attr.prf"), file);
}

TEST_F(QuestWindow, FailedWriteLeavesTheOldFilesWhole) {
    write_quests(3);
    load();
    const std::string before[] = {read_file("quest_attr.prf"), read_file("quest_name.prf"),
                                  read_file("quest_tip.prf")};
    // Only the hints file meets the full disk. The other two could be written, so finding them
    // unchanged shows that the three files are replaced together or not at all.
    runtime::set_write_fault_for_tests([](const std::string& name) { return name == "quest_tip.prf" ? ENOSPC : 0; });
    user::replace_text(form.name_form, QStringLiteral("Новое"));
    user::click(form.button_save);
    // An empty function lifts the fault, which would otherwise outlast this test.
    runtime::set_write_fault_for_tests({});
    // ENOSPC reaches the user as error 112, the number that Windows gives to a full disk.
    EXPECT_EQ(messages.take_errors(), "I/O error 112\nФайлы «quest_attr.prf», «quest_name.prf» и «quest_tip.prf» в папке «" +
                                          user::folder_path() +
                                          "» не сохранены: на диске нет места. Ни один файл не изменён.");
    EXPECT_EQ(read_file("quest_attr.prf"), before[0]);
    EXPECT_EQ(read_file("quest_name.prf"), before[1]);
    EXPECT_EQ(read_file("quest_tip.prf"), before[2]);
}

TEST_F(QuestWindow, CreditLabelShowsAMessage) {
    user::click_at(form.Label14.widget(), QPoint(5, 5));
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST(QuestWindowScreenshot, TheSampleQuests) {
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    // The target is a bare file name, so it lands in the current directory; the working folder has
    // to be made before this.
    for (const char* file : {"quest_attr.prf", "quest_name.prf", "quest_tip.prf"})
        std::filesystem::copy_file(std::string(SAMPLE_DIR) + "/" + file, file);
    TForm1 form;
    form.show();
    user::click(form.Button1);
    // The selection saves quest 1 first, which is why the window works on copies and not on the
    // samples themselves.
    user::select_entry(form.ListBox1, 1);
    ASSERT_EQ(messages.take_errors(), "");
    EXPECT_GE(form.tip_form.lines().size(), 2) << "the sample's second hint wraps";
    user::save_screenshot(&form, "quest_editor");
}

// Closing asks only when a Save would change the shown quest as stored: a
// hint typed over with the same text loses nothing; each answer does what
// it says, and a refused save keeps the window open.
TEST(QuestWindowClose, AsksOnlyWhenTypedTextDiffersFromTheQuestAsStored) {
    using ui::CloseAnswer;
    struct Case {
        const char* what;
        std::function<void(TForm1&)> edit;
        CloseAnswer answer;
        // In the cases below the first value tells whether closing asked, and the second whether
        // the window closed.
        user::CloseOutcome outcome;
        const char* first_hint_after;
        bool refused;
    };
    const auto hint = [](const char* text) {
        // Only the pointer is captured. That is enough because the cases pass string literals,
        // which live as long as the program.
        return [text](TForm1& w) { user::replace_text(w.tip_form, QString::fromUtf8(text)); };
    };
    // In the second case the box was changed, so the bytes as read are given up, but the text
    // built from its lines equals the stored "hint 1". In the last case the amount is refused, so
    // the Save fails and the window stays.
    const Case cases[] = {
        {"untouched", [](TForm1&) {}, CloseAnswer::Cancel, {false, true}, "hint 1", false},
        {"hint typed as it was", hint("hint 1"), CloseAnswer::Cancel, {false, true}, "hint 1", false},
        {"hint typed, cancel", hint("a new hint"), CloseAnswer::Cancel, {true, false}, "hint 1", false},
        {"hint typed, don't save", hint("a new hint"), CloseAnswer::DontSave, {true, true}, "hint 1", false},
        {"hint typed, save", hint("a new hint"), CloseAnswer::Save, {true, true}, "a new hint", false},
        {"amount no integer, save", [](TForm1& w) { user::replace_text(w.cond_var1, QStringLiteral("x")); },
         CloseAnswer::Save, {true, false}, "hint 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::WorkingFolder folder;
        write_quests(2);
        user::MessageRecorder messages;
        TForm1 w;
        w.show();
        user::click(w.Button1);
        c.edit(w);
        EXPECT_EQ(user::close_answering(w, c.answer), c.outcome);
        // The second line is checked as well, so an answer that disturbed the hint of the other
        // quest would be noticed.
        EXPECT_TRUE(read_file("quest_tip.prf").starts_with(std::string(c.first_hint_after) + "\r\nhint 2\r\n"));
        EXPECT_EQ(messages.errors().isEmpty(), !c.refused) << messages.errors().join(" | ").toStdString();
    }
}

// Before the first Load the designed texts ("Memo1" and the rest) are no
// edit; a text typed over them is.
TEST(QuestWindowClose, DesignedTextsAreNoEdit) {
    test_support::WorkingFolder folder;
    TForm1 w;
    w.show();
    EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
    // The first closing went through without a question, so the window has to be shown again
    // before it can take typed text.
    w.show();
    user::type_text(w.tip_form, QStringLiteral("!"));
    EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::DontSave), (user::CloseOutcome{true, true}));
}

// A save that fails leaves the three files as they were, so closing asks,
// on whatever road the save went; once a save goes through, nothing is
// left to ask about.
TEST(QuestWindowClose, AsksAfterASaveThatFailed) {
    // Three roads lead to the same Save, and each has to leave the typed hint counted as unsaved
    // when the writing fails.
    const struct {
        const char* road;
        std::function<void(TForm1&)> save;
    } roads[] = {
        {"Сохранить", [](TForm1& w) { user::click(w.button_save); }},
        {"Ctrl+S", [](TForm1& w) { user::press_ctrl_key(w.tip_form.widget(), u'S'); }},
        {"a list selection", [](TForm1& w) { user::select_entry(w.ListBox1, 1); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        test_support::WorkingFolder folder;
        write_quests(3);
        const std::string hints = read_file("quest_tip.prf");
        user::MessageRecorder messages;
        TForm1 w;
        w.show();
        user::click(w.Button1);
        user::replace_text(w.tip_form, QStringLiteral("a new hint"));
        {
            // The fault ends with this block, so the Save further down finds the disk in order.
            runtime::FileFaultScope disk_full({runtime::FileOperation::Write, 1, ENOSPC, true});
            road.save(w);
        }
        EXPECT_EQ(user::first_line(messages.take_errors()), "I/O error 112");
        EXPECT_EQ(read_file("quest_tip.prf"), hints);
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{true, false}));
        // A selection whose Save failed leaves quest 1 current, so on this road too the button
        // stores the typed hint into the quest it belongs to.
        user::click(w.button_save);
        EXPECT_EQ(messages.take_errors(), "");
        // The typed hint is now what the file holds, so a Save would change nothing and closing
        // has no question to put.
        EXPECT_EQ(user::close_answering(w, ui::CloseAnswer::Cancel), (user::CloseOutcome{false, true}));
    }
}

}  // namespace
