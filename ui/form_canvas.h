#pragma once
// The canvas of a window itself. What is painted on it lands on the
// window's paint boxes: where it falls on one of them it goes into that
// box's picture, which the box shows until its next painting covers it.
// What falls beside every paint box is not kept: nothing in the programs
// ever paints that part of the window again, so it would stay on the
// screen for good (a tile sheet wider than the map over the controls
// beside it).

#include "ui/painting/canvas.h"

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
    // what it painted onto the window's paint boxes. The brush colour
    // carries over from one painting to the next.
    void paint(const std::function<void(TCanvas&)>& painting);

private:
    QWidget* form_;
    QImage surface_;
    TCanvas canvas_;
};

}  // namespace ui
