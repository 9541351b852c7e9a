// Where windows open on a screen that cannot hold them where designed: this
// test runs at twice the scale (QT_SCALE_FACTOR=2), where the window tests'
// 1280 x 1024 screen offers 640 x 512.

#include "ui/form.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using ui::BorderStyle;
using ui::Placement;

// Opens one form per row of the table and compares its corner with the expected one. The axes move
// separately: 500 + 300 passes 640, so left becomes 640 - 300 = 340, and 400 + 200 passes 512, so
// top becomes 312.
TEST(Placement, AWindowStaysWhereDesignedWhereItFitsAndMovesJustEnoughWhereNot) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The expected corners are worked out for this area, so on another screen the test stops
    // before it opens a window.
    ASSERT_EQ(area, QRect(0, 0, 640, 512)) << "the test's screen at twice the scale";
    const struct {
        const char* what;
        int left, top, width, height;
        BorderStyle border;
        Placement placement;
        // In the AsDesigned rows width and height count the frame too: 100 + 427 is 15 past 512,
        // so top goes from 100 to 85. A window wider than the screen starts at 0.
        QPoint expected;  // of the window with its frame
    } cases[] = {
        {"fits", 279, 109, 300, 200, BorderStyle::None, Placement::AsDesigned, {279, 109}},
        {"fits with its frame", 100, 100, 540, 412, BorderStyle::Sizeable, Placement::AsDesigned, {100, 100}},
        {"out to the right and below", 500, 400, 300, 200, BorderStyle::None, Placement::AsDesigned, {340, 312}},
        {"its frame out below", 10, 100, 300, 427, BorderStyle::Sizeable, Placement::AsDesigned, {10, 85}},
        {"above and left of the screen", -50, -20, 300, 200, BorderStyle::None, Placement::AsDesigned, {0, 0}},
        {"the decoration editor's, wider than the screen", 279, 109, 688, 486, BorderStyle::None,
         Placement::AsDesigned, {0, 26}},
        {"the item editor's, centred", 335, 162, 688, 392, BorderStyle::Sizeable, Placement::ScreenCentre, {0, 73}},
    };
    for (const auto& c : cases) {
        ui::FormLook look;
        look.caption = QString::fromLatin1(c.what);
        look.left = c.left;
        look.top = c.top;
        look.width = c.width;
        look.height = c.height;
        look.border = c.border;
        look.placement = c.placement;
        ui::TForm window(look);
        window.show();
        EXPECT_EQ(window.pos(), c.expected) << c.what;
    }
}

}  // namespace
