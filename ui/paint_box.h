#pragma once
// A paint box: a picture that the program paints into through its canvas
// and that the widget shows. Painting has no effect of its own beyond the
// picture; the widget is repainted from it once per batch of operations.

#include "canvas.h"
#include "click.h"
#include "control.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace ui {

class PaintBoxWidget : public Clickable<QWidget> {
public:
    explicit PaintBoxWidget(QWidget* parent);

    QImage& picture() noexcept { return picture_; }
    // Asks for one repaint, however many operations follow before it.
    void picture_changed();
    // Lays a picture with transparent parts over this one, its top-left
    // corner at origin in this picture's pixels.
    void lay_over(const QImage& layer, QPoint origin);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage picture_;
    bool repaint_pending_ = false;
};

class TPaintBox : public TControl<PaintBoxWidget> {
public:
    // The picture starts in the colour of the window behind it.
    TPaintBox(QWidget* parent, Bounds b);

    TCanvas& canvas() noexcept { return canvas_; }
    const QImage& picture() const noexcept { return widget_->picture(); }

    // A press and release of the left button on the box (see click.h).
    std::function<void()> OnClick;

private:
    TCanvas canvas_;
};

}  // namespace ui
