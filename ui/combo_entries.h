#pragma once
// The entries of a combo box: plain texts in one list, and nothing else
// about them. Qt's default holds each entry as an object with a table of
// roles; here boxes that are given the same texts share them, and share
// the list itself until one of them changes it.

#include <QAbstractListModel>
#include <QStringList>

namespace ui {

class ComboEntries : public QAbstractListModel {
public:
    explicit ComboEntries(QObject* parent) : QAbstractListModel(parent) {}

    // All entries at once, as one change of the model.
    void set(const QStringList& texts);
    void append(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList texts_;
};

}  // namespace ui
