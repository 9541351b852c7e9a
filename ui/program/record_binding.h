#pragma once
// Which control of a table editor's window shows which field of a record.
// One table of bindings, in the order the record is stored and shown, gives
// both directions: the window's values for a save, and a record put into
// the controls.

#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/label.h"
#include "table_files/field_values.h"
#include "table_files/record_table.h"

#include <span>
#include <variant>
#include <vector>

namespace ui {

struct TFieldBinding {
    int field;
    std::variant<TEdit*, TComboBox*> control;
    // A combo box stores its selected position plus this (-1 when nothing
    // is selected stays -1 + offset).
    int position_offset = 0;
    // How a message names the box (box_named); empty for a combo box, whose
    // position always converts.
    QString box{};
};

// The edit texts (Windows-1251) and combo positions, in binding order.
std::vector<table_files::TFieldValue> read_fields(std::span<const TFieldBinding> bindings);

// Edit boxes get the field's decimal text (running their change events);
// combo boxes get field - offset as their selected position (no event). A
// value that no entry of a box's list stands for is held by the box, which
// shows its number and stores it back as it was read until the user
// changes the box.
void show_fields(std::span<const TFieldBinding> bindings, const table_files::TRecordTable& table, int row);

}  // namespace ui
