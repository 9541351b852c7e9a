#pragma once
// A push button. An ampersand in the caption marks the access key
// ("&Сохранить" underlines С and answers Alt+С in any layout; see
// keyboard.h).

#include "control.h"

#include <QPushButton>

#include <functional>

namespace ui {

class TButton : public TControl<QPushButton> {
public:
    TButton(QWidget* parent, Bounds b, const QString& caption);

    QString caption() const { return widget_->text(); }

    std::function<void()> OnClick;
};

}  // namespace ui
