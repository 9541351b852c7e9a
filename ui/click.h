#pragma once
// A click as the windows count it: the left button pressed on a control
// and released over it. A double click is one click followed by a
// double-click event that these windows do not handle, so the second press
// of a double click and its release make no second click.

#include "ui/guard.h"

#include <QMouseEvent>
#include <QRect>

#include <functional>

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

// A widget whose clicks run on_click through the guard.
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;

    std::function<void()> on_click;

protected:
    void mousePressEvent(QMouseEvent* event) override { clicks_.press(*event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { clicks_.double_click(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (clicks_.release(*event, this->rect()) && on_click) guarded(on_click, this->window());
    }

private:
    ClickTracker clicks_;
};

}  // namespace ui
