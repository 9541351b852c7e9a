/*
 * Checks, pixel by pixel, what drawing leaves in pictures and on widgets. The canvas tests paint
 * into in-memory images filled with one grey, so a touched pixel can be told from an untouched
 * one, and read the result back through the canvas or the image. The tests built on the Window
 * fixture create real controls in a small window, show it, and compare grabbed pictures, counted
 * paint events or recorded messages. Boxes are given as left, top, right and bottom with the last
 * two exclusive, while a QRect made from two points includes both.
 */
#include "runtime/exceptions.h"
#include "test_support/working_folder.h"
#include "ui/painting/bitmap.h"
#include "ui/button.h"
#include "ui/painting/canvas.h"
#include "ui/painting/changed_parts.h"
#include "ui/form_canvas.h"
#include "ui/paint_box.h"
#include "ui/radio_button.h"
#include "ui/testing/window_test.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ui;
using ui::testing::MessageRecorder;

const QColor kGrey(100, 100, 100);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// A new QImage holds uninitialised pixels, so the fill has to come before any comparison. RGB32 is
// opaque, which lets pixelColor compare equal to the opaque colour constants above.
QImage grey_picture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kGrey);
    return picture;
}

// The smallest box holding every pixel that is not grey.
QRect painted_box(const QImage& picture) {
    // Uniting a null rectangle with another gives the other, so the box grows from the first
    // differing pixel. A picture that is grey throughout gives back the null rectangle, for which
    // isEmpty() is true.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != kGrey) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(Canvas, RectangleCoversItsCornersLessOneWithABlackOutline) {
    QImage picture = grey_picture(20, 20);
    TCanvas canvas(picture);
    // Right and bottom are exclusive: columns 2 to 6 and rows 3 to 8 are painted, so the outline's
    // last corner is (6, 8) and not (7, 9).
    canvas.rectangle(2, 3, 7, 9);
    EXPECT_EQ(painted_box(picture), QRect(QPoint(2, 3), QPoint(6, 8)));
    EXPECT_EQ(canvas.pixel(2, 5), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(6, 8), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(3, 4), QColor(Qt::white)) << "the brush is white at first";

    // The box spans columns -2 to 2 and rows 15 to 24, of which 0 to 2 and 15 to 19 are visible.
    // United with the first rectangle this gives columns 0 to 6 and rows 3 to 19.
    canvas.rectangle(-2, 15, 3, 25);  // the left edge and the bottom edge lie off the picture
    EXPECT_EQ(painted_box(picture), QRect(QPoint(0, 3), QPoint(6, 19)));
    // Clipping must not draw a new outline along the picture's edge: (0, 17) and (1, 19) lie on
    // that edge but inside the box, so they keep the brush colour. The outline shows only at the
    // box's own right column 2 and top row 15.
    EXPECT_EQ(canvas.pixel(0, 17), QColor(Qt::white));
    EXPECT_EQ(canvas.pixel(2, 17), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(0, 15), QColor(Qt::black));
    EXPECT_EQ(canvas.pixel(1, 19), QColor(Qt::white));
}

TEST(Canvas, BrushColourCarriesOverToLaterOperations) {
    QImage picture = grey_picture(40, 40);
    TCanvas canvas(picture);
    // Set once and never again, so the second rectangle and the ellipse show whether an operation
    // resets the brush.
    canvas.set_brush_colour(kRed);
    canvas.rectangle(0, 0, 10, 10);
    canvas.rectangle(10, 0, 20, 10);
    canvas.ellipse(20, 20, 40, 40);
    EXPECT_EQ(canvas.pixel(15, 5), kRed);
    EXPECT_EQ(canvas.pixel(30, 30), kRed);
}

TEST(Canvas, EllipseStaysInsideItsBox) {
    QImage picture = grey_picture(40, 40);
    TCanvas canvas(picture);
    canvas.ellipse(10, 12, 22, 24);
    EXPECT_EQ(painted_box(picture), QRect(QPoint(10, 12), QPoint(21, 23)));
    EXPECT_EQ(canvas.pixel(16, 18), QColor(Qt::white));
    // Row 18 is the seventh of the ellipse's twelve rows, where the outline reaches the box's left
    // column.
    EXPECT_EQ(canvas.pixel(10, 18), QColor(Qt::black));
}

