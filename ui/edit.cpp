#include "edit.h"

#include "application.h"
#include "text.h"

namespace ui {

TEdit::TEdit(QWidget* parent, Bounds b, const QString& text, const FontLook& font) : TControl(parent, b) {
    widget_->setFont(make_font(font));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Text, font.colour);
    widget_->setPalette(palette);
    widget_->setText(text);
    widget_->setCursorPosition(0);
    QObject::connect(widget_, &QLineEdit::textEdited, connections(), [this] {
        if (OnChange) guarded(OnChange);
    });
}

std::string TEdit::text() const { return to_ansi(widget_->text()); }

void TEdit::set_text(const QString& text) {
    if (widget_->text() == text) return;
    widget_->setText(text);
    if (OnChange) OnChange();
}

void TEdit::set_text(const std::string& ansi) { set_text(to_qstring(ansi)); }

}  // namespace ui
