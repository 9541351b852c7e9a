#pragma once
// A canvas on a picture: a brush colour kept between operations (white at
// first), a black pen 1 pixel wide, and the operations the map views use.
//
// Rectangles and ellipses are given by two corners (x1, y1) and (x2, y2)
// and cover x1 to x2 - 1 across and y1 to y2 - 1 down, outline included.
//
// A canvas can skip the redraws that repeat the one before (see
// repeated_redraws.h). Its picture is then read through picture() or
// pixel(), or after settle().

#include "bitmap.h"
#include "repeated_redraws.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class TCanvas {
public:
    // Paints into target, which must outlive the canvas and is turned into
    // a 32-bit picture if it is not one. changed runs after every operation
    // that paints, with the part of the picture it may have changed.
    explicit TCanvas(QImage& target, std::function<void(const QRect&)> changed = {});
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    // From now on a redraw that repeats the previous one is skipped. A
    // redraw ends when control is back in the event loop of the context's
    // thread; redraw_ended then runs.
    void skip_repeated_redraws(QObject* context, std::function<void()> redraw_ended);
    // Paints what a skipped redraw has held back so far: before the
    // picture is used other than through the canvas.
    void settle() const;
    // The picture was changed other than through the canvas (call settle
    // first).
    void picture_changed_elsewhere();

    // A redraw made from inputs: all that painting reads, as bytes, and the
    // brush colour it starts from. painting runs unless the last redraw
    // made this way had the same inputs and nothing else has painted on
    // the picture since: such a redraw would repeat that one exactly, and
    // is skipped in whole, leaving the brush colour as it would.
    void redraw(std::string_view inputs, const std::function<void()>& painting);

    QColor brush_colour() const { return brush_; }
    void set_brush_colour(const QColor& colour) { brush_ = colour; }
    static QColor pen_colour() { return Qt::black; }

    // Outlined with the pen, filled with the brush. The ellipse touches
    // the four sides of its box; its outline is one pixel thick.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // Copies the source rectangle of a bitmap, every pixel and with no
    // transparency, with its top-left corner at dest. Where the rectangle
    // lies beyond the bitmap the canvas stays as it was.
    void copy_rect(QPoint dest, const TBitmap& source, const QRect& source_rect);
    // Draws the whole bitmap with its top-left corner at x, y, leaving out
    // its transparent colour when it is marked transparent.
    void draw(int x, int y, const TBitmap& bitmap);

    QColor pixel(int x, int y) const;
    const QImage& picture() const;

private:
    void perform(const CanvasOperation& operation);
    void paint(const CanvasOperation& operation, const QRect& within);
    void end_redraw();

    QImage& target_;
    std::function<void(const QRect&)> changed_;
    QColor brush_ = Qt::white;
    std::unique_ptr<RepeatedRedraws> repeats_;
    // The last redraw made from inputs, while nothing else has painted.
    struct FromInputs {
        std::string inputs;
        QColor brush_before, brush_after;
    };
    std::optional<FromInputs> from_inputs_;
    bool redrawing_from_inputs_ = false;
    QObject* context_ = nullptr;
    std::function<void()> redraw_ended_;
};

}  // namespace ui
