#pragma once
// Helpers for tests that drive a window as a user would: a recorder in
// place of the message boxes, user actions on the controls, and grabs of
// windows into PNG files.

#include "ui/application.h"
#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "ui/memo.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <string>

namespace ui::testing {

// Records every message a window shows, for as long as it lives.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QStringList& errors() const noexcept { return errors_; }
    const QStringList& messages() const noexcept { return messages_; }
    // The errors so far, joined, and forgets them.
    QString take_errors();

private:
    QStringList errors_;
    QStringList messages_;
    MessageSink previous_;
};

// User actions: each goes through the Qt widget, as the user's would.
void click(TButton& button);
void click_at(QWidget* widget, QPoint position);
void type_text(TEdit& edit, const QString& text);      // appends keystrokes
void replace_text(TEdit& edit, const QString& text);   // selects all, types
void clear_text(TEdit& edit);                           // deletes every character
void press_backspace(TEdit& edit);                      // at the end of the text
void choose(TComboBox& combo, int position);            // from the drop-down list
void type_into(TComboBox& combo, const QString& text);  // replaces the edit line
void select_entry(TListBox& list, int position);        // a mouse click on it
void press_access_key(QWidget* focus, QChar letter);    // Alt + the letter
// Keystrokes at the end of a multi-line box; "\n" is the Enter key.
void type_text(TMemo& memo, const QString& text);
void press_tab(QWidget* focus);                         // Tab, from that widget

// The pixels of a widget as they are drawn now.
QImage grab(QWidget* widget);
// Saves a grab of the widget into the screenshot folder (SCREENSHOT_DIR,
// else ./screenshots) as name.png; returns the file's path.
std::string save_screenshot(QWidget* widget, const std::string& name);

}  // namespace ui::testing
