#pragma once
// What every control of a window shares: its place in the window (left,
// top, width, height in pixels) and its enabled state.

#include <QObject>
#include <QWidget>

namespace ui {

struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The controls of a window are stacked in the order they are made (their
// design order), later ones above earlier ones, with the graphic controls
// (labels, bevels) all beneath the windowed ones (edit boxes, lists,
// buttons, frames). A windowed control needs nothing for this; a graphic
// control is marked as one right after it is made.
void mark_graphic_control(QWidget* widget);
bool is_graphic_control(const QWidget* widget);

template <class Widget>
class TControl {
public:
    Widget* widget() const noexcept { return widget_; }
    bool enabled() const { return widget_->isEnabled(); }
    void set_enabled(bool on) { widget_->setEnabled(on); }
    bool visible() const { return widget_->isVisible(); }
    QRect bounds() const { return widget_->geometry(); }

protected:
    TControl(QWidget* parent, Bounds b) : widget_(new Widget(parent)) {
        widget_->setGeometry(b.left, b.top, b.width, b.height);
    }
    ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The context of every connection from the widget to this control: the
    // widget outlives the control (the window deletes it later), and no
    // signal it sends while it goes may reach a control that is gone.
    QObject* connections() noexcept { return &connections_; }

    Widget* widget_;  // owned by the parent window

private:
    QObject connections_;
};

}  // namespace ui
