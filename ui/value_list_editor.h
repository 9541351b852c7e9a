#pragma once
// A value list editor: a grid of numbered rows under two column titles,
// each row a key, which is shown and never edited, and a value, which the
// user edits in place.
//
// A cell is edited in a one-line edit (see line_edit.h). A cell edit ends
// as in any grid: Enter keeps the text, Escape drops it,
// Tab keeps it and moves on to the next control (Shift+Tab to the one
// before), the arrow keys keep it and move to another row, and a click
// elsewhere keeps it. Reading the values keeps the text being typed too, so
// a button that reads them sees what the user sees.

#include "control.h"

#include <QTableWidget>

#include <vector>

namespace ui {

// The grid widget, with the two things the editor needs from inside Qt's
// item view: ending the edit in progress, and passing the focus on.
class ValueGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    // The editor of the cell being edited, or none.
    QWidget* open_editor() const;
    // Stores the text of a cell being edited and closes its editor.
    void commit_open_editor();
    // Closes the editor of a cell being edited; the cell keeps its text.
    void drop_open_editor();
    // Moves the keyboard focus to the next (or previous) control of the
    // window, leaving the grid.
    void move_focus_out(bool forward) { QWidget::focusNextPrevChild(forward); }
};

struct ValueListLook {
    QString key_title;
    QString value_title;
    int key_width = 0;
    int value_width = 0;
    int row_height = 19;
};

struct TValueRow {
    QString key;
    QString value;
};

class TValueListEditor : public TControl<ValueGrid> {
public:
    TValueListEditor(QWidget* parent, Bounds b, const ValueListLook& look);

    // The rows, from row 1 on; replaces every row.
    void set_rows(const std::vector<TValueRow>& rows);
    int row_count() const { return widget_->rowCount(); }

    // Row from 1. Outside the rows: empty texts, and set_value does nothing.
    QString key(int row) const;
    QString value(int row) const;
    void set_value(int row, const QString& text);

    // Ends a cell edit in progress, keeping its text.
    void commit_edit() { widget_->commit_open_editor(); }
    // Ends a cell edit in progress, dropping its text (as Escape does).
    void drop_edit() { widget_->drop_open_editor(); }
    // The values of rows 1 to row_count(), after commit_edit().
    std::vector<QString> values();
    // The values of rows 1 to row_count() as the user sees them, the text
    // being typed into a cell in place of its value; the edit goes on.
    std::vector<QString> shown_values() const;
};

}  // namespace ui
