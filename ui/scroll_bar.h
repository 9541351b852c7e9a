#pragma once
// A scroll bar: a position between the ends of its range, moved by the
// user with the arrows, the trough or the thumb.
//
// Page size 0 gives a thumb of its least size, and a click in the trough
// moves the position by one.

#include "control.h"

#include <QScrollBar>

namespace ui {

struct ScrollRange {
    int min = 0;
    int max = 100;
    int position = 0;
    int page_size = 0;
};

class TScrollBar : public TControl<QScrollBar> {
public:
    TScrollBar(QWidget* parent, Bounds b, const ScrollRange& range, Qt::Orientation kind = Qt::Horizontal);

    int min() const { return widget_->minimum(); }
    int max() const { return widget_->maximum(); }
    int position() const { return widget_->value(); }
    int page_size() const noexcept { return page_size_; }
    Qt::Orientation kind() const { return widget_->orientation(); }

private:
    int page_size_;
};

}  // namespace ui
