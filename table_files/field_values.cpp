/*
 * Turns the values from an editor's window into table cells. Each value is converted in full
 * before its cell is written, so a refused text leaves its own cell unchanged.
 */
#include "field_values.h"

#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"

namespace table_files {

namespace {

[[noreturn]] void refuse_text(const TFieldValue& v, const std::string& message) {
    const runtime::EConvertError failure(message);
    if (v.box.empty()) throw failure;
    throw failure.in_box(v.box);
}

std::int32_t integer_of(const TFieldValue& v) {
    if (const auto value = runtime::try_str_to_int(v.text)) return *value;
    // The text is in the 8-bit code page and is converted for the message; a NotAnInteger text is
    // already UTF-8 and goes in as it is.
    refuse_text(v, runtime::not_an_integer_message(runtime::ansi_to_utf8(v.text)));
}

std::int32_t value_of(const TFieldValue& v) {
    switch (v.kind) {
    case TFieldValue::Kind::Text: return integer_of(v);
    case TFieldValue::Kind::Number: return v.number;
    case TFieldValue::Kind::NotAnInteger: break;
    }
    refuse_text(v, runtime::not_an_integer_message(v.text));
}

}  // namespace

void store_fields(TRecordTable& table, int row, std::span<const TFieldValue> values) {
    for (const auto& v : values) table.set_cell(row, v.field, value_of(v));
}

}  // namespace table_files
