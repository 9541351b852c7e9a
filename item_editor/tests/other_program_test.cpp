// The item editor and another program on one folder: the other program
// (a process of its own) saves, then the window saves or follows.

#include "content/item_table.h"
#include "item_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/painting/text.h"
#include "ui/program/save_conflict_answers.h"
#include "ui/testing/other_program.h"
#include "ui/testing/window_test.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

using item_editor::TForm1;
using test_support::crlf;
using test_support::write_file;
namespace user = ui::testing;

namespace {

// Both files are compared together, since one item lives in both: its record in the first, its
// name in the second.
const std::vector<std::string> kItemFiles{"items_file.prf", "items_name_file.prf"};

// One record as the editor writes it, trailing comma included: the last test expects these same
// bytes after many saves.
const char* kSword = "1,11,1,4,2,2,1,1,5,1,2,12,0,0,0,0,0,0,0,0,0,0,0,0,";

// The records file starts with its count and the names file has none. The three records are equal,
// so only the names A, B and C tell the items apart.
void write_three_swords() {
    write_file("items_file.prf", crlf({"3", kSword, kSword, kSword}));
    write_file("items_name_file.prf", crlf({"A", "B", "C"}));
}

// The other process has ended when this returns, so its files can be read at once. A failed ASSERT
// leaves only this function, not the test that called it.
void another_program_adds_an_item(const char* name) {
    const user::OtherProgramRun run = user::run_other_program({"add-item", QString::fromUtf8(name)});
    ASSERT_EQ(run.exit_code, 0) << run.output.toStdString();
}

class ItemsWithAnotherProgram : public testing::Test {
protected:
    ItemsWithAnotherProgram() { form.show(); }

    // The window loads the items, then the user types a name for the
    // item shown, so that the window holds an unsaved edit.
    void load_and_edit() {
        // The order matters: Button1 reads the files just written, and the name is typed after the
        // load, which would otherwise replace it. Writing the files anew lets a loop start each
        // turn from three items.
        write_three_swords();
        user::click(form.Button1);
        user::replace_text(form.name_form, QStringLiteral("Меч"));
    }

