#pragma once
// When closing a table editor's window asks first (see close_prompt.h):
// when the boxes hold text that differs from the shown record as stored,
// that is, when its Save would change the record. Until the first complete
// Load the boxes show their designed texts, which are no edit: only what
// the user changed there since the window opened counts.

#include "table_files/edited_table.h"

#include <QWidget>

#include <functional>

namespace ui {

// Call once the window shows its designed texts. store_would_change tells
// whether storing the window's values would change the table (see
// table_files::store_would_change); save is the window's Save handler.
void ask_before_closing_table_editor(QWidget& window, const table_files::TEditedTable& table,
                                     std::function<bool()> store_would_change, std::function<void()> save);

}  // namespace ui
