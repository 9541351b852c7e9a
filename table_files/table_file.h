#pragma once
// Record-table files (a count line, then one record line per row) and name
// list files (one text per line). Every line is written with CR LF, and a
// file is replaced whole and safely or not at all.

#include "name_list.h"
#include "record_table.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace table_files {

// Whether a reader skips the line of row r: its character at position r
// (from 1) is "!"; a shorter line is never skipped.
bool is_skipped_line(std::string_view line, int row);

// The readers fill a window: each remembers what it read of its file, or
// that the file is not there (runtime/seen_files.h), for the saves that
// follow.

// Reads the count line and the row lines of a record-table file, handing
// each row line that is not skipped to store_row(row, line). The line of row
// r is skipped when its character at position r is "!". A count below 0 or
// above capacity refuses the file whole (ERefused) before anything is
// stored; otherwise on_count gets the count before the first row is read.
// A count, or a value store_row converts, that is not an integer stops the
// read there (EConvertError naming the file and the line).
void read_record_file(const std::string& file_name, int capacity,
                      const std::function<void(std::int32_t count)>& on_count,
                      const std::function<void(int row, std::string_view line)>& store_row);

// Reads a record-table file into the table: the count at once, then value
// k of each row line into field k. Values beyond the table's width are
// ignored, not even converted; fields a line does not reach keep what they
// held.
void read_table(const std::string& file_name, TRecordTable& table);

// The bytes of a record-table file: the count line and fields
// 1..fields_written of rows 1..count.
std::string table_file_text(const TRecordTable& table, int fields_written);

// Writes that file on its own, replacing it safely.
void write_table(const std::string& file_name, const TRecordTable& table, int fields_written);

// Reads lines 1..n of a name list file into entries 1..n; past the end of
// the file the entries become empty. n is limited to the list's capacity.
void read_names(const std::string& file_name, TNameList& names, int n);

// The bytes of a name list file of entries 1..n, one per line. An entry
// holding CR or LF is refused (ERefused): it would take two lines.
std::string names_file_text(const TNameList& names, int n);

void write_names(const std::string& file_name, const TNameList& names, int n);

}  // namespace table_files
