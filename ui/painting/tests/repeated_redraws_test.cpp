// A canvas that skips repeated redraws, beside one that paints every
// operation as it comes: after every redraw, and wherever a redraw reads
// the picture midway, both pictures hold the same pixels.

#include "ui/painting/bitmap.h"
#include "ui/painting/canvas.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <memory>
#include <vector>

namespace {

using ui::TBitmap;
using ui::TCanvas;

const QColor kGrey(100, 100, 100);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);

QImage grey_picture() {
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(kGrey);
    return picture;
}

// A picture in stripes of two colours, magenta being the one left out.
TBitmap striped(const QColor& colour) {
    // One pixel in three along each row is magenta, shifted by one from row to row. Bitmaps made
    // here differ only in the other colour, not in size or pattern.
    QImage picture(12, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) picture.setPixelColor(x, y, (x + y) % 3 == 0 ? kMagenta : colour);
    TBitmap bitmap(picture);
    bitmap.set_transparent(true);
    bitmap.set_transparent_colour(kMagenta);
    return bitmap;
}

// What a redraw does on a canvas, its picture and the bitmap it draws
// from; "read" compares the two pictures there.
struct Painter {
    TCanvas& canvas;
    QImage& picture;
    // A pointer and not a reference, because use_bitmap makes it point at another bitmap midway
    // through a redraw.
    const TBitmap* bitmap;
};
using Step = std::function<void(Painter&)>;
using Redraw = std::vector<Step>;

Step brush(const QColor& colour) {
    return [colour](Painter& p) { p.canvas.set_brush_colour(colour); };
}
Step rectangle(int x1, int y1, int x2, int y2) {
    return [=](Painter& p) { p.canvas.rectangle(x1, y1, x2, y2); };
}
Step ellipse(int x1, int y1, int x2, int y2) {
    return [=](Painter& p) { p.canvas.ellipse(x1, y1, x2, y2); };
}
Step copy_at(int x, int y) {
    // The source square covers columns and rows 2 to 9 of the twelve, so it lies wholly inside the
    // bitmap.
    return [=](Painter& p) { p.canvas.copy_rect(QPoint(x, y), *p.bitmap, QRect(2, 2, 8, 8)); };
}
Step draw_at(int x, int y) {
    return [=](Painter& p) { p.canvas.draw(x, y, *p.bitmap); };
}
Step use_bitmap(const TBitmap& bitmap) {
    // Holds a reference, so the bitmap must outlive the step; the test declares its bitmaps before
    // its cases for that reason.
    return [&bitmap](Painter& p) { p.bitmap = &bitmap; };
}
// A change of the picture made beside the canvas.
Step scribble() {
    return [](Painter& p) {
        // The order matters: settle first, so that operations already made are in the picture
        // before it is written to directly, and report the change afterwards, so that the next
        // redraw is not taken for a repeat of what the picture no longer shows.
        p.canvas.settle();
        for (int x = 0; x < 40; ++x) p.picture.setPixelColor(x, x, kGreen);
        p.canvas.picture_changed_elsewhere();
    };
}
// An empty function, which tests as false. The test's loop must recognise it before calling, since
// calling an empty std::function throws.
const Step kRead = {};

struct Case {
    const char* what;
    std::vector<Redraw> redraws;
    // Whether each redraw paints anything at all.
    std::vector<bool> paints;
};

// Every kind of operation, overlapping one another.
const Redraw kMixed{brush(kRed),   ellipse(0, 0, 30, 30), draw_at(5, 5),     copy_at(10, 10),
                    brush(kGreen), rectangle(20, 20, 35, 35), brush(kBlue), rectangle(0, 0, 12, 12)};
// The same, without the green rectangle.
const Redraw kMixedLessOne{brush(kRed), ellipse(0, 0, 30, 30), draw_at(5, 5), copy_at(10, 10),
                           brush(kBlue), rectangle(0, 0, 12, 12)};

