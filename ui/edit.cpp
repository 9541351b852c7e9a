/*
 * Sends both kinds of change to OnChange by separate paths: the user's edits through the widget's
 * signal and the guard, code's through a direct call in set_text.
 */
#include "edit.h"

#include "ui/guard.h"
#include "ui/painting/text.h"

namespace ui {

TEdit::TEdit(QWidget* parent, Bounds b, const QString& text, const FontLook& font) : TControl(parent, b) {
    widget_->setFont(make_font(font));
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Text, font.colour);
    widget_->setPalette(palette);
    widget_->set_text_from_code(text);
    widget_->setCursorPosition(0);
    // Qt does not send textEdited for setText, so set_text has to run OnChange itself.
    QObject::connect(widget_, &QLineEdit::textEdited, connections(), [this] {
        if (OnChange) guarded(OnChange, widget_->window());
    });
}

std::string TEdit::text() const { return to_ansi(widget_->text()); }

void TEdit::set_text(const QString& text) {
    const QString before = widget_->text();
    if (before == text) return;
    widget_->set_text_from_code(text);
    // Reads the widget again, so nothing runs if it still holds the old text.
    if (widget_->text() != before && OnChange) OnChange();
}

void TEdit::set_text(const std::string& ansi) { set_text(to_qstring(ansi)); }

}  // namespace ui
