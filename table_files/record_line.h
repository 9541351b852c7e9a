#pragma once
// One record line: every value is followed by a comma. Reading converts the
// text before each comma and drops whatever follows the last comma.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace table_files {

// The texts of a line's values, each the text before its comma, handed to
// on_text in order until it returns false; the text after the last comma
// is what the function returns (it is never a value).
std::string_view for_each_field_text(std::string_view line, const std::function<bool(std::string_view)>& on_text);

// Hands each value of the line to on_value as soon as it is converted, so a
// text that is not an integer (EConvertError, naming the field it was)
// stops with the values before it already delivered.
void parse_record_line(std::string_view line, const std::function<void(std::int32_t)>& on_value);

// As above, but only the first max_values values are converted: the text
// after them is ignored like the text after the last comma.
void parse_record_line(std::string_view line, int max_values, const std::function<void(std::int32_t)>& on_value);

std::vector<std::int32_t> parse_record_line(std::string_view line);

std::string format_record_line(std::span<const std::int32_t> values);

}  // namespace table_files
