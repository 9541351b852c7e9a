#pragma once
// A check box with its caption. A click anywhere in its rectangle toggles
// it and runs the click event through the guard; setting the state from
// code runs no event.

#include "control.h"

#include <QCheckBox>

#include <functional>

namespace ui {

class CheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

class TCheckBox : public TControl<CheckBoxWidget> {
public:
    TCheckBox(QWidget* parent, Bounds b, const QString& caption, bool checked = false);

    QString caption() const { return widget_->text(); }
    bool checked() const { return widget_->isChecked(); }
    void set_checked(bool on);

    std::function<void()> OnClick;
};

}  // namespace ui
