#include "field_values.h"

#include "runtime/exceptions.h"
#include "runtime/int_text.h"

namespace table_files {

namespace {

std::int32_t value_of(const TFieldValue& v) {
    switch (v.kind) {
    case TFieldValue::Kind::Text: return runtime::str_to_int(v.text);
    case TFieldValue::Kind::Number: return v.number;
    case TFieldValue::Kind::NotAnInteger: break;
    }
    throw runtime::EConvertError(runtime::not_an_integer_message(v.text));
}

}  // namespace

void store_fields(TRecordTable& table, int row, std::span<const TFieldValue> values) {
    for (const auto& v : values) table.set_cell(row, v.field, value_of(v));
}

}  // namespace table_files
