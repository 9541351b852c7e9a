#pragma once
// The watch on the working folder that keeps an editor window up to date
// with what other programs save there.
//
// When the file system tells of a change in the folder or in one of the
// window's files, or when the window becomes active (a network folder may
// tell nothing), the watch waits a moment for the folder to settle and for
// any save that holds the folder lock to end, then compares the files with
// what the window last saw of them, by their bytes:
// - the window's own files (TEditorWindow::own_files) that another program
//   changed are loaded again (load_files_again) when nothing in the window
//   is unsaved; with unsaved edits nothing changes, and the next save asks
//   (save/save_conflicts.h);
// - each followed list (TEditorWindow::followed_lists) whose file another
//   program changed is read again.
// A file that went away loads or reads nothing. Nothing runs while nothing
// changes: no timer ticks between notices. While a handler runs or a box
// is open, the check waits until they are done.

#include "editor_window.h"

#include <QWidget>

namespace ui {

// Watches the folder for the window for as long as it lives.
void watch_folder_for(QWidget& window, TEditorWindow& editor);

}  // namespace ui
