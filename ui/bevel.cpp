/*
 * Paints the shadow colour along the top and left edges and the highlight along the other two, and
 * lets mouse events through to what lies beneath.
 */
#include "bevel.h"

#include "ui/painting/colours.h"

#include <QPainter>

namespace ui {

void BevelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(colours::clBtnShadow);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn second, so the highlight takes the top right and bottom left corners.
    painter.setPen(colours::clBtnHighlight);
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}

TBevel::TBevel(QWidget* parent, Bounds b) : TControl(parent, b) {
    mark_graphic_control(widget_);
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace ui
