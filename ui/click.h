#pragma once
// A click as the windows count it: the left button pressed on a control
// and released over it. A double click is one click followed by a
// double-click event that these windows do not handle, so the second press
// of a double click and its release make no second click.

#include <QMouseEvent>
#include <QRect>

namespace ui {

class ClickTracker {
public:
    void press(const QMouseEvent& event);
    void double_click(const QMouseEvent& event);
    // Whether this release ends a click on the control's area.
    bool release(const QMouseEvent& event, const QRect& area);

private:
    bool pressed_ = false;
};

}  // namespace ui
