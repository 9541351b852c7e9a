#pragma once
// A picture loaded from a BMP file, with a transparent colour that drawing
// the whole bitmap on a canvas leaves out when the bitmap is marked
// transparent.

#include "runtime/exceptions.h"

#include <QColor>
#include <QImage>

#include <string>

namespace ui {

// A file that opened but holds no bitmap picture: "Bitmap image is not
// valid", and a second line naming the file.
class EInvalidGraphic : public runtime::Exception {
public:
    explicit EInvalidGraphic(const std::string& file_name);
};

class TBitmap {
public:
    TBitmap() = default;  // an empty picture, 0 x 0
    explicit TBitmap(const QImage& picture);

    // Replaces the picture with that of a BMP file (the name in the
    // programs' 8-bit code page). A file that cannot be opened raises
    // EInOutError ("File not found" ..., naming the file), one that holds no bitmap
    // EInvalidGraphic; the picture then stays as it was.
    void load_from_file(const std::string& file_name);

    int width() const noexcept { return picture_.width(); }
    int height() const noexcept { return picture_.height(); }
    // The colour of a pixel; outside the picture an invalid colour.
    QColor pixel(int x, int y) const;

    bool transparent() const noexcept { return transparent_; }
    void set_transparent(bool on) noexcept { transparent_ = on; }
    QColor transparent_colour() const { return transparent_colour_; }
    void set_transparent_colour(const QColor& colour) { transparent_colour_ = colour; }

    // The pixels, 32 bits each (QImage::Format_RGB32).
    const QImage& picture() const noexcept { return picture_; }

private:
    QImage picture_;
    bool transparent_ = false;
    QColor transparent_colour_;
};

}  // namespace ui
