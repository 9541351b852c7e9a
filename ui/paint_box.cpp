#include "paint_box.h"

#include <QPainter>

namespace ui {

PaintBoxWidget::PaintBoxWidget(QWidget* parent) : Clickable(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBoxWidget::picture_changed() {
    if (repaint_pending_) return;
    repaint_pending_ = true;
    update();
}

void PaintBoxWidget::lay_over(const QImage& layer, QPoint origin) {
    {
        QPainter painter(&picture_);
        painter.drawImage(origin, layer);
    }
    picture_changed();
}

void PaintBoxWidget::paintEvent(QPaintEvent*) {
    repaint_pending_ = false;
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

// A hidden widget drops its repaint requests and is painted whole when it
// is shown.
void PaintBoxWidget::showEvent(QShowEvent* event) {
    repaint_pending_ = false;
    QWidget::showEvent(event);
}

TPaintBox::TPaintBox(QWidget* parent, Bounds b)
    : TControl(parent, b), canvas_(widget_->picture(), [w = widget_] { w->picture_changed(); }) {
    QImage& picture = widget_->picture();
    picture = QImage(b.width, b.height, QImage::Format_RGB32);
    picture.fill(parent ? parent->palette().color(QPalette::Window) : QColor(Qt::white));
    widget_->on_click = [this] {
        if (OnClick) OnClick();
    };
}

}  // namespace ui
