#pragma once
// A canvas on a picture: a brush colour kept between operations (white at
// first), a black pen 1 pixel wide, and the operations the map views use.
//
// Rectangles and ellipses are given by two corners (x1, y1) and (x2, y2)
// and cover x1 to x2 - 1 across and y1 to y2 - 1 down, outline included.

#include "bitmap.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>

namespace ui {

class TCanvas {
public:
    // Paints into target, which must outlive the canvas and is turned into
    // a 32-bit picture if it is not one. changed runs after every operation.
    explicit TCanvas(QImage& target, std::function<void()> changed = {});
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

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
    const QImage& picture() const noexcept { return target_; }

private:
    void changed() const;

    QImage& target_;
    std::function<void()> changed_;
    QColor brush_ = Qt::white;
};

}  // namespace ui
