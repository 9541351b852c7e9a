#include "form_canvas.h"

#include "control.h"
#include "paint_box.h"

#include <QPainter>

namespace ui {

class TFormCanvas::Layer : public QWidget {
public:
    explicit Layer(QWidget* form) : QWidget(form) {
        mark_graphic_control(this);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(form->rect());
        picture_ = QImage(form->size(), QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::transparent);
        stack_beneath_windowed_controls(form);
        show();
    }

    void lay_over(const QImage& layer) {
        {
            QPainter painter(&picture_);
            painter.drawImage(0, 0, layer);
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }

private:
    void stack_beneath_windowed_controls(QWidget* form) {
        for (QObject* child : form->children()) {  // bottom first
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && widget != this && !is_graphic_control(widget)) {
                stackUnder(widget);
                return;
            }
        }
    }

    QImage picture_;
};

TFormCanvas::TFormCanvas(QWidget* form) : form_(form), canvas_(surface_) {}

void TFormCanvas::paint(const std::function<void(TCanvas&)>& painting) {
    if (surface_.size() != form_->size()) surface_ = QImage(form_->size(), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
    painting(canvas_);
    for (QObject* child : form_->children()) {
        // Our widgets carry no meta-object of their own, so qobject_cast cannot tell them apart.
        if (auto* box = dynamic_cast<PaintBoxWidget*>(child)) box->lay_over(surface_, -box->pos());
    }
    if (!layer_) layer_ = new Layer(form_);
    layer_->lay_over(surface_);
}

}  // namespace ui
