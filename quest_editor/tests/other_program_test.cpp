// The quest editor and another program on one folder.

#include "quest_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/other_program.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

using quest_editor::TForm1;
namespace user = ui::testing;

namespace {

// The constructor copies the sample, shows the form and then clicks Button1, so each test starts
// with that click already handled.
class QuestsWithAnotherProgram : public testing::Test {
protected:
    QuestsWithAnotherProgram() {
        user::copy_sample();
        form.show();
        user::click(form.Button1);
    }

    void another_program_renames_quest_2() {
        const user::OtherProgramRun run = user::run_other_program({"rename-quest", "2", QStringLiteral("Засада")});
        ASSERT_EQ(run.exit_code, 0) << run.output.toStdString();
    }

    // Members are built in this order and destroyed in reverse, so the folder and the recorder
    // outlive the form.
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    TForm1 form;
};

TEST_F(QuestsWithAnotherProgram, ASaveAsksAndTheOtherProgramsBytesStayUntilReplace) {
    // This edit is still unsaved when the other program renames a quest; the next test makes no
    // edit.
    user::replace_text(form.name_form, QStringLiteral("Начало"));
    another_program_renames_quest_2();
    user::expect_cancel_then_replace({"quest_attr.prf", "quest_name.prf", "quest_tip.prf"},
                                     [this] { user::click(form.button_save); });
    EXPECT_EQ(messages.take_errors(), "");
}

TEST_F(QuestsWithAnotherProgram, WithNothingUnsavedTheListShowsTheOtherProgramsNames) {
    user::select_entry(form.ListBox1, 2);
    another_program_renames_quest_2();
    // Quest numbers start at 1 and rows at 0: quest 2 is item(1), and row 2 selected above is
    // quest 3.
    ASSERT_TRUE(user::wait_until([this] { return form.ListBox1.item(1) == "Засада"; }));
    EXPECT_EQ(form.quests.current, 3);
    EXPECT_EQ(messages.take_errors(), "");
}

}  // namespace
