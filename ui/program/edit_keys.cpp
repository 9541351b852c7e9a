/*
 * Turns Ctrl key presses in a window into undo, redo and save. Each install call adds a filter to
 * the application, which sees a press before the focused widget does; the filter asks
 * edit_command_of for the command, runs its own matching action under guarded and swallows the
 * press. Presses in other windows and commands without an action here pass on.
 */
#include "edit_keys.h"

#include "ui/button.h"
#include "ui/guard.h"
#include "ui/keyboard.h"

#include <QApplication>

#include <utility>
#include <vector>

namespace ui {

namespace {

// The Latin letter of the key pressed, upper case, whatever the layout.
QChar latin_letter(const QKeyEvent& key) {
    const int code = key.key();
    // Qt's special keys, such as Escape at 0x01000000, do not fit in a char16_t and would be cut
    // to a wrong character.
    if (code < 0x20 || code > 0xFFFF) return {};
    const QChar pressed = QChar(static_cast<char16_t>(code)).toUpper();
    if (pressed >= u'A' && pressed <= u'Z') return pressed;
    return same_key_in_other_layout(pressed);
}

struct KeyAction {
    EditCommand command;
    std::function<void()> action;
    bool repeats = true;  // whether a key held down runs it again
};

// Runs the actions of their keys pressed anywhere in one window, as user
// events.
class WindowKeys : public QObject {
public:
    // The window is the parent, so the filter is deleted with it, and Qt drops a deleted filter
    // from the application.
    WindowKeys(QWidget& window, std::vector<KeyAction> actions)
        : QObject(&window), window_(window), actions_(std::move(actions)) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // An application filter also sees events sent to objects that are not widgets, for which
        // the cast below would be invalid.
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType()) return false;
        if (static_cast<QWidget*>(receiver)->window() != &window_) return false;
        const auto& key = *static_cast<const QKeyEvent*>(event);
        const EditCommand command = edit_command_of(key);
        for (const KeyAction& action : actions_) {
            if (action.command != command) continue;
            // A repeat that is not run is still swallowed, so it does not reach the focused
            // widget.
            if (action.repeats || !key.isAutoRepeat()) guarded(action.action, &window_);
            return true;
        }
        return false;
    }

private:
    QWidget& window_;
    std::vector<KeyAction> actions_;
};

void install_window_keys(QWidget& window, std::vector<KeyAction> actions) {
    qApp->installEventFilter(new WindowKeys(window, std::move(actions)));
}

}  // namespace

EditCommand edit_command_of(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return EditCommand::None;
    const bool shift = modifiers & Qt::ShiftModifier;
    const QChar letter = latin_letter(key);
    if (letter == u'Z') return shift ? EditCommand::Redo : EditCommand::Undo;
    // Ctrl+Shift+Y and Ctrl+Shift+S are no commands and pass on.
    if (letter == u'Y' && !shift) return EditCommand::Redo;
    if (letter == u'S' && !shift) return EditCommand::Save;
    return EditCommand::None;
}

void install_undo_keys(QWidget& window, std::function<void()> undo, std::function<void()> redo) {
    install_window_keys(window, {{EditCommand::Undo, std::move(undo)}, {EditCommand::Redo, std::move(redo)}});
}

void install_save_key(QWidget& window, TButton& save_button) {
    // The action keeps a reference, so the button must exist for as long as keys can reach the
    // window.
    install_window_keys(window, {{EditCommand::Save, [&save_button] { save_button.widget()->click(); }, false}});
}

}  // namespace ui