    // Members are made in this order and destroyed in reverse, so the folder and the recorder
    // exist before the window and outlast it.
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    TForm1 form{content::Edition::Full};
};

struct SaveRoad {
    const char* name;
    // The window comes as an argument, so an entry captures nothing from the fixture.
    std::function<void(TForm1&)> save;
    // The close question comes first on its road.
    QStringList answers{QStringLiteral("Отмена")};
};

// Every road that saves asks before it replaces what another program
// saved, and "Отмена" on any of them writes nothing and ends it there.
TEST_F(ItemsWithAnotherProgram, EverySaveRoadAsks) {
    // Four roads meet only the conflict question and use the default single answer. Closing first
    // asks whether to save, so it needs two: Save, then "Отмена", after which the window must
    // refuse to close.
    const SaveRoad roads[] = {
        {"«Сохранить»", [](TForm1& window) { user::click(window.button_save); }},
        {"Ctrl+S", [](TForm1& window) { user::press_ctrl_key(window.name_form.widget(), u'S'); }},
        {"a list selection", [](TForm1& window) { user::select_entry(window.ListBox1, 1); }},
        {"«+»", [](TForm1& window) { user::click(window.Button2); }},
        {"the close question", [](TForm1& window) { EXPECT_FALSE(user::close_window(window)); },
         {ui::caption_of(ui::CloseAnswer::Save), QStringLiteral("Отмена")}},
    };
    for (const SaveRoad& road : roads) {
        SCOPED_TRACE(road.name);
        load_and_edit();
        another_program_adds_an_item("Топор");
        // Taken after the other program's save, so the expected bytes hold its four items, not the
        // three written at first.
        const user::FileBytes others = user::bytes_of(kItemFiles);
        {
            user::QuestionAnswers answers(road.answers);
            road.save(form);
            // An equal count shows that the conflict question came, and that no further question
            // followed "Отмена".
            EXPECT_EQ(answers.asked(), road.answers.size());
        }
        EXPECT_EQ(user::bytes_of(kItemFiles), others);
        EXPECT_EQ(messages.take_errors(), "") << "«Отмена» ends the save without a word";
        EXPECT_EQ(form.name_form.qtext(), "Меч") << "the edit stays";
        EXPECT_EQ(form.items.count(), 3) << "«+» added nothing";
        EXPECT_EQ(form.ListBox1.item_count(), 3);
        // The list road asked for entry 1, which is item 2; item 1 still being current shows that
        // the move was given up with the save.
        EXPECT_EQ(form.items.current, 1);
        if (std::string(road.name) == "a list selection") {
            // List positions count from 0 and items from 1, so item 1 is position 0.
            EXPECT_EQ(form.ListBox1.item_index(), 0) << "the list selects the item shown";
        }
        EXPECT_TRUE(form.isVisible());
    }
}

TEST_F(ItemsWithAnotherProgram, TheOtherProgramsBytesStayUntilTheUserAnswersReplace) {
    load_and_edit();
    another_program_adds_an_item("Топор");
    user::expect_cancel_then_replace(kItemFiles, [this] { user::click(form.button_save); });
    // Replacing writes the window's whole table and merges nothing: the typed name, in
    // Windows-1251, stands first, and the fourth name added by the other program is gone.
    EXPECT_EQ(test_support::read_file("items_name_file.prf"), crlf({"\xCC\xE5\xF7", "B", "C"}));
    EXPECT_EQ(messages.take_errors(), "");
}

TEST_F(ItemsWithAnotherProgram, LoadAgainAsksToDropTheEditsThenShowsTheOtherProgramsItems) {
    load_and_edit();
    user::select_entry(form.ListBox1, 1);  // item 2 shown, item 1 saved
    user::replace_text(form.name_form, QStringLiteral("Щит"));
    // This comes after the selection above, whose own save of item 1 must meet no conflict.
    another_program_adds_an_item("Топор");
    const user::FileBytes others = user::bytes_of(kItemFiles);
    {
        user::QuestionAnswers keep({QStringLiteral("Загрузить заново"), QStringLiteral("Отмена")});
        user::click(form.button_save);
        // Fatal on purpose, because the next line reads the second question by its index.
        ASSERT_EQ(keep.asked(), 2);
        EXPECT_EQ(keep.questions()[1].text, ui::drop_edits_question_text());
        EXPECT_EQ(form.name_form.qtext(), "Щит") << "«Отмена» keeps the edits";
        EXPECT_EQ(form.ListBox1.item_count(), 3);
    }
    // The one listed answer has to serve both questions, the conflict and the dropping of the
    // edits.
    user::QuestionAnswers drop({QStringLiteral("Загрузить заново")});
    user::click(form.button_save);
    EXPECT_EQ(drop.asked(), 2);
    // Loading again only reads, so the other program's bytes stay as they were.
    EXPECT_EQ(user::bytes_of(kItemFiles), others);
    EXPECT_EQ(form.items.current, 2) << "the item shown is kept by its number";
    EXPECT_EQ(form.name_form.qtext(), "B");
    EXPECT_EQ(user::entries(form.ListBox1).size(), 4);
    EXPECT_EQ(user::entries(form.ListBox1).back(), "id:4   Топор");
    EXPECT_FALSE(form.has_unsaved_edits());
    EXPECT_EQ(messages.take_errors(), "");
}

TEST_F(ItemsWithAnotherProgram, WithNothingUnsavedTheWindowLoadsWhatTheOtherProgramSaved) {
    write_three_swords();
    user::click(form.Button1);
    // Position 2 is item 3. A load that went back to item 1 would fail the checks below.
    user::select_entry(form.ListBox1, 2);
    another_program_adds_an_item("Топор");
    // Nothing is clicked here: the window has to notice the change by itself while the wait runs
    // its events.
    ASSERT_TRUE(user::wait_until([this] { return form.ListBox1.item_count() == 4; }));
    EXPECT_EQ(form.items.current, 3);
    EXPECT_EQ(form.name_form.qtext(), "C");
    EXPECT_EQ(user::entries(form.ListBox1).back(), "id:4   Топор");
    EXPECT_EQ(messages.take_errors(), "");
}

TEST_F(ItemsWithAnotherProgram, WithAnUnsavedEditTheWindowWaitsForTheSave) {
    load_and_edit();
    another_program_adds_an_item("Топор");
    // The test passes when this wait runs out; a fourth entry would mean a load over the unsaved
    // name.
    EXPECT_FALSE(user::wait_until([this] { return form.ListBox1.item_count() == 4; }, 600));
    EXPECT_EQ(form.name_form.qtext(), "Меч");
}

// The window renames item 1 while the other program renames item 2,
// again and again; a save asked about the other program's change loads
// again and tries once more. Each checks at every turn that its own last
// name is still there: no save ever replaced it unasked.
// SAVE_RACE_SECONDS sets how long (3 by default).
TEST_F(ItemsWithAnotherProgram, SavingInALoopNeitherLosesNorMixesASave) {
    write_three_swords();
    user::click(form.Button1);
    QProcess other;
    // Started directly and not through the helper, because both programs must save at the same
    // time.
    other.start(user::other_program(), {QStringLiteral("loop-rename"), QString::number(user::race_seconds(3)),
                                        QStringLiteral("2"), QStringLiteral("B")});
    ASSERT_TRUE(other.waitForStarted());
    int saved = 0, asked = 0;
    QString last_saved = QStringLiteral("A");
    user::QuestionAnswers load_again({QStringLiteral("Загрузить заново")});
    while (other.state() != QProcess::NotRunning) {
        ASSERT_EQ(form.items.current, 1);
        // This holds after a reload too, so it also shows that the other program's save kept the
        // window's name.
        ASSERT_EQ(ui::to_qstring(form.items.item_names().name(1)), last_saved) << "the window's save was lost";
        // The number grows only with a save that went through: with 4 saved, "A 5" is tried, and
        // tried again if the question came.
        const QString name = QStringLiteral("A %1").arg(saved + 1);
        const int asked_before = load_again.asked();
        user::replace_text(form.name_form, name);
        user::click(form.button_save);
        // No new question means the name was written; otherwise the files were loaded again and
        // the typed name dropped.
        if (load_again.asked() == asked_before) {
            ++saved;
            last_saved = name;
        } else {
            ++asked;
        }
        ASSERT_EQ(messages.take_errors(), "");
        // The condition is never true, so the wait runs its full length. The process state read by
        // the loop also changes through these events.
        user::wait_until([] { return false; }, 2);  // the window's events, the watch's among them
    }
    // The output is read here only if the check fails, so the next line still finds all of it.
    ASSERT_EQ(other.exitCode(), 0) << other.readAll().toStdString();
    const QStringList heard = QString::fromUtf8(other.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(heard.isEmpty());
    for (const QString& line : heard) ASSERT_TRUE(line.startsWith("saved ")) << line.toStdString();

    // A fresh table reads the files themselves, so the checks below don't rest on what the window
    // holds in memory.
    content::TItemTable items;
    items.load_items();
    EXPECT_EQ(items.count(), 3);
    EXPECT_EQ(ui::to_qstring(items.item_names().name(1)), last_saved);
    // The last line the other program printed names its last save, which must be what item 2 holds
    // on disk.
    EXPECT_EQ(QStringLiteral("saved ") + ui::to_qstring(items.item_names().name(2)), heard.back());
    EXPECT_EQ(test_support::read_file("items_file.prf"), crlf({"3", kSword, kSword, kSword}));
    std::cout << "[ figures  ] the window saved " << saved << " times and was asked " << asked
              << " times; the other program saved " << heard.size() << " times\n";
}

}  // namespace
