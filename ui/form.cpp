/*
 * Builds a window from its FormLook and fits it to the screen when it is first shown. The
 * constructor only sets the designed place; showEvent corrects it, using the outer size kept from
 * the look. The tab order functions stand apart and work on any widgets of one window.
 */
#include "form.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace ui {

namespace {

// Where a window with its frame of OUTER_SIZE, designed at DESIGNED, stands
// within AREA (see Placement::AsDesigned).
QPoint fitted_position(QPoint designed, QSize outer_size, const QRect& area) {
    // On an axis from 0 of length 1000, a window of 600 at 700 moves back to 400. One of 1200
    // would have to start at -200, so it gets 0.
    const auto fitted = [](int at, int length, int area_start, int area_length) {
        const int last_start = area_start + area_length - length;
        return at > last_start ? std::max(last_start, area_start) : std::max(at, area_start);
    };
    return {fitted(designed.x(), outer_size.width(), area.x(), area.width()),
            fitted(designed.y(), outer_size.height(), area.y(), area.height())};
}

}  // namespace

TForm::TForm(const FormLook& look)
    : QWidget(nullptr), placement_(look.placement), outer_size_(look.width, look.height) {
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
        // resize takes the client size: an outer 800 by 600 becomes 792 by 573.
        resize(look.width - kFrameWidth, look.height - kFrameHeight);
    }
    move(look.left, look.top);
    if (look.role == FormRole::Secondary) setAttribute(Qt::WA_QuitOnClose, false);
}

void TForm::showEvent(QShowEvent* event) {
    // Later shows skip this, so a window that was moved and hidden reopens where it was.
    if (!shown_once_) {
        shown_once_ = true;
        const bool centred = placement_ == Placement::ScreenCentre;
        const QScreen* screen = centred ? nullptr : QGuiApplication::screenAt(pos());
        // screenAt gives null for a position outside every screen.
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            move(fitted_position(centred ? area.center() - rect().center() : pos(), outer_size_, area));
        }
    }
    QWidget::showEvent(event);
}

void set_tab_order(std::initializer_list<QWidget*> widgets) {
    set_tab_order(std::span<QWidget* const>(widgets.begin(), widgets.size()));
}

// Qt links two widgets at a time, so a, b, c becomes a to b, then b to c. No widget may be null.
void set_tab_order(std::span<QWidget* const> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        else widget->setFocus(Qt::OtherFocusReason);
        previous = widget;
    }
}

}  // namespace ui
