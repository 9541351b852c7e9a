// The content checker's map-png paints a map as this window shows it: the
// grab of the map view and the picture the command writes are the same
// pixels.

#include "decor_editor/main_form.h"
#include "test_support/working_folder.h"
#include "ui/testing/window_test.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

TEST(MapPng, EqualsTheDecorationEditorsGrabOfTheMap) {
    test_support::WorkingFolder folder;
    std::filesystem::copy(SAMPLE_DIR, ".", std::filesystem::copy_options::recursive);
    decor_editor::TForm1 form;
    form.show();
    ui::testing::replace_text(form.Edit3, QStringLiteral("1"));
    ui::testing::click(form.Button1);
    QSignalSpy redraw(form.Timer2.timer(), &QTimer::timeout);
    ASSERT_TRUE(redraw.wait(2000));
    const QImage window = ui::testing::grab(form.PaintBox1.widget()).convertToFormat(QImage::Format_RGB32);

    ASSERT_EQ(std::system((std::string(CONTENT_CHECK_PROGRAM) + " map-png 1 map.png 2>/dev/null").c_str()), 0);
    EXPECT_EQ(QImage("map.png").convertToFormat(QImage::Format_RGB32), window);
}

}  // namespace
