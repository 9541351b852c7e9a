/*
 * Converts between a comma-terminated line and its integers. The parsers all go through
 * for_each_field_text, which splits the line without copying it, so the views it hands out last
 * only as long as the line's text.
 */
#include "record_line.h"

#include "runtime/exceptions.h"
#include "runtime/int_text.h"

#include <limits>

namespace table_files {

namespace {

std::int32_t field_value(std::string_view text, int field) {
    try {
        return runtime::str_to_int(text);
    } catch (const runtime::EConvertError& failure) {
        throw failure.at_value(runtime::TReadPlace::Value::Field, field);
    }
}

}  // namespace

std::string_view for_each_field_text(std::string_view line, const std::function<bool(std::string_view)>& on_text) {
    std::size_t start = 0;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos; comma = line.find(',', start)) {
        const bool go_on = on_text(line.substr(start, comma - start));
        // Moved on before the stop is honoured, so the returned rest begins after the comma:
        // stopping at the first value of "7,8,9" returns "8,9".
        start = comma + 1;
        if (!go_on) break;
    }
    return line.substr(start);
}

void parse_record_line(std::string_view line, int max_values, const std::function<void(std::int32_t)>& on_value) {
    int values = 0;
    // The limit is tested only after a value has been delivered, so a limit of zero must be caught
    // here.
    if (max_values <= 0) return;
    for_each_field_text(line, [&](std::string_view text) {
        on_value(field_value(text, values + 1));
        return ++values < max_values;
    });
}

void parse_record_line(std::string_view line, const std::function<void(std::int32_t)>& on_value) {
    parse_record_line(line, std::numeric_limits<int>::max(), on_value);
}

std::vector<std::int32_t> parse_record_line(std::string_view line) {
    std::vector<std::int32_t> values;
    parse_record_line(line, [&](std::int32_t v) { values.push_back(v); });
    return values;
}

// The values 7 and 8 give "7,8,"; no values give an empty line.
std::string format_record_line(std::span<const std::int32_t> values) {
    std::string line;
    for (auto v : values) {
        line += runtime::int_to_str(v);
        line += ',';
    }
    return line;
}

}  // namespace table_files
