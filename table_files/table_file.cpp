/*
 * Turns record tables and name lists into file text and back. Reading goes line by line straight
 * into the caller's table or list, so a failure midway leaves the earlier rows or names stored.
 * Writing takes two steps: the whole text is built in memory first, and only then is the file on
 * disk replaced. The text builders can also be called on their own, without touching the disk.
 */
#include "table_file.h"

#include "record_line.h"
#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/text_file.h"
#include "save/save_transaction.h"

#include <algorithm>
#include <vector>

namespace table_files {

namespace {

[[noreturn]] void refuse_count(const std::string& file_name, std::int32_t count, int capacity) {
    throw runtime::ERefused(runtime::ansi_to_utf8(file_name) + ": число записей " + std::to_string(count) +
                            " вне допустимых пределов (от 0 до " + std::to_string(capacity) +
                            "). Файл не загружен, данные не изменены.");
}

std::int32_t count_of(const std::string& file_name, const std::string& count_line) {
    try {
        return runtime::str_to_int(count_line);
    } catch (const runtime::EConvertError& failure) {
        throw failure.at_value(runtime::TReadPlace::Value::Count).at_line(file_name, 1);
    }
}

// A name is one line of its file: a line break inside it would move every
// later name down one line.
[[noreturn]] void refuse_line_break(int entry) {
    throw runtime::ERefused("Сохранение отменено: текст записи " + std::to_string(entry) +
                            " содержит перевод строки, а в файле каждой записи отведена одна строка. "
                            "Уберите перевод строки и сохраните снова.");
}

}  // namespace

// With row 3, "1,!5," is skipped because its third character is "!", while "!,1," is not. Rows
// below 1 are turned away first, since position - 1 would wrap around for row 0.
bool is_skipped_line(std::string_view line, int row) {
    if (row < 1) return false;
    const auto position = static_cast<std::size_t>(row);
    return line.size() >= position && line[position - 1] == '!';
}

void read_record_file(const std::string& file_name, int capacity,
                      const std::function<void(std::int32_t count)>& on_count,
                      const std::function<void(int row, std::string_view line)>& store_row) {
    runtime::TextFileReader file(file_name, runtime::ReadKind::ForTheWindow);
    const std::int32_t count = count_of(file_name, file.read_line());
    // Must stay ahead of on_count: read_table's callback sets the table's count at once, and a
    // refusal promises unchanged data.
    if (count < 0 || count > capacity) refuse_count(file_name, count, capacity);
    on_count(count);
    for (int row = 1; row <= count; ++row) {
        const std::string line = file.read_line();
        if (is_skipped_line(line, row)) continue;
        try {
            store_row(row, line);
        } catch (const runtime::EConvertError& failure) {
            throw failure.at_line(file_name, row + 1);
        }
    }
}

void read_table(const std::string& file_name, TRecordTable& table) {
    read_record_file(
        file_name, table.capacity(), [&](std::int32_t count) { table.set_count(count); },
        [&](int row, std::string_view line) {
            // Starts again for each row; the increment comes before the store, so the first value
            // goes to field 1, and the width limit keeps the last within the table.
            int field = 0;
            parse_record_line(line, table.width(), [&](std::int32_t value) { table.set_cell(row, ++field, value); });
        });
}

std::string table_file_text(const TRecordTable& table, int fields_written) {
    runtime::TextFileBuilder file;
    file.write_line(runtime::int_to_str(table.count()));
    // set_count takes any number, so the loop is held to rows that cell() accepts.
    const int rows = std::clamp(table.count(), 0, table.capacity());
    const int fields = std::clamp(fields_written, 0, table.width());
    // One buffer serves all rows; each row overwrites every element.
    std::vector<std::int32_t> values(static_cast<std::size_t>(fields));
    for (int row = 1; row <= rows; ++row) {
        for (int field = 1; field <= fields; ++field)
            values[static_cast<std::size_t>(field - 1)] = table.cell(row, field);
        file.write_line(format_record_line(values));
    }
    return file.take();
}

void write_table(const std::string& file_name, const TRecordTable& table, int fields_written) {
    const std::string text = table_file_text(table, fields_written);
    runtime::naming_files(runtime::FileUse::Save, {file_name}, [&] { runtime::replace_file(file_name, text); });
}

void read_names(const std::string& file_name, TNameList& names, int n) {
    runtime::TextFileReader file(file_name, runtime::ReadKind::ForTheWindow);
    // An n of 0 or less reads no line, though the file is still opened.
    const int last = std::min(n, names.capacity());
    for (int i = 1; i <= last; ++i) names.set_name(i, file.read_line());
}

std::string names_file_text(const TNameList& names, int n) {
    runtime::TextFileBuilder file;
    const int last = std::min(n, names.capacity());
    for (int i = 1; i <= last; ++i) {
        const std::string& name = names.name(i);
        if (name.find_first_of("\r\n") != std::string::npos) refuse_line_break(i);
        file.write_line(name);
    }
    return file.take();
}

void write_names(const std::string& file_name, const TNameList& names, int n) {
    // An entry with a line break throws here, before the file is touched.
    const std::string text = names_file_text(names, n);
    runtime::naming_files(runtime::FileUse::Save, {file_name}, [&] { runtime::replace_file(file_name, text); });
}

}  // namespace table_files
