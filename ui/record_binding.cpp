/*
 * Carries one record between a window's controls and a table: read_fields turns the controls into
 * field values, show_fields puts the cells of a row into the controls. Both walk the bindings in
 * order and let the control type held in each binding choose the treatment. For a combo box the
 * binding's offset is the difference between the stored number and the list position.
 */
#include "record_binding.h"

#include "runtime/int_text.h"
#include "text.h"

namespace ui {

namespace {
// Joins the lambdas into one callable, from which std::visit picks by control type. A control type
// with no matching lambda does not compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang 14 does not yet deduce an aggregate's template arguments from its
// initialiser; GCC does.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

// Gives exactly one value for each binding, in the same order.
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
                       },
                       [&](TComboBox* combo) {
                           values.push_back(
                               table_files::TFieldValue::of_number(b.field, combo->item_index() + b.position_offset));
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
                           // With an offset of 1 and three entries, a stored 3 selects position 2,
                           // while 0 gives -1 and 4 gives 3, both outside the list, so nothing is
                           // selected.
                           combo->set_item_index(position >= 0 && position < combo->item_count()
                                                     ? static_cast<int>(position)
                                                     : -1);
                       },
                   },
                   b.control);
    }
}

}  // namespace ui
