#pragma once
// When closing a table editor's window asks first (see close_prompt.h):
// when text typed into its boxes differs from the shown record as stored.
// What the boxes show is taken whenever the window shows a record (and
// once it shows its designed texts, which are no edit either); only boxes
// changed since then count, and of those only values whose store would
// change the record: a level typed as "04" over 4 loses nothing, and a
// value that no list entry shows, left as it is, is no edit. Before the
// first complete Load any change of the designed texts counts.

#include "table_files/edited_table.h"
#include "typed_texts.h"

#include <QWidget>

#include <functional>

namespace ui {

// `shown` is what the boxes showed when the window last showed a record;
// the window keeps it up to date. store_would_change tells whether storing
// the window's values would change the table (see
// table_files::store_would_change); save is the window's Save handler.
void ask_before_closing_table_editor(QWidget& window, const table_files::TEditedTable& table,
                                     const TTypedTexts& shown, std::function<bool()> store_would_change,
                                     std::function<void()> save);

}  // namespace ui
