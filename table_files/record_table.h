#pragma once
// A fixed-size table of 32-bit integers: rows 1..capacity, fields 1..width,
// and the number of rows in use. All cells are 0 until something stores
// into them; nothing ever clears a row or shrinks the table.

#include <cstdint>
#include <vector>

namespace table_files {

class TRecordTable {
public:
    TRecordTable(int capacity, int width);

    int capacity() const noexcept { return capacity_; }
    int width() const noexcept { return width_; }

    std::int32_t count() const noexcept { return count_; }
    void set_count(std::int32_t count) noexcept { count_ = count; }

    // Cell (row, field), both from 1; anything outside the table raises
    // std::out_of_range rather than touching memory beyond it.
    std::int32_t cell(int row, int field) const;
    void set_cell(int row, int field, std::int32_t value);

    friend bool operator==(const TRecordTable&, const TRecordTable&) = default;

private:
    std::size_t index(int row, int field) const;

    int capacity_;
    int width_;
    std::int32_t count_ = 0;
    std::vector<std::int32_t> cells_;
};

}  // namespace table_files
