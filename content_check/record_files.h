#pragma once
// Record-table files as the programs read them (table_files/table_file.h):
// a count line, then one line per record; the line of record r is skipped
// when its r-th character is "!"; each value is the text before a comma.

#include "report.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content_check {

// The limits of one kind of record-table file.
struct TTableShape {
    std::string file;
    int capacity;        // the most records the program holds
    int width;           // the values of a record that a read stores
    int fields_written;  // the values of a record that a save writes
};

// What a read of a record-table file gives a program.
struct TTableContent {
    // Whether the program reads the file at all: it is there, and its count
    // is an integer within the limits. When not, its records are unknown.
    bool readable = false;
    std::int32_t count = 0;
    // The values of record r at [r - 1], as the line gives them; nothing
    // for a record whose line is skipped, missing or cannot be read.
    std::vector<std::optional<std::vector<std::int32_t>>> records;

    // The values of record r, or nothing.
    const std::vector<std::int32_t>* record(int r) const;
    // The line of the file that holds record r.
    static int line_of(int r) { return r + 1; }
};

// Reads the count line and hands each record line that is there to
// on_record(r, line number, text of the line); reports a count the
// program refuses, a file that ends before its records, and text after
// them. Returns the count, or nothing when the program refuses the file.
std::optional<std::int32_t> scan_record_file(
    TReport& report, const std::string& file, int capacity,
    const std::function<void(int record, int line, std::string_view text)>& on_record);

// The values of a record line, read as a program reads them into a record
// of `width` values of which `fields_written` are saved: reports a text
// that is not an integer (the read stops there: nothing is returned),
// values beyond the width, text after the last comma, and values that are
// read but never written back (a value other than 0 there is lost).
std::optional<std::vector<std::int32_t>> read_record_values(TReport& report, const std::string& file, int line,
                                                            std::string_view text, int width,
                                                            int fields_written);

// Checks a record-table file and gives what a program reads of it; a file
// that is not there gives an unreadable content and no report.
TTableContent check_table_file(TReport& report, const TTableShape& shape);

}  // namespace content_check
