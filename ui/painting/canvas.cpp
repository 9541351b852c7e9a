/*
 * Turns drawing calls into CanvasOperation values and applies them to the target picture. Each
 * call goes through perform, which lets the RepeatedRedraws object, once one is set, hold the
 * operation back, and otherwise paints it and reports the changed area. Since held-back operations
 * may leave the picture behind, the reading methods settle first.
 */
#include "canvas.h"

#include <QTimer>

namespace ui {

namespace {

bool is_32_bit(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

TCanvas::TCanvas(QImage& target, std::function<void(const QRect&)> changed)
    : target_(target), changed_(std::move(changed)) {
    // Operations write pixels as 32-bit values, so another format must be converted before the
    // first one.
    if (!target_.isNull() && !is_32_bit(target_.format())) target_.convertTo(QImage::Format_RGB32);
}

void TCanvas::skip_repeated_redraws(QObject* context, std::function<void()> redraw_ended) {
    context_ = context;
    redraw_ended_ = std::move(redraw_ended);
    repeats_ = std::make_unique<RepeatedRedraws>(
        [this](const CanvasOperation& operation, const QRect& within) { paint(operation, within); });
}

void TCanvas::settle() const {
    if (repeats_) repeats_->settle();
}

void TCanvas::picture_changed_elsewhere() {
    from_inputs_.reset();
    if (repeats_) repeats_->forget();
}

void TCanvas::redraw(std::string_view inputs, const std::function<void()>& painting) {
    // The brush counts as an input: if painting went from white to red, the same inputs skip from
    // white and end red, but starting from red they paint again.
    if (from_inputs_ && from_inputs_->brush_before == brush_ && from_inputs_->inputs == inputs) {
        brush_ = from_inputs_->brush_after;
        return;
    }
    // Cleared before painting, so that if painting throws, the next call runs in full.
    from_inputs_.reset();
    FromInputs redraw{std::string(inputs), brush_, {}};
    redrawing_from_inputs_ = true;
    try {
        painting();
    } catch (...) {
        redrawing_from_inputs_ = false;
        throw;
    }
    redrawing_from_inputs_ = false;
    redraw.brush_after = brush_;
    from_inputs_ = std::move(redraw);
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2) {
    perform(CanvasOperation::rectangle(target_, x1, y1, x2, y2, brush_.rgb()));
}

void TCanvas::ellipse(int x1, int y1, int x2, int y2) {
    perform(CanvasOperation::ellipse(target_, x1, y1, x2, y2, brush_.rgb()));
}

void TCanvas::copy_rect(QPoint dest, const TBitmap& source, const QRect& source_rect) {
    perform(CanvasOperation::copy(target_, dest, source.picture(), source_rect));
}

void TCanvas::draw(int x, int y, const TBitmap& bitmap) {
    // An unset colour is invalid, yet its rgb() is black; without this check black pixels would be
    // left out.
    const bool leave_out = bitmap.transparent() && bitmap.transparent_colour().isValid();
    perform(CanvasOperation::draw(target_, QPoint(x, y), bitmap.picture(), leave_out,
                                  bitmap.transparent_colour().rgb()));
}

QColor TCanvas::pixel(int x, int y) const {
    settle();
    if (!target_.valid(x, y)) return {};
    return QColor(target_.pixel(x, y));
}

const QImage& TCanvas::picture() const {
    settle();
    return target_;
}

void TCanvas::perform(const CanvasOperation& operation) {
    if (!redrawing_from_inputs_) from_inputs_.reset();
    if (repeats_) {
        // Must precede hold_back, which marks the redraw as begun; so one timer is started per
        // redraw, at its first operation.
        if (!repeats_->in_redraw()) QTimer::singleShot(0, context_, [this] { end_redraw(); });
        if (repeats_->hold_back(operation)) return;
    }
    paint(operation, target_.rect());
}

void TCanvas::paint(const CanvasOperation& operation, const QRect& within) {
    operation.paint(target_, within);
    if (changed_) changed_(operation.area() & within);
}

void TCanvas::end_redraw() {
    repeats_->end_redraw();
    if (redraw_ended_) redraw_ended_();
}

}  // namespace ui
