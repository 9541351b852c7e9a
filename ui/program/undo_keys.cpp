/*
 * An application-wide event filter that turns the undo and redo keys of one window into calls of
 * its two handlers. The filter passes on key presses sent to that window's widgets, and
 * edit_command_of reads the command from the key and its modifiers alone. A recognised press ends
 * here, so the focused widget never sees it.
 */
#include "undo_keys.h"

#include "ui/guard.h"
#include "ui/keyboard.h"

#include <QApplication>

namespace ui {

namespace {

// The Latin letter of the key pressed, upper case, whatever the layout.
QChar latin_letter(const QKeyEvent& key) {
    // Qt's codes for keys such as Shift or F1 lie above 0xFFFF; cut to 16 bits they could pass for
    // a character.
    const int code = key.key();
    if (code < 0x20 || code > 0xFFFF) return {};
    const QChar pressed = QChar(static_cast<char16_t>(code)).toUpper();
    if (pressed >= u'A' && pressed <= u'Z') return pressed;
    return same_key_in_other_layout(pressed);
}

class UndoKeys : public QObject {
public:
    UndoKeys(QWidget& window, std::function<void()> undo, std::function<void()> redo)
        : QObject(&window), window_(window), undo_(std::move(undo)), redo_(std::move(redo)) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
        // A dialog opened over the window is a window() of its own, so its keys pass through.
        if (static_cast<QWidget*>(receiver)->window() != &window_) return false;
        switch (edit_command_of(*static_cast<const QKeyEvent*>(event))) {
        case EditCommand::Undo: guarded(undo_); return true;
        case EditCommand::Redo: guarded(redo_); return true;
        case EditCommand::None: return false;
        }
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> undo_;
    std::function<void()> redo_;
};

}  // namespace

EditCommand edit_command_of(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return EditCommand::None;
    const bool shift = modifiers & Qt::ShiftModifier;
    const QChar letter = latin_letter(key);
    if (letter == u'Z') return shift ? EditCommand::Redo : EditCommand::Undo;
    if (letter == u'Y' && !shift) return EditCommand::Redo;
    return EditCommand::None;
}

void install_undo_keys(QWidget& window, std::function<void()> undo, std::function<void()> redo) {
    // The filter is the window's child and dies with it, which also takes it off the application.
    // Whatever the handlers refer to must live as long.
    qApp->installEventFilter(new UndoKeys(window, std::move(undo), std::move(redo)));
}

}  // namespace ui
