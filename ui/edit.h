#pragma once
// A one-line edit box. Its change event runs on every change of the text,
// typed by the user (through the guard) or set by code (as a direct nested
// call); setting the text it already shows is no change. It holds one line
// of any length (see line_edit.h).

#include "control.h"
#include "ui/painting/fonts.h"
#include "line_edit.h"

#include <functional>
#include <string>

namespace ui {

class TEdit : public TControl<LineEditWidget> {
public:
    TEdit(QWidget* parent, Bounds b, const QString& text, const FontLook& font = {});

    QString qtext() const { return widget_->text(); }
    // The text as Windows-1251 bytes; see to_ansi.
    std::string text() const;

    void set_text(const QString& text);
    void set_text(const std::string& ansi);
    void set_text(const char*) = delete;  // say which: QStringLiteral or std::string

    std::function<void()> OnChange;
};

}  // namespace ui
