#pragma once
// The two forms of an integer in the programs' files and boxes.
//
// Written form: decimal digits, "-" before a negative value, nothing else.
// Read form: any number of blanks, an optional "-" or "+", then decimal
// digits or a hexadecimal number introduced by "$", "x", "X", "0x" or "0X"
// (at most eight significant digits, taken as a 32-bit pattern); nothing
// may follow. Decimal values must fit a 32-bit signed integer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

std::string int_to_str(std::int32_t value);

// The value of an integer text, or nothing when the text is not one.
std::optional<std::int32_t> try_str_to_int(std::string_view text);

// As try_str_to_int, but a text that is not an integer raises EConvertError
// "'<text>' is not a valid integer value". The text is 8-bit ANSI (Windows-1251).
std::int32_t str_to_int(std::string_view text);

// "'<text>' is not a valid integer value", for a text already in UTF-8.
std::string not_an_integer_message(std::string_view utf8_text);

}  // namespace runtime