// The picture as rows of characters: "." for grey, "#" for the black pen,
// "o" for any other colour.
std::vector<std::string> pixel_rows(const QImage& picture, QRect area) {
    // The area should lie inside the picture: outside it pixelColor gives an invalid colour, which
    // would be written as "o". QRect's bottom() and right() are the last row and column inside it,
    // hence the <= in both loops.
    std::vector<std::string> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::string row;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            row += colour == kGrey ? '.' : colour == QColor(Qt::black) ? '#' : 'o';
        }
        rows.push_back(row);
    }
    return rows;
}

// The map views' circles are 12 and 20 pixels across: one black outline
// pixel thick, symmetric, touching every side of the box.
TEST(Canvas, EllipsePixelsOfTheMapCircles) {
    // The ends of a row that stay grey matter as much as the painted pixels: the first row has
    // four outline pixels between two runs of four grey ones.
    const std::vector<std::string> twelve{
        "....####....", "..##oooo##..", ".#oooooooo#.", ".#oooooooo#.", "#oooooooooo#", "#oooooooooo#",
        "#oooooooooo#", "#oooooooooo#", ".#oooooooo#.", ".#oooooooo#.", "..##oooo##..", "....####....",
    };
    QImage picture = grey_picture(40, 40);
    TCanvas canvas(picture);
    canvas.set_brush_colour(kRed);
    canvas.ellipse(5, 6, 17, 18);
    EXPECT_EQ(pixel_rows(picture, QRect(5, 6, 12, 12)), twelve);
    // pixel_rows looks only inside the 12 by 12 area; this search of the whole picture would find
    // a stray pixel outside it.
    EXPECT_EQ(painted_box(picture), QRect(5, 6, 12, 12));
    EXPECT_EQ(canvas.pixel(10, 11), kRed);

    QImage ring = grey_picture(20, 20);
    TCanvas ring_canvas(ring);
    ring_canvas.ellipse(0, 0, 20, 20);
    const auto rows = pixel_rows(ring, ring.rect());
    EXPECT_EQ(rows.front(), ".......######.......");
    EXPECT_EQ(rows[1], ".....##oooooo##.....");
    EXPECT_EQ(rows[9], "#oooooooooooooooooo#");
    // Only three rows are spelled out above. Comparing row y with row 19 - y and column x with
    // column 19 - x requires the same symmetry of the rows not spelled out.
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(rows[static_cast<std::size_t>(y)], rows[static_cast<std::size_t>(19 - y)]) << y;
        for (int x = 0; x < 20; ++x) EXPECT_EQ(ring.pixel(x, y), ring.pixel(19 - x, y)) << x << ", " << y;
    }
}

// Parts beyond the picture are left out, however far away the box lies; an
// empty or reversed box paints nothing.
TEST(Canvas, EllipseClipsAtThePictureAndLeavesOutEmptyBoxes) {
    QImage picture = grey_picture(10, 10);
    TCanvas canvas(picture);
    // The box covers -6 to 5 both ways, so picture pixel (0, 0) is pixel (6, 6) of the circle. The
    // rows expected below are the right halves of the last six rows of the twelve-pixel circle in
    // the test above.
    canvas.ellipse(-6, -6, 6, 6);  // the lower right quarter of a 12-pixel circle
    EXPECT_EQ(pixel_rows(picture, QRect(0, 0, 6, 6)),
              (std::vector<std::string>{"ooooo#", "ooooo#", "oooo#.", "oooo#.", "oo##..", "##...."}));
    EXPECT_EQ(painted_box(picture), QRect(0, 0, 6, 6));

    QImage untouched = grey_picture(10, 10);
    TCanvas far(untouched);
    far.ellipse(2147483600, 2, 2147483647, 8);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // The height, 8 + 2147483648, does not fit an int either, so a size computed in int would
    // overflow.
    far.ellipse(-2147483647 - 1, -2147483647 - 1, -2147483600, 8);
    // Zero width, though the height is 4; the next box has both pairs of edges reversed.
    far.ellipse(5, 5, 5, 9);
    far.ellipse(8, 8, 2, 2);
    EXPECT_TRUE(painted_box(untouched).isEmpty());

    QImage wide = grey_picture(10, 10);
    TCanvas huge(wide);
    // The width is 2^32 - 1, again more than an int holds. The picture lies near the middle, where
    // the ellipse's top and bottom rows run right across it, so rows 2 to 7 are painted in all ten
    // columns.
    huge.ellipse(-2147483647 - 1, 2, 2147483647, 8);
    EXPECT_EQ(painted_box(wide), QRect(0, 2, 10, 6)) << "the middle of an ellipse 2^32 pixels wide";
}

