#pragma once
// Radio buttons and the radio group frame.
//
// Radio buttons with the same parent form one exclusive set: checking one
// unchecks the others. A click anywhere in a button's rectangle is a click
// on it. The click event runs, through the guard, when the user checks a
// button; clicking the button that is already checked is no click.

#include "control.h"
#include "whole_rect_button.h"

#include <QGroupBox>
#include <QRadioButton>

#include <functional>

namespace ui {

class TRadioButton : public TControl<WholeRectButton<QRadioButton>> {
public:
    TRadioButton(QWidget* parent, Bounds b, const QString& caption, bool checked = false);

    bool checked() const { return widget_->isChecked(); }

    std::function<void()> OnClick;

private:
    bool checked_by_user_ = false;
};

// A frame with a caption. Its own list of buttons stays empty: buttons
// drawn over it belong to the window.
class TRadioGroup : public TControl<QGroupBox> {
public:
    TRadioGroup(QWidget* parent, Bounds b, const QString& caption);
};

}  // namespace ui
