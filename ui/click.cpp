/*
 * Keeps one flag from a left press to the next left release. In a double click the second press
 * clears it again, so the release that follows returns false.
 */
#include "click.h"

namespace ui {

void ClickTracker::press(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) pressed_ = true;
}

void ClickTracker::double_click(const QMouseEvent& event) {
    if (event.button() == Qt::LeftButton) pressed_ = false;
}

bool ClickTracker::release(const QMouseEvent& event, const QRect& area) {
    if (event.button() != Qt::LeftButton || !pressed_) return false;
    pressed_ = false;
    return area.contains(event.position().toPoint());
}

}  // namespace ui
