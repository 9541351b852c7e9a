/*
 * Keeps an image that is painted through a canvas and copied to the screen on paint events. The
 * canvas reports each rectangle it changes, changed_ gathers them, and show_changes turns them
 * into one repaint request. Code here that touches the image directly settles the canvas first
 * and, if it altered the image, tells the canvas afterwards.
 */
#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace ui {

PaintBoxWidget::PaintBoxWidget(QWidget* parent)
    : Clickable(parent), canvas_(picture_, [this](const QRect& part) { changed_.add(part); }) {
    // Qt then skips erasing the background, which relies on the picture covering the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.skip_repeated_redraws(this, [this] { show_changes(); });
}

void PaintBoxWidget::start_picture(QSize size, const QColor& colour) {
    canvas_.settle();
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(colour);
    canvas_.picture_changed_elsewhere();
    update();
}

void PaintBoxWidget::lay_over(const QImage& layer, QPoint origin) {
    canvas_.settle();
    {
        QPainter painter(&picture_);
        painter.drawImage(origin, layer);
    }
    canvas_.picture_changed_elsewhere();
    update(QRect(origin, layer.size()));
}

// One repaint for all that a redraw changed; a hidden widget drops it and
// is painted whole when it is shown.
void PaintBoxWidget::show_changes() {
    if (changed_.empty()) return;
    update(changed_.region());
    changed_.clear();
}

void PaintBoxWidget::paintEvent(QPaintEvent* event) {
    canvas_.settle();
    QPainter painter(this);
    const QRect part = event->rect();
    // Widget and picture pixels correspond one to one, so the same rectangle serves as target and
    // source.
    painter.drawImage(part.topLeft(), picture_, part);
}

TPaintBox::TPaintBox(QWidget* parent, Bounds b) : TControl(parent, b) {
    widget_->start_picture(QSize(b.width, b.height),
                           parent ? parent->palette().color(QPalette::Window) : QColor(Qt::white));
    widget_->on_click = [this] {
        if (OnClick) OnClick();
    };
}

}  // namespace ui
