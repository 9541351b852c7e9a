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
#include "ui/list_box.h"

#include <QWidget>

#include <functional>

namespace ui {

// `shown` is what the boxes showed when the window last showed a record
// (or its designed texts); the window keeps it up to date. `stored_differs`
// tells whether storing the window's values would make a save write
// something other than the files hold (table_files::store_would_differ_from_files).
bool table_editor_has_unsaved_edits(const QWidget& window, const table_files::TEditedTable& table,
                                    const TTypedTexts& shown, const std::function<bool()>& stored_differs) noexcept;

// A table editor's TEditorWindow::load_files_again: its own Load (`load`,
// which shows record current), then, when the files hold fewer records
// than that number, the last of them (`show` shows it). A list with one
// entry per record loses the entries of records the files no longer hold.
void load_table_again(table_files::TEditedTable& table, const std::function<void()>& load,
                      const std::function<void()>& show, TListBox* record_list);

// The "+" of a table editor: `add_and_save` adds a record (and its list
// entry) and saves. When the save ends on the user's answer to its
// question over another program's change ("Отмена", "Загрузить заново"),
// the record and any entry added are taken back before the answer goes
// on, so that no later save writes a record the user never saw saved, nor
// a second "+" adds two.
void add_record_and_save(table_files::TEditedTable& table, TListBox& record_list,
                         const std::function<void()>& add_and_save);

// The save that choosing a record in the list performs first: when it
// ends on such an answer, the list selects the record shown again.
void save_before_selecting(TListBox& record_list, std::int32_t shown_record, const std::function<void()>& save);

// The files of the table's last Load or Save: the records file and the
// names files it writes; none before either.
std::vector<std::string> own_table_files(const table_files::TEditedTable& table);

}  // namespace ui
