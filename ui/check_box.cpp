/*
 * Runs OnClick from Qt's clicked signal, which setChecked does not emit.
 */
#include "check_box.h"

#include "ui/guard.h"
#include "keyboard.h"

namespace ui {

TCheckBox::TCheckBox(QWidget* parent, Bounds b, const QString& caption, bool checked) : TControl(parent, b) {
    set_button_caption(widget_, caption);
    widget_->setChecked(checked);
    QObject::connect(widget_, &QAbstractButton::clicked, connections(), [this] {
        // Qt toggles the box before it emits clicked, so checked() already gives the new state
        // here.
        if (OnClick) guarded(OnClick, widget_->window());
    });
}

void TCheckBox::set_checked(bool on) { widget_->setChecked(on); }

}  // namespace ui
