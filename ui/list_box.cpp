#include "list_box.h"

#include "ui/guard.h"
#include "item_height.h"
#include "runtime/exceptions.h"

#include <QSignalBlocker>

#include <algorithm>

namespace ui {

TListBox::TListBox(QWidget* parent, Bounds b, int item_height) : TControl(parent, b) {
    widget_->setSelectionMode(QAbstractItemView::SingleSelection);
    widget_->setUniformItemSizes(true);
    set_item_height(widget_, item_height);
    // The selection, not Qt's current item, is the selected entry: Qt makes
    // an item current when the box merely receives the focus.
    QObject::connect(widget_, &QListWidget::itemSelectionChanged, connections(), [this] { user_selected(); });
}

QString TListBox::item(int position) const {
    const QListWidgetItem* entry = widget_->item(position);
    return entry ? entry->text() : QString();
}

void TListBox::add_item(const QString& text) {
    const QSignalBlocker block(widget_);
    widget_->addItem(text);
}

void TListBox::set_items(const std::vector<QString>& items) {
    const QSignalBlocker block(widget_);
    widget_->clear();
    selected_ = -1;
    for (const auto& text : items) widget_->addItem(text);
}

void TListBox::set_item(int position, const QString& text) {
    if (position < 0 || position > widget_->count()) throw runtime::EListError();
    const QSignalBlocker block(widget_);
    if (position == widget_->count()) widget_->addItem(text);
    else widget_->item(position)->setText(text);
}

void TListBox::remove_items_from(int position) {
    const QSignalBlocker block(widget_);
    const QSignalBlocker block_selection(widget_->selectionModel());
    while (widget_->count() > std::max(position, 0)) delete widget_->takeItem(widget_->count() - 1);
    if (selected_ >= widget_->count()) selected_ = -1;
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
    selected_ = now;
    if (OnClick) guarded(OnClick, widget_->window());
}

void TListBox::set_item_index(int position) {
    const QSignalBlocker block(widget_);
    const QSignalBlocker block_selection(widget_->selectionModel());
    if (position >= 0 && position < widget_->count()) {
        widget_->setCurrentRow(position, QItemSelectionModel::ClearAndSelect);
        selected_ = position;
    } else {
        widget_->clearSelection();
        selected_ = -1;
    }
    widget_->viewport()->update();
}

}  // namespace ui
