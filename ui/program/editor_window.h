#pragma once
// What every editor window tells the program shell, in one way for all of
// them: whether it holds edits that its files do not, what closing then
// asks, and how those edits are saved.
//
// The close question asks it (close_prompt.h). Whatever else needs to know
// whether a window would lose edits (before it reloads files that another
// program changed, say) asks the same: editor_window_of(window), then
// has_unsaved_edits(). Each program's main window that edits files derives
// from TEditorWindow beside ui::TForm and calls install_editor_shell once
// its controls are made.

#include <QString>
#include <QWidget>

namespace ui {

class TButton;

class TEditorWindow {
public:
    // Whether the window holds edits that its files do not: what its Save
    // would write differs from what the files held at its last successful
    // Load or Save (before either, whether the user changed what the
    // window opened with). Reads the window and changes nothing; never
    // raises, and is cheap enough to ask at any moment.
    virtual bool has_unsaved_edits() const noexcept = 0;
    // Saves those edits with the window's own Save and all its checks;
    // raises as that Save does (ECancelled where the user chose not to go
    // on).
    virtual void save_unsaved_edits() = 0;
    // What closing asks while there are unsaved edits, above its answers
    // "Сохранить", "Не сохранять" and "Отмена"; the plain question unless
    // the window says more.
    virtual QString unsaved_edits_question() const;

protected:
    ~TEditorWindow() = default;
};

// "Изменения не сохранены. Сохранить их перед закрытием?"
QString plain_unsaved_edits_question();

// The editor that a window is, or none for a window that edits no files.
TEditorWindow* editor_window_of(QWidget& window);

// The shell's part of an editor window: the close question, and the save
// key Ctrl+S, which presses save_button as a click does (nothing while it
// is disabled) wherever the focus lies in the window (edit_keys.h).
void install_editor_shell(QWidget& window, TEditorWindow& editor, TButton& save_button);

}  // namespace ui
