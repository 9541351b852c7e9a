#include "radio_button.h"

#include "ui/guard.h"
#include "keyboard.h"

namespace ui {

TRadioButton::TRadioButton(QWidget* parent, Bounds b, const QString& caption, bool checked)
    : TControl(parent, b) {
    set_button_caption(widget_, caption);
    widget_->setChecked(checked);
    // A user's click toggles the button first, then reports the click; a
    // click on the checked button reports the click alone.
    QObject::connect(widget_, &QAbstractButton::toggled, connections(), [this](bool on) {
        if (on) checked_by_user_ = true;
    });
    QObject::connect(widget_, &QAbstractButton::clicked, connections(), [this] {
        if (!checked_by_user_) return;
        checked_by_user_ = false;
        if (OnClick) guarded(OnClick, widget_->window());
    });
}

TRadioGroup::TRadioGroup(QWidget* parent, Bounds b, const QString& caption) : TControl(parent, b) {
    widget_->setTitle(caption);
}

}  // namespace ui
