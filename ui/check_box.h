#pragma once
// A check box with a caption. The user's click, anywhere in its rectangle,
// or the space bar toggles it and runs the click event through the guard;
// setting the state from code runs no event.

#include "control.h"
#include "whole_rect_button.h"

#include <QCheckBox>

#include <functional>

namespace ui {

class TCheckBox : public TControl<WholeRectButton<QCheckBox>> {
public:
    TCheckBox(QWidget* parent, Bounds b, const QString& caption, bool checked = false);

    QString caption() const { return widget_->text(); }
    bool checked() const { return widget_->isChecked(); }
    void set_checked(bool on);

    std::function<void()> OnClick;
};

}  // namespace ui
