// The monster editor and another program on one folder.

#include "monster_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/other_program.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

using monster_editor::TForm1;
namespace user = ui::testing;

namespace {

// The folder is declared before the form, so it exists when the window is built and outlasts it.
// The constructor body runs after all members are made, and loads the copied sample.
class MonstersWithAnotherProgram : public testing::Test {
protected:
    MonstersWithAnotherProgram() {
        user::copy_sample();
        form.show();
        user::click(form.Button1);
    }

    void another_program_adds_a_dragon() {
        const user::OtherProgramRun run = user::run_other_program({"add-monster", QStringLiteral("Дракон")});
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_EQ(run.exit_code, 0) << run.output.toStdString();
    }

    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    TForm1 form;
};

TEST_F(MonstersWithAnotherProgram, ASaveAsksAndTheOtherProgramsBytesStayUntilReplace) {
    // The edit comes before the other program writes, so the window holds something unsaved and
    // the Save has a reason to ask.
    user::replace_text(form.lvl_form, QStringLiteral("7"));
    another_program_adds_a_dragon();
    user::expect_cancel_then_replace({"mobs_file.prf", "mobs_name_file.prf"}, [this] { user::click(form.button_save); });
    EXPECT_EQ(messages.take_errors(), "");
}

// The monster list follows the file while nothing is unsaved.
TEST_F(MonstersWithAnotherProgram, AMonsterAnotherProgramAddedAppearsInTheList) {
    const int monsters = form.ListBox1.item_count();
    user::select_entry(form.ListBox1, 2);
    another_program_adds_a_dragon();
    ASSERT_TRUE(user::wait_until([&] { return form.ListBox1.item_count() == monsters + 1; }));
    EXPECT_EQ(user::entries(form.ListBox1).back(), "Дракон");
    // Entry 2 counts from 0 and current from 1, so the selected monster is still number 3.
    EXPECT_EQ(form.monsters.current, 3);
    EXPECT_EQ(form.name_form.qtext(), user::entries(form.ListBox1)[2]);
    EXPECT_EQ(messages.take_errors(), "");
}

}  // namespace