TEST(Canvas, DrawLeavesOutTheTransparentColourOnlyOfATransparentBitmap) {
    QImage stripes(4, 2, QImage::Format_RGB32);
    stripes.fill(kBlue);
    stripes.setPixelColor(1, 0, kRed);
    stripes.setPixelColor(2, 1, kRed);
    TBitmap bitmap(stripes);
    bitmap.set_transparent_colour(kRed);
    // The transparent colour is set in both rounds; only the flag differs, so the colour alone
    // must leave nothing out.
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent);
        bitmap.set_transparent(transparent);
        QImage picture = grey_picture(6, 3);
        TCanvas canvas(picture);
        canvas.draw(-1, 1, bitmap);  // the left column and the bottom row fall off the canvas
        // Bitmap pixel (x, y) lands on (x - 1, y + 1): the red one at (1, 0) goes to (0, 1) and
        // the one at (2, 1) to (1, 2). Column 3 is the first beyond the bitmap's right edge.
        EXPECT_EQ(canvas.pixel(0, 1), transparent ? kGrey : kRed);
        EXPECT_EQ(canvas.pixel(1, 1), kBlue);
        EXPECT_EQ(canvas.pixel(1, 2), transparent ? kGrey : kRed);
        EXPECT_EQ(canvas.pixel(3, 1), kGrey);
        EXPECT_EQ(canvas.pixel(0, 0), kGrey);
    }
}

