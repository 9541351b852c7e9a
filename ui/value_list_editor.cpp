/*
 * Builds a two-column table whose values are edited in place. Typed text lives in the cell's
 * editor until commitData writes it to the item, so set_rows() and values() commit first, while
 * shown_values() reads the editor and leaves it open. TValueListEditor counts rows from 1 and Qt
 * from 0, hence the row - 1 in its calls. The delegate catches Tab during an edit, stores the text
 * and passes the focus on.
 */
#include "value_list_editor.h"

#include "ui/painting/colours.h"
#include "line_edit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace ui {

namespace {

constexpr int kKeyColumn = 0;
constexpr int kValueColumn = 1;

// The item editor's own behaviour, but Tab leaves the grid: the grid edits
// one column, so Tab goes on to the window's next control as it does
// everywhere else in the window.
class ValueDelegate : public QStyledItemDelegate {
public:
    explicit ValueDelegate(ValueGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        // shown_values() recognises the editor by a cast to QLineEdit; with another kind of widget
        // here it would report the stored value instead.
        auto* editor = new LineEditWidget(parent);
        editor->setFrame(false);
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* editor = qobject_cast<QWidget*>(object);
            if (editor && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
                // The order matters: the commit reads the editor, so it precedes the close, and
                // closing an editor that has the focus hands the focus to the grid, from where it
                // can move on. Shift+Tab arrives as Key_Backtab and moves backwards.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                grid_->move_focus_out(key == Qt::Key_Tab);
                // Stops the event here; the base filter would take Tab as a move to the next cell
                // and open an editor there.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ValueGrid* grid_;
};

QTableWidgetItem* make_key_item(const QString& key) {
    auto* item = new QTableWidgetItem(key);
    // Neither editable nor a stop for the keyboard: the key is only shown,
    // on the colour of the grid's fixed cells.
    item->setFlags(Qt::NoItemFlags);
    item->setBackground(colours::clBtnFace);
    item->setForeground(colours::clWindowText);
    return item;
}

QTableWidgetItem* make_value_item(const QString& value) {
    auto* item = new QTableWidgetItem(value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return item;
}

}  // namespace

// Asks the value cells one by one for their widget, since keys are not editable. Gives null when
// no edit is in progress.
QWidget* ValueGrid::open_editor() const {
    if (state() != QAbstractItemView::EditingState) return nullptr;
    for (int row = 0; row < rowCount(); ++row)
        if (QWidget* editor = indexWidget(model()->index(row, kValueColumn))) return editor;
    return nullptr;
}

void ValueGrid::commit_open_editor() {
    if (QWidget* editor = open_editor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ValueGrid::drop_open_editor() {
    // Closing without commitData means the typed text does not reach the item.
    if (QWidget* editor = open_editor()) closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

TValueListEditor::TValueListEditor(QWidget* parent, Bounds b, const ValueListLook& look) : TControl(parent, b) {
    ValueGrid& grid = *widget_;
    grid.setColumnCount(2);
    grid.setHorizontalHeaderLabels({look.key_title, look.value_title});
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.horizontalHeader()->setHighlightSections(false);
    // Qt's own minimum depends on the style and could widen a narrow column; 1 lets the widths in
    // look apply as given.
    grid.horizontalHeader()->setMinimumSectionSize(1);
    grid.horizontalHeader()->setFixedHeight(look.row_height);
    grid.setColumnWidth(kKeyColumn, look.key_width);
    grid.setColumnWidth(kValueColumn, look.value_width);
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setMinimumSectionSize(1);
    grid.verticalHeader()->setDefaultSectionSize(look.row_height);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing into a selected value replaces it, a double click or F2 edits
    // it. (A click on the selected cell starts no edit: Qt would wait for a
    // double click first and drop the keys typed meanwhile.)
    grid.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
    // With this off, Tab leaves the grid when no cell is being edited too.
    grid.setTabKeyNavigation(false);
    grid.setWordWrap(false);
    // A view does not own its delegate; the grid deletes this one as its parent.
    grid.setItemDelegate(new ValueDelegate(&grid));
}

void TValueListEditor::set_rows(const std::vector<TValueRow>& rows) {
    // Ends the edit while its cell still exists, before rows are removed or their items replaced.
    commit_edit();
    widget_->setRowCount(static_cast<int>(rows.size()));
    int row = 0;
    for (const auto& r : rows) {
        // The table takes ownership of the new item and deletes the one it replaces.
        widget_->setItem(row, kKeyColumn, make_key_item(r.key));
        widget_->setItem(row, kValueColumn, make_value_item(r.value));
        ++row;
    }
}

QString TValueListEditor::key(int row) const {
    // Row 0 or a row past the end has no item, which gives an empty text.
    const QTableWidgetItem* item = widget_->item(row - 1, kKeyColumn);
    return item ? item->text() : QString();
}

QString TValueListEditor::value(int row) const {
    const QTableWidgetItem* item = widget_->item(row - 1, kValueColumn);
    return item ? item->text() : QString();
}

void TValueListEditor::set_value(int row, const QString& text) {
    if (QTableWidgetItem* item = widget_->item(row - 1, kValueColumn)) item->setText(text);
}

std::vector<QString> TValueListEditor::values() {
    commit_edit();
    std::vector<QString> texts;
    texts.reserve(static_cast<std::size_t>(row_count()));
    for (int row = 1; row <= row_count(); ++row) texts.push_back(value(row));
    return texts;
}

std::vector<QString> TValueListEditor::shown_values() const {
    std::vector<QString> texts;
    texts.reserve(static_cast<std::size_t>(row_count()));
    for (int row = 1; row <= row_count(); ++row) {
        const QModelIndex cell = widget_->model()->index(row - 1, kValueColumn);
        // A cell without an editor gives null, and the stored value is used. With "Лук" being
        // typed over "!" in row 4, texts[3] is "Лук" while value(4) is still "!".
        const auto* editor = qobject_cast<const QLineEdit*>(widget_->indexWidget(cell));
        texts.push_back(editor ? editor->text() : value(row));
    }
    return texts;
}

}  // namespace ui
