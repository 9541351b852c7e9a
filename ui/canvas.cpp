#include "canvas.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

bool is_32_bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

QRgb* pixel_row(QImage& picture, int y) { return reinterpret_cast<QRgb*>(picture.scanLine(y)); }

const QRgb* pixel_row(const QImage& picture, int y) {
    return reinterpret_cast<const QRgb*>(picture.constScanLine(y));
}

// The rectangle with corners (x1, y1) and (x2, y2), right and bottom edges
// excluded.
QRect corner_box(int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)); }

}  // namespace

TCanvas::TCanvas(QImage& target, std::function<void()> changed) : target_(target), changed_(std::move(changed)) {
    if (!target_.isNull() && !is_32_bit(target_.format())) target_.convertTo(QImage::Format_RGB32);
}

// Filling the outline and then the inside gives the pixels of an outlined
// rectangle at a fraction of the cost of a painter's outlined rectangle.
void TCanvas::rectangle(int x1, int y1, int x2, int y2) {
    const QRect box = corner_box(x1, y1, x2, y2);
    fill(box, pen_colour());
    fill(box.adjusted(1, 1, -1, -1), brush_);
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

void TCanvas::copy_rect(const QRect& dest, const TBitmap& source, const QRect& source_rect) {
    if (dest.size() != source_rect.size()) {
        QPainter painter(&target_);
        painter.drawImage(dest, source.picture(), source_rect);
    } else {
        const QRect from = source_rect & source.picture().rect();
        const QPoint shift = dest.topLeft() - source_rect.topLeft();
        const QRect to = from.translated(shift) & target_.rect();
        for (int y = to.top(); y <= to.bottom(); ++y) {
            const QRgb* in = pixel_row(source.picture(), y - shift.y()) + (to.left() - shift.x());
            std::copy_n(in, to.width(), pixel_row(target_, y) + to.left());
        }
    }
    changed();
}

void TCanvas::draw(int x, int y, const TBitmap& bitmap) {
    const QImage& picture = bitmap.picture();
    const bool leave_out = bitmap.transparent() && bitmap.transparent_colour().isValid();
    const QRgb left_out = bitmap.transparent_colour().rgb();
    const QRect to = QRect(QPoint(x, y), picture.size()) & target_.rect();
    for (int row = to.top(); row <= to.bottom(); ++row) {
        const QRgb* in = pixel_row(picture, row - y);
        QRgb* out = pixel_row(target_, row);
        for (int column = to.left(); column <= to.right(); ++column) {
            const QRgb colour = in[column - x] | 0xff000000u;
            if (!leave_out || colour != left_out) out[column] = colour;
        }
    }
    changed();
}

QColor TCanvas::pixel(int x, int y) const {
    if (!target_.valid(x, y)) return {};
    return QColor(target_.pixel(x, y));
}

void TCanvas::fill(const QRect& area, const QColor& colour) {
    const QRect clipped = area & target_.rect();
    const QRgb value = colour.rgb();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::fill_n(pixel_row(target_, y) + clipped.left(), clipped.width(), value);
}

void TCanvas::changed() const {
    if (changed_) changed_();
}

}  // namespace ui
