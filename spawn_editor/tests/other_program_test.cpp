// The spawn editor and other programs on one folder: another spawn editor
// saves spawns, the decoration editor saves the ground.

#include "spawn_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/cursor.h"
#include "ui/testing/other_program.h"
#include "ui/testing/window_test.h"

#include <gtest/gtest.h>

using spawn_editor::TForm1;
namespace user = ui::testing;

namespace {

class SpawnsWithAnotherProgram : public testing::Test {
protected:
    SpawnsWithAnotherProgram() {
        user::copy_sample();
        form = std::make_unique<TForm1>();
        form->show();
        user::click(form->Button1);
    }
    ~SpawnsWithAnotherProgram() override { ui::set_cursor_source_for_tests({}); }

    // A spawn placed on empty ground, with the cursor where it clicks.
    void place_a_spawn() {
        const QPoint offset(440, 440);
        const QPoint on_screen = form->client_origin() + offset;
        ui::set_cursor_source_for_tests([on_screen] { return on_screen; });
        const int before = form->spawns.count();
        user::click_at(form->PaintBox1.widget(), offset);
        ASSERT_EQ(form->spawns.count(), before + 1);
    }

    void another_program(const QStringList& arguments) {
        const user::OtherProgramRun run = user::run_other_program(arguments);
        ASSERT_EQ(run.exit_code, 0) << run.output.toStdString();
    }

    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    std::unique_ptr<TForm1> form;
};

TEST_F(SpawnsWithAnotherProgram, ASaveAsksAndTheOtherProgramsBytesStayUntilReplace) {
    place_a_spawn();
    another_program({"add-spawn", "1", "20", "20"});
    user::expect_cancel_then_replace({"mobs_map_file01.prf"}, [this] { user::click(form->Button3); });
    EXPECT_EQ(messages.take_errors(), "");
}

TEST_F(SpawnsWithAnotherProgram, WithNothingUnsavedTheSpawnsAreLoadedAgain) {
    const int spawns = form->spawns.count();
    another_program({"add-spawn", "1", "20", "20"});
    ASSERT_TRUE(user::wait_until([&] { return form->spawns.count() == spawns + 1; }));
    EXPECT_EQ(messages.take_errors(), "");
}

// The ground follows the decoration editor's saves, the spawns placed and
// not saved staying as they are.
TEST_F(SpawnsWithAnotherProgram, TheGroundFollowsItsFile) {
    place_a_spawn();
    const int spawns = form->spawns.count();
    ASSERT_NE(form->ground.at(1, 1), 9);
    another_program({"paint", "1", "ground", "9"});
    ASSERT_TRUE(user::wait_until([this] { return form->ground.at(1, 1) == 9; }));
    EXPECT_EQ(form->spawns.count(), spawns);
    EXPECT_TRUE(form->has_unsaved_edits());
    EXPECT_EQ(messages.take_errors(), "");
}

}  // namespace
