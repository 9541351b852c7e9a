#pragma once
// A list box of one-line entries. Its click event runs when the user moves
// the selection with the mouse or the keyboard, not when code does.
//
// A list view over plain texts (see entry_list.h): the same pixels as Qt's
// list widget, without an object for each entry, nor the widget's own
// code in memory (some 90 KiB).

#include "control.h"
#include "entry_list.h"

#include <QListView>

#include <functional>

namespace ui {

class TListBox;

// What a name change does to a record list: the entry at position takes
// the text (replaced, or appended at the end); a position past the end
// renames nothing, where setting the entry would fail.
void rename_list_entry(TListBox& list, int position, const QString& text);

class TListBox : public TControl<QListView> {
public:
    TListBox(QWidget* parent, Bounds b, int item_height = 13);

    int item_count() const { return entries_->size(); }
    QString item(int position) const;
    void add_item(const QString& text);
    void set_items(const std::vector<QString>& items);
    // Replaces the entry at position, appends when position equals the
    // number of entries, and raises EListError beyond; the selection stays.
    void set_item(int position, const QString& text);
    // Removes the entries from position on; a selected one among them
    // leaves nothing selected.
    void remove_items_from(int position);

    int item_index() const;
    void set_item_index(int position);

    std::function<void()> OnClick;

private:
    void user_selected();

    EntryList* entries_;  // owned by the widget
    int selected_ = -1;
};

}  // namespace ui
