#include "item_height.h"

#include <QStyledItemDelegate>

namespace ui {

namespace {

// A delegate rather than a style sheet: style sheets make a window open
// several times slower.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(QObject* parent, int pixels) : QStyledItemDelegate(parent), pixels_(pixels) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), pixels_};
    }

private:
    int pixels_;
};

}  // namespace

void set_item_height(QAbstractItemView* view, int pixels) {
    view->setItemDelegate(new FixedHeightDelegate(view, pixels));
}

}  // namespace ui
