#include "field_values.h"

#include "runtime/int_text.h"

namespace table_files {

void store_fields(TRecordTable& table, int row, std::span<const TFieldValue> values) {
    for (const auto& v : values) {
        const std::int32_t number = v.is_text ? runtime::str_to_int(v.text) : v.number;
        table.set_cell(row, v.field, number);
    }
}

}  // namespace table_files
