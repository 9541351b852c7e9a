#pragma once
// One drawing operation of a canvas, kept as data: what it paints, where,
// with which colours and from which picture.
//
// Every operation stamps: it sets each pixel it paints to a value fixed by
// the operation alone, whatever was there before, and paints nothing
// outside its area. Doing the same operations a second time, in the same
// order, therefore leaves a picture exactly as doing them once.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <optional>

namespace ui {

struct CanvasOperation {
    enum class Kind : std::uint8_t { Rectangle, Ellipse, Copy, Draw };

    // Outlined in black, filled with the brush; the box from corner (x1,
    // y1) to corner (x2, y2), right and bottom edges excluded.
    static CanvasOperation rectangle(const QImage& target, int x1, int y1, int x2, int y2, QRgb brush);
    static CanvasOperation ellipse(const QImage& target, int x1, int y1, int x2, int y2, QRgb brush);
    // The part of source within source_rect, its top-left corner at dest.
    static CanvasOperation copy(const QImage& target, QPoint dest, const QImage& source, const QRect& source_rect);
    // The whole of source at top_left, without the pixels of the left-out
    // colour when there is one.
    static CanvasOperation draw(const QImage& target, QPoint top_left, const QImage& source, bool leave_out,
                                QRgb left_out);

    // Paints the operation's pixels that lie within the given rectangle,
    // exactly as painting it whole would paint them there. The target has
    // the size it had when the operation was made.
    void paint(QImage& target, const QRect& within) const;

    // The same operation: same kind, place, colours and source pixels.
    bool operator==(const CanvasOperation& other) const;

    // The part of the target the operation may change.
    const QRect& area() const noexcept { return area_; }

private:
    Kind kind_ = Kind::Rectangle;
    bool leave_out_ = false;  // Draw
    // Rectangle and Ellipse: the brush (the pen is black); Draw: the
    // left-out colour.
    QRgb colour_ = 0;
    // Rectangle and Ellipse: the corners as given.
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    // Copy: from the source to the target; Draw: where the source's
    // top-left corner goes.
    QPoint shift_;
    // Copy and Draw: the pixels drawn (shared with the bitmap they came
    // from, so they stay as they were if the bitmap changes). None for the
    // others, which are many and made at every redraw.
    std::optional<QImage> source_;
    QRect area_;
};

}  // namespace ui
