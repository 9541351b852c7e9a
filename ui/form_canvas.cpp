#include "form_canvas.h"

#include "paint_box.h"

namespace ui {

TFormCanvas::TFormCanvas(QWidget* form) : form_(form), canvas_(surface_) {}

void TFormCanvas::paint(const std::function<void(TCanvas&)>& painting) {
    if (surface_.size() != form_->size()) surface_ = QImage(form_->size(), QImage::Format_ARGB32_Premultiplied);
    surface_.fill(Qt::transparent);
    painting(canvas_);
    for (QObject* child : form_->children()) {
        // Our widgets carry no meta-object of their own, so qobject_cast cannot tell them apart.
        if (auto* box = dynamic_cast<PaintBoxWidget*>(child)) box->lay_over(surface_, -box->pos());
    }
}

}  // namespace ui