Redraw many_points(int count) {
    // Boxes of one pixel run along the rows of the picture: i = 41 lies at (1, 1), and after 1600
    // the places come round again. Each adds two operations, so a count of 17000 makes 34000.
    Redraw redraw;
    for (int i = 0; i < count; ++i) {
        redraw.push_back(brush(i % 2 ? kRed : kBlue));
        redraw.push_back(rectangle(i % 40, i / 40 % 40, i % 40 + 1, i / 40 % 40 + 1));
    }
    return redraw;
}

TEST(RepeatedRedraws, PictureIsWhatPaintingEveryOperationGives) {
    const TBitmap green_stripes = striped(kGreen), red_stripes = striped(kRed), blue_stripes = striped(kBlue);
    const Redraw big_and_small{brush(kRed), rectangle(0, 0, 20, 20), brush(kBlue), rectangle(5, 5, 10, 10)};
    const Redraw big{brush(kRed), rectangle(0, 0, 20, 20)};
    // A redraw repeats only if it also starts from the same brush colour: in the case about the
    // first cell, that cell is white in the first redraw and red in the second, so only the third
    // is skipped. A redraw that is read midway paints, because the picture at that point must lack
    // what comes later. The scribble writes to the image directly, so a redraw made of it alone
    // counts no paint; one that repeats just the operations made after a scribble is skipped.
    const Case cases[] = {
        {"the same redraw again", {big_and_small, big_and_small, big_and_small}, {true, false, false}},
        {"every kind of operation again", {kMixed, kMixed}, {true, false}},
        {"the first cell takes the colour the previous redraw left",
         {{rectangle(0, 0, 10, 10), brush(kRed), rectangle(10, 0, 20, 10)},
          {rectangle(0, 0, 10, 10), brush(kRed), rectangle(10, 0, 20, 10)},
          {rectangle(0, 0, 10, 10), brush(kRed), rectangle(10, 0, 20, 10)}},
         {true, true, false}},
        {"a redraw that goes another way repaints what the previous one painted over",
         {big_and_small, {brush(kRed), rectangle(0, 0, 20, 20), brush(kGreen), rectangle(30, 0, 40, 10)}},
         {true, true}},
        {"operations of every kind repainted in part", {kMixed, kMixedLessOne, kMixedLessOne}, {true, true, false}},
        {"a redraw that stops early", {big_and_small, big, big}, {true, true, false}},
        {"a redraw that goes on further", {big, big_and_small, big_and_small}, {true, true, false}},
        {"the picture read midway",
         {big_and_small, {brush(kRed), rectangle(0, 0, 20, 20), kRead, brush(kBlue), rectangle(5, 5, 10, 10)}},
         {true, true}},
        {"the bitmap's pixels changed",
         {{use_bitmap(red_stripes), copy_at(0, 0), draw_at(20, 20)},
          {use_bitmap(blue_stripes), copy_at(0, 0), draw_at(20, 20)},
          {use_bitmap(blue_stripes), copy_at(0, 0), draw_at(20, 20)}},
         {true, true, false}},
        {"the picture changed between redraws", {kMixed, {scribble()}, kMixed, kMixed}, {true, false, true, false}},
        {"the picture changed midway",
         {big_and_small, {brush(kRed), rectangle(0, 0, 20, 20), scribble(), brush(kBlue), rectangle(5, 5, 10, 10)},
          {brush(kBlue), rectangle(5, 5, 10, 10)}, big_and_small, big_and_small},
         {true, true, false, true, false}},
        {"more operations than are kept", {many_points(17000), many_points(17000)}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.redraws.size(), c.paints.size());
        // Declared before the canvas, as is the counter that the canvas's callback refers to, so
        // both are destroyed after it.
        QObject context;
        QImage skipping_picture = grey_picture(), full_picture = grey_picture();
        int paints = 0;
        // The callback counts paints of the skipping canvas only; the other canvas has none and
        // serves as the reference.
        TCanvas skipping(skipping_picture, [&](const QRect&) { ++paints; });
        skipping.skip_repeated_redraws(&context, {});
        TCanvas full(full_picture);
        Painter on_skipping{skipping, skipping_picture, &green_stripes};
        Painter on_full{full, full_picture, &green_stripes};
        for (std::size_t i = 0; i < c.redraws.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "redraw " << i + 1);
            paints = 0;
            for (const Step& step : c.redraws[i]) {
                if (!step) {
                    // Asked of the canvas and not of skipping_picture: halfway through a redraw
                    // the answer must already include the operations made so far, even if they
                    // were being skipped.
                    ASSERT_EQ(skipping.picture(), full_picture);
                    continue;
                }
                // Each step runs on both canvases, so the brush colour, the bitmap and any
                // scribble stay alike on the two sides.
                step(on_skipping);
                step(on_full);
            }
            // Without a turn of the event loop, the operations of the next round would count as
            // part of this redraw.
            QCoreApplication::processEvents();  // the redraw is over
            ASSERT_EQ(skipping.picture(), full_picture);
            // Only whether something was painted is compared, not how often, so one redraw may be
            // shown in several parts.
            EXPECT_EQ(paints > 0, c.paints[i]);
        }
    }
}

