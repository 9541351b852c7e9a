/*
 * Keeps the cells row after row in one vector, and both reading and writing go through the same
 * checked index.
 */
#include "record_table.h"

#include <stdexcept>
#include <string>

namespace table_files {

TRecordTable::TRecordTable(int capacity, int width)
    : capacity_(capacity), width_(width),
      cells_(static_cast<std::size_t>(capacity) * static_cast<std::size_t>(width), 0) {}

std::size_t TRecordTable::index(int row, int field) const {
    // Checked against the capacity, not the count, so rows beyond those in use can be reached.
    if (row < 1 || row > capacity_ || field < 1 || field > width_)
        throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(field) +
                                " lies outside the table");
    // With width 3, row 2 field 1 is 1 x 3 + 0 = position 3.
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(field - 1);
}

std::int32_t TRecordTable::cell(int row, int field) const { return cells_[index(row, field)]; }

void TRecordTable::set_cell(int row, int field, std::int32_t value) { cells_[index(row, field)] = value; }

}  // namespace table_files
