#pragma once
// Entries of a fixed height in a list or a combo box's drop-down list.

#include <QAbstractItemView>

namespace ui {

void set_item_height(QAbstractItemView* view, int pixels);

}  // namespace ui