TEST(Bitmap, LoadFailuresKeepTheEarlierPicture) {
    // Made before any file: the files are saved and loaded by bare name, and the expected messages
    // contain this folder's path.
    test_support::WorkingFolder folder;
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(kBlue);
    picture.setPixelColor(2, 1, kRed);
    ASSERT_TRUE(picture.save("tiles.bmp", "BMP"));
    test_support::write_file("text.bmp", "not a bitmap");
    ASSERT_TRUE(picture.save("tiles.png", "PNG"));

    TBitmap bitmap;
    bitmap.load_from_file("tiles.bmp");
    EXPECT_EQ(bitmap.width(), 3);
    EXPECT_EQ(bitmap.pixel(2, 1), kRed);
    // Column 3 is one past the last of a picture three pixels wide; the answer is an invalid
    // colour and not an exception.
    EXPECT_FALSE(bitmap.pixel(3, 0).isValid());
    // The missing file is named when its message is shown (file_messages.h).
    const auto not_a_bitmap = [&](const std::string& name) {
        return "Bitmap image is not valid\nФайл «" + name + "» в папке «" + folder.path() + "» — не рисунок BMP.";
    };
    struct Case { const char* file; std::string message; };
    for (const Case& c : {Case{"missing.bmp", "File not found"}, Case{"text.bmp", not_a_bitmap("text.bmp")},
                          Case{"tiles.png", not_a_bitmap("tiles.png")}}) {
        try {
            bitmap.load_from_file(c.file);
            // Reached only when the load returns without raising; the catch below checks the
            // message otherwise. The PNG is a readable picture, so this also shows that being
            // readable is not enough.
            ADD_FAILURE() << c.file;
        } catch (const runtime::Exception& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // The red corner comes from the first, successful load, so it is checked after each
        // failure in turn.
        EXPECT_EQ(bitmap.pixel(2, 1), kRed);
    }
}

// What a redraw changed is shown again in whole, two places far apart as
// two, a row of neighbouring cells as one, and very many places in a few
// rectangles.
TEST(ChangedParts, CoverEveryChangeAndLittleBeside) {
    struct Case { const char* what; std::vector<QRect> parts; int most_rectangles; };
    std::vector<QRect> row, scattered;
    // Thirty cells, each starting where the one before ends (0 to 14, 15 to 29 and so on), so a
    // single rectangle can cover them exactly.
    for (int x = 0; x < 450; x += 15) row.emplace_back(x, 30, 15, 15);
    // The remainders scatter the places in a fixed, repeatable way: number 11 lies at (7, 183).
    for (int i = 0; i < 40; ++i) scattered.emplace_back(i * 37 % 400, i * 53 % 400, 4, 4);
    const Case cases[] = {
        {"two places far apart", {QRect(0, 0, 12, 12), QRect(300, 200, 12, 12)}, 2},
        {"a row of cells", row, 1},
        {"one inside another", {QRect(0, 0, 50, 50), QRect(10, 10, 5, 5)}, 1},
        {"very many places", scattered, 16},
    };
    ChangedParts apart;
    apart.add(QRect(0, 0, 12, 12));
    apart.add(QRect(300, 200, 12, 12));
    // A limit on the number of rectangles cannot show this, since one box around both places would
    // satisfy it too. That box would contain (150, 100).
    EXPECT_FALSE(apart.region().contains(QPoint(150, 100))) << "nothing between two places far apart";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChangedParts changed;
        for (const QRect& part : c.parts) changed.add(part);
        const QRegion shown = changed.region();
        for (const QRect& part : c.parts) EXPECT_TRUE(shown.contains(part)) << part.x() << ", " << part.y();
        // An upper limit and not an exact count, so that parts may be merged further without
        // failing the test.
        EXPECT_LE(shown.rectCount(), c.most_rectangles);
    }
}

// A window whose test makes its controls, then shows it.
class Window : public ::testing::Test {
protected:
    // Controls are locals of the test body and are destroyed before the fixture, so the window
    // outlives them.
    Window() { window.resize(120, 80); }
    QWidget window;
    MessageRecorder messages;
};

TEST_F(Window, PaintBoxShowsItsPictureAndReportsClicksThroughTheGuard) {
    TPaintBox box(&window, {10, 10, 40, 30});
    window.show();
    // Canvas coordinates start at the paint box's own corner, not the window's, so this rectangle
    // fills the whole box.
    box.canvas().set_brush_colour(kRed);
    box.canvas().rectangle(0, 0, 40, 30);
    EXPECT_EQ(ui::testing::grab(box.widget()).pixelColor(20, 15), kRed);
    int clicks = 0;
    box.OnClick = [&] {
        ++clicks;
        // The exception must not come out of click_at into the test; its text is expected in the
        // recorder instead. The count is raised first, so it shows that the handler ran.
        throw runtime::ERefused("refused");
    };
    ui::testing::click_at(box.widget(), QPoint(3, 3));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(messages.errors(), QStringList{"refused"});
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the widget still paints as it would without the counter.
        return false;
    }
};

