#include "canvas.h"

#include <QPainter>

#include <algorithm>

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

void TCanvas::ellipse(int x1, int y1, int x2, int y2) {
    {
        QPainter painter(&target_);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(pen_colour(), 1));
        painter.setBrush(brush_);
        // A painter's outlined ellipse reaches one pixel beyond its box.
        painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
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
