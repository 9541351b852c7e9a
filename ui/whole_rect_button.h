#pragma once
// Radio buttons and check boxes take a click anywhere in their rectangle,
// not only over the indicator and the caption as Qt's buttons do.

#include <QPoint>

namespace ui {

template <class Button>
class WholeRectButton : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& position) const override { return this->rect().contains(position); }
};

}  // namespace ui
