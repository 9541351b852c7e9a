#pragma once
// A multi-line edit box that wraps long lines at its width: Enter starts a
// new line, Tab moves on to the next control, and it has no scroll bars.
//
// Its lines are the lines as the box shows them: a typed line that the box
// wraps counts as several. They are laid out at the box's width whenever
// they are asked for, so they are the same before the window is shown.
//
// The change event runs on every change of the text, typed by the user
// (through the guard) or set by code (as a direct nested call); setting
// the text the box already holds is no change.

#include "control.h"
#include "ui/painting/fonts.h"

#include <QPlainTextEdit>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui {

class TMemo : public TControl<QPlainTextEdit> {
public:
    // Without a font the box takes the window's.
    TMemo(QWidget* parent, Bounds b, const QString& text, const std::optional<FontLook>& font = {});

    // The text: the typed lines joined with "\n", characters as typed.
    QString qtext() const;
    void set_text(const QString& text);
    void clear() { set_text(QString()); }

    // The lines as the box shows them, wrapped ones counting as several;
    // the text of a typed line is the concatenation of its shown lines.
    QStringList lines() const;

    std::function<void()> OnChange;

private:
    void user_changed();
    // The width in pixels that a line of text may take.
    qreal line_width() const;

    QString known_text_;
};

}  // namespace ui
