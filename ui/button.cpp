/*
 * Passes a push button's clicks to OnClick, looked up at each click, so it may be set after
 * construction.
 */
#include "button.h"

#include "ui/guard.h"
#include "keyboard.h"

namespace ui {

TButton::TButton(QWidget* parent, Bounds b, const QString& caption) : TControl(parent, b) {
    set_button_caption(widget_, caption);
    // In a dialog, Qt would otherwise let Return press the focused button.
    widget_->setAutoDefault(false);
    QObject::connect(widget_, &QPushButton::clicked, connections(), [this] {
        if (OnClick) guarded(OnClick, widget_->window());
    });
}

}  // namespace ui
