// The decoration editor and another program on one folder.

#include "decor_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/cursor.h"
#include "ui/testing/other_program.h"
#include "ui/testing/window_test.h"

#include <QImage>

#include <filesystem>

#include <gtest/gtest.h>

using decor_editor::TForm1;
namespace user = ui::testing;

namespace {

// Runs the editor's form over a scratch copy of the sample files while the map or the tile sheet
// changes on disk, and checks what the form then holds. The fixture clicks Button1 before each
// test body, and tests that need unsaved edits call paint_a_cell first. The other program's
// decoration shows at cell (1, 1) and the painted one at (5, 5), so the two can be told apart.
const std::vector<std::string> kMapFiles{"dec_map01.prf", "map01.prf"};

class DecorWithAnotherProgram : public testing::Test {
protected:
    DecorWithAnotherProgram() {
        user::copy_sample();
        form = std::make_unique<TForm1>();
        form->show();
        user::click(form->Button1);
    }
    ~DecorWithAnotherProgram() override { ui::set_cursor_source_for_tests({}); }

    // Decoration 3 painted into a cell, with the cursor where it clicks.
    void paint_a_cell() {
        user::select_entry(form->ListBox1, 3);
        // Cells are 15 pixels wide and count from 1: 15 * 4 + 7 = 67 falls in the middle of the
        // fifth, hence at(5, 5) in the tests.
        const QPoint offset(15 * 4 + 7, 15 * 4 + 7);
        const QPoint on_screen = form->client_origin() + offset;
        ui::set_cursor_source_for_tests([on_screen] { return on_screen; });
        user::click_at(form->PaintBox1.widget(), offset);
        ASSERT_TRUE(form->has_unsaved_edits());
    }

    void another_program_paints(const char* layer, int code) {
        const user::OtherProgramRun run = user::run_other_program({"paint", "1", layer, QString::number(code)});
        ASSERT_EQ(run.exit_code, 0) << run.output.toStdString();
    }

    // Declared before the form, so the folder exists when the constructor copies the sample and
    // outlives the form on teardown.
    test_support::WorkingFolder folder;
    user::MessageRecorder messages;
    std::unique_ptr<TForm1> form;
};

TEST_F(DecorWithAnotherProgram, ASaveAsksAndTheOtherProgramsBytesStayUntilReplace) {
    paint_a_cell();
    another_program_paints("decor", 7);
    user::expect_cancel_then_replace(kMapFiles, [this] { user::click(form->Button3); });
    EXPECT_EQ(messages.take_errors(), "");
}

TEST_F(DecorWithAnotherProgram, WithNothingUnsavedTheMapLoadedIsLoadedAgain) {
    user::replace_text(form->Edit3, QStringLiteral("2"));  // typed, not loaded
    another_program_paints("decor", 7);
    // The reload must go by the map already loaded, not by the 2 now in Edit3.
    ASSERT_TRUE(user::wait_until([this] { return form->decorations.at(1, 1) == 7; }));
    EXPECT_EQ(form->Edit3.qtext(), "2");
    EXPECT_EQ(messages.take_errors(), "");
}

TEST_F(DecorWithAnotherProgram, WithPaintedCellsTheMapWaitsForTheSave) {
    paint_a_cell();
    another_program_paints("decor", 7);
    // Expects the wait to run out, so this test always spends the full 600 when it passes.
    EXPECT_FALSE(user::wait_until([this] { return form->decorations.at(1, 1) == 7; }, 600));
    EXPECT_EQ(form->decorations.at(5, 5), 3);
}

TEST_F(DecorWithAnotherProgram, TheTileSheetFollowsItsFile) {
    paint_a_cell();
    const int tiles_before = form->tile_sheet.width() / 15;
    QImage wider(15 * (tiles_before + 2), 15, QImage::Format_RGB32);
    wider.fill(Qt::white);
    // Saved under another name and renamed, so the editor cannot read a half-written sheet; the
    // format is given because the .new suffix names none.
    ASSERT_TRUE(wider.save(QStringLiteral("decor_block.bmp.new"), "BMP"));
    std::filesystem::rename("decor_block.bmp.new", "decor_block.bmp");
    ASSERT_TRUE(user::wait_until([&] { return form->tile_sheet.width() == 15 * (tiles_before + 2); }));
    EXPECT_EQ(form->decorations.at(5, 5), 3) << "the painted cell stays";
    EXPECT_EQ(messages.take_errors(), "");
}

}  // namespace
