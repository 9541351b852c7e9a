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

// What a combo box does with a stored value that none of its entries
// names: shows nothing and stores none back (-1 + offset), or holds the
// value and stores it back as it was until the user changes the box.
enum class UnnamedValue { StoredAsNone, KeptAsRead };

struct TFieldBinding {
    int field;
    std::variant<TEdit*, TComboBox*> control;
    // A combo box stores its selected position plus this (-1 when nothing
    // is selected stays -1 + offset).
    int position_offset = 0;
    // How a message names the box (box_named); empty for a combo box, whose
    // position always converts.
    QString box{};
    UnnamedValue unnamed = UnnamedValue::StoredAsNone;
};

// The edit texts (Windows-1251) and combo positions, in binding order.
std::vector<table_files::TFieldValue> read_fields(std::span<const TFieldBinding> bindings);

// Edit boxes get the field's decimal text (running their change events);
// combo boxes get field - offset as their selected position (no event), or
// hold a value their list has no entry for, as their binding says.
void show_fields(std::span<const TFieldBinding> bindings, const table_files::TRecordTable& table, int row);

}  // namespace ui
