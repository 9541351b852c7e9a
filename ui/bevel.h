#pragma once
// A lowered frame that groups controls; it draws only its outline.

#include "control.h"

#include <QWidget>

namespace ui {

class BevelWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class TBevel : public TControl<BevelWidget> {
public:
    TBevel(QWidget* parent, Bounds b);
};

}  // namespace ui