// A redraw from inputs runs unless it would repeat the last one made that
// way: the same inputs, the same brush colour to start from, and nothing
// painted beside those redraws since. Skipped, it leaves the brush colour
// the redraw would have left.
TEST(RedrawFromInputs, RunsUnlessItWouldRepeatTheLastOne) {
    struct Turn { const char* what; std::function<void(TCanvas&)> before; const char* inputs; bool runs; };
    // Each redraw that runs leaves the brush red. The first starts from white and the second from
    // red, so the second runs too, and only the third has the same start. The green brush costs
    // two runs for the same reason, while a painting beside the redraws leaves the brush red and
    // costs one.
    const Turn steps[] = {
        {"the first, from the white brush", {}, "a", true},
        {"the same inputs from the brush colour the first left", {}, "a", true},
        {"the same inputs from the same colour", {}, "a", false},
        {"other inputs", {}, "b", true},
        {"the same again", {}, "b", false},
        {"another brush colour to start from", [](TCanvas& c) { c.set_brush_colour(kGreen); }, "b", true},
        {"from the colour that one left", {}, "b", true},
        {"the same again", {}, "b", false},
        {"a painting beside the redraws", [](TCanvas& c) { c.rectangle(0, 0, 5, 5); }, "b", true},
        {"the same again", {}, "b", false},
        {"the picture changed elsewhere", [](TCanvas& c) { c.picture_changed_elsewhere(); }, "b", true},
        {"inputs as long, one byte other", {}, "c", true},
    };
    QObject context;
    QImage picture = grey_picture();
    TCanvas canvas(picture);
    canvas.skip_repeated_redraws(&context, {});
    for (const Turn& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.before) step.before(canvas);
        bool ran = false;
        canvas.redraw(step.inputs, [&] {
            ran = true;
            // Painted before the colour is set, so it takes the colour the redraw started from;
            // that is why the starting colour decides whether two redraws are the same.
            canvas.rectangle(10, 10, 20, 20);
            canvas.set_brush_colour(kRed);
        });
        EXPECT_EQ(ran, step.runs);
        EXPECT_EQ(canvas.brush_colour(), kRed);
        QCoreApplication::processEvents();
    }
    // A redraw that fails part of the way is no redraw to repeat.
    EXPECT_THROW(canvas.redraw("d", [] { throw std::runtime_error("stopped"); }), std::runtime_error);
    // The inputs equal those of the redraw that has just thrown, and the brush is still red, so
    // this one would be skipped had the failed one been remembered.
    bool ran = false;
    canvas.redraw("d", [&] { ran = true; });
    EXPECT_TRUE(ran);
}

}  // namespace
