/*
 * Builds a program's window from its look and sets the order in which Tab visits its controls. The
 * constructor applies the designed size and place; centring waits for the first showEvent, so a
 * window hidden and shown again is not moved back.
 */
#include "form.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

TForm::TForm(const FormLook& look) : QWidget(nullptr), placement_(look.placement) {
    setWindowTitle(look.caption);
    setFont(make_font(look.font));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, look.colour);
    setPalette(palette);
    setAutoFillBackground(true);
    if (look.border == BorderStyle::None) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(look.width, look.height);
    } else {
        // resize takes the client size, so the frame comes off first: an outer 408 by 327 gives a
        // client area of 400 by 300.
        resize(look.width - kFrameWidth, look.height - kFrameHeight);
    }
    move(look.left, look.top);
    if (look.role == FormRole::Secondary) setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm::showEvent(QShowEvent* event) {
    if (!shown_once_) {
        shown_once_ = true;
        if (placement_ == Placement::ScreenCentre) {
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->availableGeometry();
                move(area.center() - rect().center());
            }
        }
    }
    QWidget::showEvent(event);
}

void set_tab_order(std::initializer_list<QWidget*> widgets) {
    set_tab_order(std::span<QWidget* const>(widgets.begin(), widgets.size()));
}

// No entry may be null: a null previous marks the first widget, the one that takes the focus.
void set_tab_order(std::span<QWidget* const> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        else widget->setFocus(Qt::OtherFocusReason);
        previous = widget;
    }
}

}  // namespace ui
