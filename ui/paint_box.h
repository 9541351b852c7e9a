#pragma once
// A paint box: a picture that the program paints into through its canvas
// and that the widget shows. Painting has no effect of its own beyond the
// picture; what a redraw changed is shown once it is over, and a redraw
// that repeats the one before changes nothing and is not shown at all.

#include "ui/painting/canvas.h"
#include "ui/painting/changed_parts.h"
#include "click.h"
#include "control.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

namespace ui {

class PaintBoxWidget : public Clickable<QWidget> {
public:
    explicit PaintBoxWidget(QWidget* parent);

    TCanvas& canvas() noexcept { return canvas_; }
    const TCanvas& canvas() const noexcept { return canvas_; }
    const QImage& picture() const { return canvas_.picture(); }
    // A new picture of the given size, all in one colour.
    void start_picture(QSize size, const QColor& colour);
    // Lays a picture with transparent parts over this one, its top-left
    // corner at origin in this picture's pixels.
    void lay_over(const QImage& layer, QPoint origin);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show_changes();

    QImage picture_;
    TCanvas canvas_;
    ChangedParts changed_;  // by the redraw in progress
};

class TPaintBox : public TControl<PaintBoxWidget> {
public:
    // The picture starts in the colour of the window behind it.
    TPaintBox(QWidget* parent, Bounds b);

    TCanvas& canvas() noexcept { return widget_->canvas(); }
    const TCanvas& canvas() const noexcept { return widget_->canvas(); }
    const QImage& picture() const { return widget_->picture(); }

    // A press and release of the left button on the box (see click.h).
    std::function<void()> OnClick;
};

}  // namespace ui
