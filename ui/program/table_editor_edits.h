#pragma once
// Whether a table editor's window holds edits that its files do not
// (TEditorWindow::has_unsaved_edits of the item, loot, monster and quest
// editors).
//
// Once the table knows its files (a Load or a Save succeeded), it is
// whether a Save now would write something else: the table as it is while
// the boxes show what they showed when the window last showed a record (a
// save that failed left its values in memory, and the files as they were),
// else with the boxes' values stored into it. A level typed as "04" over 4
// loses nothing, and a value that no list entry shows, left as it is, is no
// edit. Before that, any change of the texts the window opened with counts.

#include "table_files/edited_table.h"
#include "typed_texts.h"

#include <QWidget>

#include <functional>

namespace ui {

// `shown` is what the boxes showed when the window last showed a record
// (or its designed texts); the window keeps it up to date. `stored_differs`
// tells whether storing the window's values would make a save write
// something other than the files hold (table_files::store_would_differ_from_files).
bool table_editor_has_unsaved_edits(const QWidget& window, const table_files::TEditedTable& table,
                                    const TTypedTexts& shown, const std::function<bool()>& stored_differs) noexcept;

}  // namespace ui
