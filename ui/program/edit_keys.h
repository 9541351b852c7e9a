#pragma once
// The editing keys of a window: Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z
// redo, Ctrl+S saves, wherever the focus lies in the window (a text box's
// own undo does not take them). They answer in any keyboard layout: in a
// Russian one the same keys (Ctrl+Я, Ctrl+Н, Ctrl+Ы) do the same.

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace ui {

class TButton;

enum class EditCommand { None, Undo, Redo, Save };

// What a key press asks for.
EditCommand edit_command_of(const QKeyEvent& key);

// Runs undo or redo, as user events (a failure shows its message), when
// their keys are pressed in the window.
void install_undo_keys(QWidget& window, std::function<void()> undo, std::function<void()> redo);

// Presses the window's Save button, as a click does (nothing while it is
// disabled), when Ctrl+S is pressed in the window. Keys held down save
// once: the key's repeats do nothing.
void install_save_key(QWidget& window, TButton& save_button);

}  // namespace ui
