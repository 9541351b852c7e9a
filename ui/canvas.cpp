#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {

namespace {

bool is_32_bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Row y of a 32-bit picture. Writable rows come from WritableRows, which
// asks for the picture's pixels once: each writable scan line of its own
// would check the picture's sharing again.
const QRgb* pixel_row(const QImage& picture, int y) {
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

class WritableRows {
public:
    explicit WritableRows(QImage& picture) : bits_(picture.bits()), stride_(picture.bytesPerLine()) {}
    QRgb* operator[](int y) const { return reinterpret_cast<QRgb*>(bits_ + y * stride_); }

private:
    uchar* bits_;
    qsizetype stride_;
};

// The rectangle with corners (x1, y1) and (x2, y2), right and bottom edges
// excluded.
QRect corner_box(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

// The pixels of an ellipse in the box with corners (x1, y1) and (x2, y2),
// as one span of columns per row.
class EllipseRows {
public:
    struct Span {
        std::int64_t left = 0;
        std::int64_t right = -1;  // empty when right < left

        // The pixels of this span whose neighbours above and below are in
        // the ellipse too, its two ends left out.
        Span inner(const Span& above, const Span& below) const {
            return {std::max({left + 1, above.left, below.left}), std::min({right - 1, above.right, below.right})};
        }
    };

    EllipseRows(int x1, int y1, int x2, int y2)
        : x1_(x1), y1_(y1), x2_(x2), y2_(y2), width_(std::int64_t{x2} - x1), height_(std::int64_t{y2} - y1) {}

    bool empty() const { return width_ <= 0 || height_ <= 0; }

    Span span(std::int64_t y) const {
        if (empty() || y < y1_ || y >= y2_) return {};
        const std::int64_t from_edge = std::min(y - y1_, y2_ - 1 - y);
        const double a = static_cast<double>(width_) / 2, b = static_cast<double>(height_) / 2;
        const double t = (static_cast<double>(from_edge) + 0.5 - b) / b;
        const double half_width = a * std::sqrt(std::max(0.0, 1.0 - t * t));
        const std::int64_t middle = (width_ - 1) / 2;
        std::int64_t offset = static_cast<std::int64_t>(std::ceil(a - half_width - 0.5));
        offset = std::clamp<std::int64_t>(offset, 0, middle);
        return {x1_ + offset, x2_ - 1 - offset};
    }

private:
    std::int64_t x1_, y1_, x2_, y2_;
    std::int64_t width_, height_;
};

}  // namespace

TCanvas::TCanvas(QImage& target, std::function<void()> changed) : target_(target), changed_(std::move(changed)) {
    if (!target_.isNull() && !is_32_bit(target_.format())) target_.convertTo(QImage::Format_RGB32);
}

// Row by row: an edge row in the pen's colour, every other row in the
// brush's with a pen pixel at either end. The pixels are those of an
// outlined rectangle, at a fraction of the cost of a painter's.
void TCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = corner_box(x1, y1, x2, y2);
    const QRect clipped = box & target_.rect();
    if (!clipped.isEmpty()) {
        const WritableRows rows(target_);
        const QRgb pen = pen_colour().rgb();
        const QRgb brush = brush_.rgb();
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            QRgb* row = rows[y];
            const bool edge_row = y == box.top() || y == box.bottom();
            std::fill(row + clipped.left(), row + clipped.right() + 1, edge_row ? pen : brush);
            if (edge_row) continue;
            if (box.left() == clipped.left()) row[box.left()] = pen;
            if (box.right() == clipped.right()) row[box.right()] = pen;
        }
    }
    changed();
}

// Row by row, like the rectangle. A pixel belongs to the ellipse when its
// centre lies inside the ellipse that touches the four sides of the box;
// each row holds at least its middle pixel or pair, so the ellipse reaches
// every side. A pixel of the ellipse is outline when a neighbour to its
// left, right, top or bottom is not. Each row is computed from its nearer
// edge of the box, so the ellipse is exactly symmetric.
void TCanvas::ellipse(int x1, int y1, int x2, int y2) {
    const EllipseRows shape(x1, y1, x2, y2);
    const std::int64_t top = std::max<std::int64_t>(y1, 0);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t{y2} - 1, target_.height() - 1);
    if (!shape.empty() && top <= bottom) {
        const WritableRows rows(target_);
        const QRgb pen = pen_colour().rgb();
        const QRgb brush = brush_.rgb();
        const std::int64_t last_column = target_.width() - 1;
        auto fill = [&](QRgb* row, std::int64_t from, std::int64_t to, QRgb colour) {
            from = std::max<std::int64_t>(from, 0);
            to = std::min(to, last_column);
            if (from <= to) std::fill(row + from, row + to + 1, colour);
        };
        for (std::int64_t y = top; y <= bottom; ++y) {
            const EllipseRows::Span span = shape.span(y);
            const EllipseRows::Span inside = span.inner(shape.span(y - 1), shape.span(y + 1));
            QRgb* row = rows[static_cast<int>(y)];
            fill(row, span.left, span.right, pen);
            fill(row, inside.left, inside.right, brush);
        }
    }
    changed();
}

void TCanvas::copy_rect(QPoint dest, const TBitmap& source, const QRect& source_rect) {
    const QRect from = source_rect & source.picture().rect();
    const QPoint shift = dest - source_rect.topLeft();
    const QRect to = from.translated(shift) & target_.rect();
    if (!to.isEmpty()) {
        const WritableRows rows(target_);
        for (int y = to.top(); y <= to.bottom(); ++y) {
            const QRgb* in = pixel_row(source.picture(), y - shift.y()) + (to.left() - shift.x());
            std::copy_n(in, to.width(), rows[y] + to.left());
        }
    }
    changed();
}

void TCanvas::draw(int x, int y, const TBitmap& bitmap) {
    const QImage& picture = bitmap.picture();
    const bool leave_out = bitmap.transparent() && bitmap.transparent_colour().isValid();
    const QRgb left_out = bitmap.transparent_colour().rgb();
    const QRect to = QRect(QPoint(x, y), picture.size()) & target_.rect();
    if (!to.isEmpty()) {
        const WritableRows rows(target_);
        for (int row = to.top(); row <= to.bottom(); ++row) {
            const QRgb* in = pixel_row(picture, row - y);
            QRgb* out = rows[row];
            for (int column = to.left(); column <= to.right(); ++column) {
                const QRgb colour = in[column - x] | 0xff000000u;
                if (!leave_out || colour != left_out) out[column] = colour;
            }
        }
    }
    changed();
}

QColor TCanvas::pixel(int x, int y) const {
    if (!target_.valid(x, y)) return {};
    return QColor(target_.pixel(x, y));
}

void TCanvas::changed() const {
    if (changed_) changed_();
}

}  // namespace ui
