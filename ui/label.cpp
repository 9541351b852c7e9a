/*
 * Sets up a caption from its look and relays clicks to OnClick, which is read at each click and so
 * may be assigned after construction. The first caption and later ones go through set_caption,
 * which also refits an auto-sized label.
 */
#include "label.h"

namespace ui {

TLabel::TLabel(QWidget* parent, Bounds b, const QString& caption, const LabelLook& look)
    : TControl(parent, b), auto_size_(look.auto_size) {
    mark_graphic_control(widget_);
    widget_->setFont(make_font(look.font));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, look.font.colour);
    palette.setColor(QPalette::Window, look.background);
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(look.background.alpha() != 0);
    widget_->setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    widget_->on_click = [this] {
        if (OnClick) OnClick();
    };
    // Comes after the font, since an auto-sized label is measured in it.
    set_caption(caption);
}

void TLabel::set_caption(const QString& text) {
    widget_->setText(text);
    if (auto_size_) widget_->resize(widget_->sizeHint());
}

QString box_named(const TLabel& label, const QString& which) {
    const QString name = QStringLiteral("«%1»").arg(label.caption());
    return which.isEmpty() ? name : name + QLatin1Char(' ') + which;
}

}  // namespace ui
