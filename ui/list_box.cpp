/*
 * Keeps a list view's selection in step with selected_, the last row acted on, so that a real
 * change by the user can be told from a repeat. The user's moves arrive through selectionChanged
 * in user_selected(), which runs OnClick through the guard. Methods that change entries or the
 * selection from code block the selection model's signals first, so they do not end up there.
 */
#include "list_box.h"

#include "ui/guard.h"
#include "item_height.h"
#include "runtime/exceptions.h"

#include <QSignalBlocker>


namespace ui {

TListBox::TListBox(QWidget* parent, Bounds b, int item_height)
    : TControl(parent, b), entries_(new EntryList(widget_)) {
    // setModel() gives the view a new selection model, so it has to come before the connection
    // below.
    widget_->setModel(entries_);
    widget_->setSelectionMode(QAbstractItemView::SingleSelection);
    widget_->setUniformItemSizes(true);
    set_item_height(widget_, item_height);
    // The selection, not Qt's current item, is the selected entry: Qt makes
    // an item current when the box merely receives the focus.
    QObject::connect(widget_->selectionModel(), &QItemSelectionModel::selectionChanged, connections(),
                     [this] { user_selected(); });
}

QString TListBox::item(int position) const {
    return position >= 0 && position < entries_->size() ? entries_->at(position) : QString();
}

void TListBox::add_item(const QString& text) {
    const QSignalBlocker block(widget_->selectionModel());
    entries_->append(text);
}

void TListBox::set_items(const std::vector<QString>& items) {
    const QSignalBlocker block(widget_->selectionModel());
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& text : items) texts.append(text);
    entries_->set(texts);
    // With -1 here, the user's next choice counts as a change even on the same row as before.
    selected_ = -1;
}

void TListBox::set_item(int position, const QString& text) {
    if (position < 0 || position > entries_->size()) throw runtime::EListError();
    const QSignalBlocker block(widget_->selectionModel());
    if (position == entries_->size()) entries_->append(text);
    else entries_->replace(position, text);
}

void TListBox::remove_items_from(int position) {
    const QSignalBlocker block(widget_);
    const QSignalBlocker block_selection(widget_->selectionModel());
    entries_->truncate(position);
    // Cut to 3 entries, a selected row 4 becomes -1, while row 2 stays.
    if (selected_ >= entries_->size()) selected_ = -1;
}

void rename_list_entry(TListBox& list, int position, const QString& text) {
    if (position >= 0 && position <= list.item_count()) list.set_item(position, text);
}

int TListBox::item_index() const {
    const auto rows = widget_->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TListBox::user_selected() {
    const int now = item_index();
    if (now < 0) {
        // Clicking below the last entry would take the selection away; the
        // entry stays selected, as in any single-choice list.
        set_item_index(selected_);
        return;
    }
    if (now == selected_) return;
    // Stored before OnClick runs, so a selection the handler sets itself is not overwritten
    // afterwards.
    selected_ = now;
    if (OnClick) guarded(OnClick, widget_->window());
}

void TListBox::set_item_index(int position) {
    const QSignalBlocker block(widget_->selectionModel());
    if (position >= 0 && position < entries_->size()) {
        widget_->selectionModel()->setCurrentIndex(entries_->index(position), QItemSelectionModel::ClearAndSelect);
        selected_ = position;
    } else {
        widget_->clearSelection();
        selected_ = -1;
    }
    // The view learns of selection changes by the signals blocked above, so it has to be told to
    // repaint.
    widget_->viewport()->update();
}

}  // namespace ui
