#pragma once
// The entries of a combo box or a list box: plain texts in one list, and
// nothing else about them. Qt's own lists hold each entry as an object
// with a table of roles; here boxes that are given the same texts share
// them, and share the list itself until one of them changes it.

#include <QAbstractListModel>
#include <QStringList>

namespace ui {

class EntryList : public QAbstractListModel {
public:
    explicit EntryList(QObject* parent) : QAbstractListModel(parent) {}

    int size() const noexcept { return static_cast<int>(texts_.size()); }
    // The text at a position from 0 to size() - 1.
    const QString& at(int position) const { return texts_.at(position); }

    // All entries at once, as one change of the list.
    void set(const QStringList& texts);
    void append(const QString& text);
    // The entry at a position from 0 to size() - 1 takes the text.
    void replace(int position, const QString& text);
    // The entries from a position on go; nothing when there are no more.
    void truncate(int new_size);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList texts_;
};

}  // namespace ui
