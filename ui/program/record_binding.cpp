/*
 * Moves values between a record and the controls bound to its fields. read_fields collects what
 * the controls hold for a save, and show_fields puts a table row into them. Both walk the same
 * bindings and apply position_offset in opposite directions, so a combo box value that is shown
 * and left alone is read back unchanged.
 */
#include "record_binding.h"

#include "runtime/int_text.h"
#include "ui/painting/text.h"

namespace ui {

namespace {
// Joins several lambdas into one visitor, so std::visit picks the one for the control's type. A
// control type added to the variant without a lambda here fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang 14 deduces no template arguments of an aggregate by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

std::vector<table_files::TFieldValue> read_fields(std::span<const TFieldBinding> bindings) {
    std::vector<table_files::TFieldValue> values;
    values.reserve(bindings.size());
    for (const auto& b : bindings) {
        std::visit(Overloaded{
                       [&](TEdit* edit) {
                           // A character no 8-bit text holds makes the text no integer either.
                           if (auto bytes = try_to_ansi(edit->qtext()))
                               values.push_back(table_files::TFieldValue::of_text(b.field, std::move(*bytes)));
                           else
                               values.push_back(table_files::TFieldValue::not_an_integer(
                                   b.field, edit->qtext().toStdString()));
                           // Names the value just pushed by either branch above, so it must come
                           // after both.
                           values.back().box = b.box.toStdString();
                       },
                       [&](TComboBox* combo) {
                           // A held value wins over the position. Otherwise, with offset 1,
                           // position 2 is stored as 3 and an empty box as 0.
                           const std::int32_t value =
                               combo->held_value().value_or(combo->item_index() + b.position_offset);
                           values.push_back(table_files::TFieldValue::of_number(b.field, value));
                       },
                   },
                   b.control);
    }
    return values;
}

void show_fields(std::span<const TFieldBinding> bindings, const table_files::TRecordTable& table, int row) {
    for (const auto& b : bindings) {
        const std::int32_t value = table.cell(row, b.field);
        std::visit(Overloaded{
                       [&](TEdit* edit) { edit->set_text(runtime::int_to_str(value)); },
                       [&](TComboBox* combo) {
                           // A stored value far outside any list shows nothing, without overflow.
                           const std::int64_t position = std::int64_t{value} - b.position_offset;
                           // Position -1, none chosen, is what an empty box stores.
                           const bool named = position >= 0 && position < combo->item_count();
                           // With offset 1 and five entries, value 3 selects position 2, value 0
                           // gives -1 and clears the box, and value 9 gives position 8, which has
                           // no entry, so the box holds 9 itself.
                           if (named) combo->set_item_index(static_cast<int>(position));
                           else if (position == -1) combo->set_item_index(-1);
                           else combo->hold_unnamed_value(value);
                       },
                   },
                   b.control);
    }
}

}  // namespace ui
