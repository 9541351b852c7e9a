#pragma once
// Helpers for tests that drive a window as a user would: a recorder in
// place of the message boxes, user actions on the controls, and grabs of
// windows into PNG files.
//
// The mouse and the keyboard reach a window as they do on a screen: a
// click is a press and a release sent to the top-level window at window
// coordinates, and Qt's own hit testing and stacking pick the control that
// receives it; keys go to the window, which hands them to its focus. A
// click aimed at a control that something else covers at that point (or
// that is hidden) fails the test that makes it, and reaches whatever lies
// there, as the user's click would.

#include "ui/guard.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/program/close_prompt.h"
#include "ui/program/question.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/list_box.h"
#include "ui/memo.h"
#include "ui/paint_box.h"
#include "ui/radio_button.h"
#include "ui/value_list_editor.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

// Shows a QString in a failure as the text it holds.
void PrintTo(const QString& text, std::ostream* out);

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

// Mouse: a left-button click at the centre of the control, or at a point
// of the widget in its own coordinates.
void click(TButton& button);
void click(TRadioButton& button);
void click(TCheckBox& box);
void click_at(QWidget* widget, QPoint position);
// Press, release, press (which the window reports as a double click) and
// release at one point.
void double_click_at(QWidget* widget, QPoint position);
// The button pressed at one point of the widget and released at another,
// which may lie outside it.
void press_and_release(QWidget* widget, QPoint press, QPoint release);
void choose(TComboBox& combo, int position);            // opens the drop-down list, clicks the entry
void select_entry(TListBox& list, int position);        // a click on the entry

// Keyboard: the focus goes to the control (as by Tab), then the keys.
void type_text(TEdit& edit, const QString& text);      // appends keystrokes
void replace_text(TEdit& edit, const QString& text);   // selects all, types
void clear_text(TEdit& edit);                           // deletes every character
void press_backspace(TEdit& edit);                      // at the end of the text
void type_into(TComboBox& combo, const QString& text);  // replaces the edit line
// Keystrokes at the end of a multi-line box; "\n" is the Enter key.
void type_text(TMemo& memo, const QString& text);
// Selects the whole box with the select-all key (Ctrl+A), then types.
void replace_text(TMemo& memo, const QString& text);
// Alt with the key that gives the letter in the active layout: Alt+С in a
// Russian one, Alt+C in a Latin one. The focus stays where it is.
void press_access_key(QWidget* focus, QChar letter);
// One key (with modifiers) to the window of the widget holding the focus.
void press_key(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The standard paste key (Ctrl+V) with text on the clipboard.
void paste(QWidget* focus, const QString& text);
// Ctrl with the key that gives the letter in the active layout (Ctrl+Z in
// a Latin one, Ctrl+Я in a Russian one), with Shift when asked.
void press_ctrl_key(QWidget* focus, QChar letter, bool with_shift = false);

// Answers every question that a window asks (ui/program/question.h), in
// place of the box, for as long as it lives: each with the answer of the
// next caption given (the last caption answers every later question), and
// keeps the questions. A question that offers no such answer fails the
// test and is answered as Escape answers it. Questions that no one answers
// so fail the test too.
class QuestionAnswers {
public:
    explicit QuestionAnswers(QStringList captions);
    ~QuestionAnswers();
    QuestionAnswers(const QuestionAnswers&) = delete;
    QuestionAnswers& operator=(const QuestionAnswers&) = delete;

    int asked() const noexcept { return static_cast<int>(questions_.size()); }
    const std::vector<TQuestion>& questions() const noexcept { return questions_; }

private:
    QStringList captions_;
    std::vector<TQuestion> questions_;
    QuestionAnswerer previous_;
};

// Answers the question that closing a window with unsaved edits asks.
class CloseAnswers : public QuestionAnswers {
public:
    explicit CloseAnswers(CloseAnswer answer) : QuestionAnswers({caption_of(answer)}) {}
};
// Closes the window as its close key does; returns whether it closed.
bool close_window(QWidget& window);

// What closing a window with a given answer to its question came to.
struct CloseOutcome {
    bool asked = false;
    bool closed = false;
    friend bool operator==(const CloseOutcome&, const CloseOutcome&) = default;
};
CloseOutcome close_answering(QWidget& window, CloseAnswer answer);
void PrintTo(const CloseOutcome& outcome, std::ostream* out);

// Value list editor actions, sent to the window at its coordinates, so
// that the window's own hit testing picks the cell.
void click_value(TValueListEditor& grid, int row);           // scrolls to the row first
void click_key(TValueListEditor& grid, int row);
// Clicks the value cell and types: the first key opens the cell's editor
// (replacing its text), the rest go to the editor, which stays open.
void type_into_value(TValueListEditor& grid, int row, const QString& text);
// Types into the grid: into the editor of the cell being edited, else into
// the grid, whose first key then opens the selected cell's editor.
void type_in_grid(TValueListEditor& grid, const QString& text);
// A key for the grid: to the editor of the cell being edited, else to the
// grid itself.
void press_grid_key(TValueListEditor& grid, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Whether a cell of the grid is being edited, and the text in its editor.
bool is_editing(const TValueListEditor& grid);
QString editor_text(const TValueListEditor& grid);

// The first line of a message: the platform's own, without the line the
// window adds about a file or a box.
QString first_line(const QString& message);
// The working folder, as a message names it: its absolute path.
QString folder_path();

// The entries of a list box, in order.
QStringList entries(const TListBox& list);

// The pixels of a widget as they are drawn now.
QImage grab(QWidget* widget);
// The pixels of a widget as its window shows them on the screen: what was
// last painted there, which may be older than what grab() draws. First
// lets the window handle what is pending, repaints included.
QImage shown(QWidget* widget);
// A picture beside a paint box, painted with every operation as it comes:
// what the box must show after the same painting.
class PaintedInFull {
public:
    // Starts from what the box holds now, its canvas's brush colour too.
    explicit PaintedInFull(const TPaintBox& box);
    PaintedInFull(const PaintedInFull&) = delete;
    PaintedInFull& operator=(const PaintedInFull&) = delete;

    TCanvas& canvas() noexcept { return canvas_; }
    const QImage& picture() const noexcept { return picture_; }

private:
    QImage picture_;
    TCanvas canvas_;
};

// Whether a window's icon shows, at each size its menu entry has in
// packaging/icons (16 to 64 pixels), the pixels of that entry's PNG file:
// menu_icon_is(form.windowIcon(), "rpg-loot-editor").
bool menu_icon_is(const QIcon& icon, const QString& command);

// Saves a grab of the widget into the screenshot folder (SCREENSHOT_DIR,
// else ./screenshots) as name.png; returns the file's path.
std::string save_screenshot(QWidget* widget, const std::string& name);

}  // namespace ui::testing
