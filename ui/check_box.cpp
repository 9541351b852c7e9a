#include "check_box.h"

#include "application.h"

#include <QSignalBlocker>

namespace ui {

TCheckBox::TCheckBox(QWidget* parent, Bounds b, const QString& caption, bool checked) : TControl(parent, b) {
    widget_->setText(caption);
    widget_->setChecked(checked);
    QObject::connect(widget_, &QAbstractButton::clicked, connections(), [this] {
        if (OnClick) guarded(OnClick);
    });
}

void TCheckBox::set_checked(bool on) {
    const QSignalBlocker block(widget_);
    widget_->setChecked(on);
}

}  // namespace ui
