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

#include <functional>
#include <string>
#include <vector>

namespace ui {

class TButton;

// A list that a window shows from a file it does not own (the loot
// editor's item names, the spawn editor's ground): the file's name, and
// what reads the list again when another program changed the file. The
// reading leaves the record being edited and its unsaved texts alone.
struct TFollowedList {
    std::string file_name;
    std::function<void()> read_again;
};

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

    // The files of the window's last Load or Save that it writes (the item
    // editor's two; a map editor's of the map last loaded or saved; none
    // before either).
    virtual std::vector<std::string> own_files() const = 0;
    // Loads those files again, as the window's own Load does, and keeps the
    // record shown by its number (the last there is when there are fewer);
    // a map editor loads the map of own_files() again, whatever number its
    // box shows. What was unsaved is dropped. Raises as that Load does.
    virtual void load_files_again() = 0;
    // The lists it shows from files it does not own; none by default.
    virtual std::vector<TFollowedList> followed_lists();

protected:
    ~TEditorWindow() = default;
};

// "Изменения не сохранены. Сохранить их перед закрытием?"
QString plain_unsaved_edits_question();

// The editor that a window is, or none for a window that edits no files.
TEditorWindow* editor_window_of(QWidget& window);


// The shell's part of an editor window: the close question; the save key
// Ctrl+S, which presses save_button as a click does (nothing while it is
// disabled) wherever the focus lies in the window (edit_keys.h); and the
// watch on the folder (folder_watch.h), which loads the window's own files
// again when another program changed them and nothing is unsaved, and
// reads its followed lists again.
void install_editor_shell(QWidget& window, TEditorWindow& editor, TButton& save_button);

// A window of an editor beside its main window (the loot names window):
// editor_window_of(secondary) is then the main window's editor.
void count_as_part_of(QWidget& secondary, QWidget& main_window);

}  // namespace ui
