#pragma once
// The canvas of a window itself. What is painted on it lands on the
// window's surface: where it falls on one of the window's paint boxes it
// goes into that box's picture, so the box's next painting covers it;
// elsewhere it stays on a layer that lies above the labels and bevels and
// beneath the windowed controls, made when something is first painted.

#include "canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace ui {

class TFormCanvas {
public:
    explicit TFormCanvas(QWidget* form);
    TFormCanvas(const TFormCanvas&) = delete;
    TFormCanvas& operator=(const TFormCanvas&) = delete;

    // Runs painting on a canvas over the window's client area, then lays
    // what it painted onto the window. The brush colour carries over from
    // one painting to the next.
    void paint(const std::function<void(TCanvas&)>& painting);

private:
    class Layer;

    QWidget* form_;
    Layer* layer_ = nullptr;  // owned by the window, made at the first painting
    QImage surface_;
    TCanvas canvas_;
};

}  // namespace ui
