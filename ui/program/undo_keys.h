#pragma once
// The undo and redo keys of a window: Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, wherever the focus lies in the window (a text box's
// own undo does not take them). They answer in any keyboard layout: in a
// Russian one the same keys (Ctrl+Я, Ctrl+Н) do the same.

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace ui {

enum class EditCommand { None, Undo, Redo };

// What a key press asks for.
EditCommand edit_command_of(const QKeyEvent& key);

// Runs undo or redo, as user events (a failure shows its message), when
// their keys are pressed in the window.
void install_undo_keys(QWidget& window, std::function<void()> undo, std::function<void()> redo);

}  // namespace ui
