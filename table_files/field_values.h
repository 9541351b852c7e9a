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
    enum class Kind { Text, Number, NotAnInteger };

    int field = 0;
    Kind kind = Kind::Number;
    std::string text;         // Text: the 8-bit integer text; NotAnInteger: the text as typed, UTF-8
    std::int32_t number = 0;  // Number: the value to store
    // How the window names the box the text was typed into, for the message
    // of a text that is not an integer (UTF-8: "«Уровень»"); empty: unnamed.
    std::string box{};

    static TFieldValue of_text(int field, std::string text) { return {field, Kind::Text, std::move(text), 0}; }
    static TFieldValue of_number(int field, std::int32_t number) { return {field, Kind::Number, {}, number}; }
    // A typed text that no 8-bit text can hold, so no integer either: its
    // store fails as that of any other text that is not an integer.
    static TFieldValue not_an_integer(int field, std::string typed_utf8) {
        return {field, Kind::NotAnInteger, std::move(typed_utf8), 0};
    }
};

// Stores the values into the row in the order given, each at once: a text
// that is not an integer stops there (EConvertError, its second line naming
// the box when the value names one), with the fields before it already
// stored.
void store_fields(TRecordTable& table, int row, std::span<const TFieldValue> values);

}  // namespace table_files
