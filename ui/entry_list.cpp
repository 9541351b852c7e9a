/*
 * Keeps the texts of a list box or combo box and tells the attached views of each change, as
 * narrowly as the change allows: a reset, an inserted row, a changed row or removed rows.
 */
#include "entry_list.h"

namespace ui {

void EntryList::set(const QStringList& texts) {
    beginResetModel();
    texts_ = texts;
    endResetModel();
}

void EntryList::append(const QString& text) {
    const int position = size();
    beginInsertRows({}, position, position);
    texts_.append(text);
    endInsertRows();
}

void EntryList::replace(int position, const QString& text) {
    texts_[position] = text;
    const QModelIndex changed = index(position);
    // Without this signal a view would go on showing the old text.
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void EntryList::truncate(int new_size) {
    if (new_size < 0) new_size = 0;
    if (new_size >= size()) return;
    // Both rows are inclusive: cutting 5 entries to 3 removes rows 3 to 4.
    beginRemoveRows({}, new_size, size() - 1);
    texts_.resize(new_size);
    endRemoveRows();
}

int EntryList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant EntryList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= size()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return texts_.at(index.row());
}

}  // namespace ui
