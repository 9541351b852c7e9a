/*
 * Serves one list of strings to Qt's views as a flat model, telling them before and after each
 * change.
 */
#include "combo_entries.h"

namespace ui {

void ComboEntries::set(const QStringList& texts) {
    beginResetModel();
    texts_ = texts;
    endResetModel();
}

void ComboEntries::append(const QString& text) {
    const int row = static_cast<int>(texts_.size());
    // First and last row, inclusive: with 3 entries the new one is row 3.
    beginInsertRows({}, row, row);
    texts_.append(text);
    endInsertRows();
}

int ComboEntries::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant ComboEntries::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= texts_.size()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return texts_.at(index.row());
}

}  // namespace ui
