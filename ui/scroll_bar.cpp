/*
 * Sets up a Qt scroll bar from a range, limits before position, because Qt clamps a value to the
 * range in force.
 */
#include "scroll_bar.h"

namespace ui {

TScrollBar::TScrollBar(QWidget* parent, Bounds b, const ScrollRange& range, Qt::Orientation kind)
    : TControl(parent, b), page_size_(range.page_size) {
    widget_->setOrientation(kind);
    widget_->setRange(range.min, range.max);
    widget_->setSingleStep(1);
    widget_->setPageStep(range.page_size > 0 ? range.page_size : 1);
    widget_->setValue(range.position);
}

}  // namespace ui