// A redraw that changes the picture is shown once, when it is over; one
// that repeats the redraw before it is not shown at all. What the window
// shows is the picture that every redraw painted in full would give.
TEST_F(Window, PaintBoxShowsEachRedrawThatChangesItsPictureOnce) {
    TPaintBox box(&window, {10, 10, 40, 30});
    window.show();
    // The window's first paints must be over before the counter is made below, or they would be
    // counted as a redraw's.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QImage expected(40, 30, QImage::Format_RGB32);
    // A paint box's picture starts in the window's background colour, so the reference picture has
    // to start there too.
    expected.fill(window.palette().color(QPalette::Window));
    TCanvas in_full(expected);
    ASSERT_EQ(ui::testing::shown(box.widget()), expected);
    PaintCounter counter(box.widget());
    auto redraw = [](TCanvas& canvas, const QColor& colour, int rectangles) {
        canvas.set_brush_colour(colour);
        // The top left corner wanders while the bottom right stays: i = 41 starts at (1, 6). Later
        // rectangles cover much of the earlier ones, and 20 of them leave a different picture from
        // 50.
        for (int i = 0; i < rectangles; ++i) canvas.rectangle(i % 40, i % 7, 40, 30);
    };
    struct Step { const char* what; QColor colour; int rectangles; int paints; };
    const Step steps[] = {
        {"first", kRed, 50, 1},  {"again", kRed, 50, 0}, {"again", kRed, 50, 0},     {"other colour", kBlue, 50, 1},
        {"again", kBlue, 50, 0}, {"fewer", kBlue, 20, 1}, {"more", kBlue, 50, 1},   {"again", kBlue, 50, 0},
    };
    int paints = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        redraw(box.canvas(), step.colour, step.rectangles);
        redraw(in_full, step.colour, step.rectangles);
        EXPECT_EQ(ui::testing::shown(box.widget()), expected);
        // The counter is not reset between steps, so the expected number is a running total; a
        // paint that came late would show in the next step.
        paints += step.paints;
        EXPECT_EQ(counter.paints, paints);
    }
}

TEST_F(Window, RadioButtonsOfAWindowAreOneSetAndReportOnlyBecomingChecked) {
    TRadioButton first(&window, {0, 0, 60, 17}, QStringLiteral("first"), true);
    TRadioButton second(&window, {0, 20, 60, 17}, QStringLiteral("second"));
    window.show();
    QStringList seen;
    first.OnClick = [&] { seen << "first"; };
    second.OnClick = [&] { seen << "second"; };
    auto click = [](TRadioButton& button) { ui::testing::click_at(button.widget(), QPoint(6, 8)); };
    // The first button is already checked by its constructor, so this click changes nothing and
    // must not be reported. Of the four clicks only the second and the last move the check, which
    // gives the two entries expected below.
    click(first);
    click(second);
    EXPECT_TRUE(second.checked());
    EXPECT_FALSE(first.checked());
    click(second);
    click(first);
    EXPECT_EQ(seen, (QStringList{"second", "first"}));
}

// Paint on the window goes into the pictures of its paint boxes, which
// their next painting covers; beside them nothing stays on the window.
TEST_F(Window, WindowCanvasPaintsOnlyWhatThePaintBoxesNextPaintingCovers) {
    TPaintBox box(&window, {10, 10, 40, 30});
    TButton button(&window, {80, 40, 30, 30}, QStringLiteral("B"));
    TFormCanvas canvas(&window);
    window.show();
    canvas.paint([](TCanvas& c) {
        c.set_brush_colour(kRed);
        // The rectangle covers the whole window, so its black outline lies at the window's edges
        // and both corners of the box's picture are red inside.
        c.rectangle(0, 0, 120, 80);
    });
    EXPECT_EQ(box.picture().pixelColor(0, 0), kRed);
    EXPECT_EQ(box.picture().pixelColor(39, 29), kRed);
    const QImage shown = ui::testing::grab(&window);
    EXPECT_EQ(shown.pixelColor(20, 20), kRed);
    // Between the box, which ends at column 49, and the button, which starts at column 80. The
    // next point checked is the middle of the button.
    EXPECT_EQ(shown.pixelColor(60, 20), window.palette().color(QPalette::Window));
    EXPECT_NE(shown.pixelColor(95, 55), kRed);

    box.canvas().set_brush_colour(kBlue);
    box.canvas().rectangle(0, 0, 40, 30);
    const QImage after = ui::testing::grab(&window);
    EXPECT_EQ(after.pixelColor(20, 20), kBlue);
    // Searches every pixel, since paint left beside the box would stay visible after the box has
    // covered its own part.
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) ASSERT_NE(after.pixelColor(x, y), kRed) << x << ", " << y;
}

}  // namespace
