#include "canvas_operation.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr QRgb kPen = 0xff000000u;  // black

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

// The pixels from (left, top) to (right, bottom), both included, cut to the
// picture; in 64 bits, so that no corner given in 32 bits can overflow.
QRect clipped(const QImage& target, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, target.width() - 1);
    bottom = std::min<std::int64_t>(bottom, target.height() - 1);
    if (left > right || top > bottom) return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

// Fills the columns from to to of a row, where they lie within the part.
void fill(QRgb* row, std::int64_t from, std::int64_t to, const QRect& part, QRgb colour) {
    from = std::max<std::int64_t>(from, part.left());
    to = std::min<std::int64_t>(to, part.right());
    if (from <= to) std::fill(row + from, row + to + 1, colour);
}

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

// A box given with its corners the other way round covers the same pixels
// as the box the right way round, and has no outline where its given edges
// fall outside it.
CanvasOperation CanvasOperation::rectangle(const QImage& target, int x1, int y1, int x2, int y2, QRgb brush) {
    CanvasOperation operation;
    operation.kind_ = Kind::Rectangle;
    operation.colour_ = brush;
    operation.x1_ = x1, operation.y1_ = y1, operation.x2_ = x2, operation.y2_ = y2;
    operation.area_ = clipped(target, std::min(x1, x2), std::min(y1, y2), std::int64_t{std::max(x1, x2)} - 1,
                              std::int64_t{std::max(y1, y2)} - 1);
    return operation;
}

CanvasOperation CanvasOperation::ellipse(const QImage& target, int x1, int y1, int x2, int y2, QRgb brush) {
    CanvasOperation operation;
    operation.kind_ = Kind::Ellipse;
    operation.colour_ = brush;
    operation.x1_ = x1, operation.y1_ = y1, operation.x2_ = x2, operation.y2_ = y2;
    if (!EllipseRows(x1, y1, x2, y2).empty())
        operation.area_ = clipped(target, x1, y1, std::int64_t{x2} - 1, std::int64_t{y2} - 1);
    return operation;
}

CanvasOperation CanvasOperation::copy(const QImage& target, QPoint dest, const QImage& source,
                                      const QRect& source_rect) {
    CanvasOperation operation;
    operation.kind_ = Kind::Copy;
    operation.shift_ = dest - source_rect.topLeft();
    operation.source_ = source;
    operation.area_ = (source_rect & source.rect()).translated(operation.shift_) & target.rect();
    return operation;
}

CanvasOperation CanvasOperation::draw(const QImage& target, QPoint top_left, const QImage& source, bool leave_out,
                                      QRgb left_out) {
    CanvasOperation operation;
    operation.kind_ = Kind::Draw;
    operation.leave_out_ = leave_out;
    operation.colour_ = leave_out ? left_out : 0;
    operation.shift_ = top_left;
    operation.source_ = source;
    operation.area_ = QRect(top_left, source.size()) & target.rect();
    return operation;
}

void CanvasOperation::paint(QImage& target, const QRect& within) const {
    const QRect part = area_ & within;
    if (part.isEmpty()) return;
    const WritableRows rows(target);
    switch (kind_) {
    // Row by row: an edge row in the pen's colour, every other row in the
    // brush's with a pen pixel at either end. The pixels are those of an
    // outlined rectangle, at a fraction of the cost of a painter's.
    case Kind::Rectangle:
        for (int y = part.top(); y <= part.bottom(); ++y) {
            QRgb* row = rows[y];
            const bool edge_row = y == y1_ || std::int64_t{y} == std::int64_t{y2_} - 1;
            fill(row, part.left(), part.right(), part, edge_row ? kPen : colour_);
            if (edge_row) continue;
            fill(row, x1_, x1_, part, kPen);
            fill(row, std::int64_t{x2_} - 1, std::int64_t{x2_} - 1, part, kPen);
        }
        break;
    // Row by row, like the rectangle. A pixel belongs to the ellipse when
    // its centre lies inside the ellipse that touches the four sides of
    // the box; each row holds at least its middle pixel or pair, so the
    // ellipse reaches every side. A pixel of the ellipse is outline when a
    // neighbour to its left, right, top or bottom is not. Each row is
    // computed from its nearer edge of the box, so the ellipse is exactly
    // symmetric.
    case Kind::Ellipse: {
        const EllipseRows shape(x1_, y1_, x2_, y2_);
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const EllipseRows::Span span = shape.span(y);
            const EllipseRows::Span above = shape.span(std::int64_t{y} - 1), below = shape.span(std::int64_t{y} + 1);
            const EllipseRows::Span inside = span.inner(above, below);
            QRgb* row = rows[y];
            fill(row, span.left, span.right, part, kPen);
            fill(row, inside.left, inside.right, part, colour_);
        }
        break;
    }
    case Kind::Copy:
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QRgb* in = pixel_row(*source_, y - shift_.y()) + (part.left() - shift_.x());
            std::copy_n(in, part.width(), rows[y] + part.left());
        }
        break;
    case Kind::Draw:
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const QRgb* in = pixel_row(*source_, y - shift_.y());
            QRgb* out = rows[y];
            for (int x = part.left(); x <= part.right(); ++x) {
                const QRgb colour = in[x - shift_.x()] | 0xff000000u;
                if (!leave_out_ || colour != colour_) out[x] = colour;
            }
        }
        break;
    }
}

bool CanvasOperation::operator==(const CanvasOperation& other) const {
    return kind_ == other.kind_ && leave_out_ == other.leave_out_ && colour_ == other.colour_ && x1_ == other.x1_ &&
           y1_ == other.y1_ && x2_ == other.x2_ && y2_ == other.y2_ && shift_ == other.shift_ &&
           area_ == other.area_ && source_.has_value() == other.source_.has_value() &&
           (!source_ || source_->cacheKey() == other.source_->cacheKey());
}

}  // namespace ui
