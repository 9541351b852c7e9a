#pragma once
// The values a table editor's window hands over for one record: each is a
// field number with either the text of an edit box (stored as its integer)
// or a number already (a list position, stored as it is).

#include "record_table.h"

#include <cstdint>
#include <span>
#include <string>

namespace table_files {

struct TFieldValue {
    int field = 0;
    bool is_text = false;
    std::string text;         // when is_text: the integer text to store
    std::int32_t number = 0;  // otherwise: the value to store

    static TFieldValue of_text(int field, std::string text) { return {field, true, std::move(text), 0}; }
    static TFieldValue of_number(int field, std::int32_t number) { return {field, false, {}, number}; }
};

// Stores the values into the row in the order given, each at once: a text
// that is not an integer stops there (EConvertError), with the fields
// before it already stored.
void store_fields(TRecordTable& table, int row, std::span<const TFieldValue> values);

}  // namespace table_files
