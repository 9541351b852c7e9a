// A record-table file (100 rows of 25 fields, with the "!" skip rule).
// Checked: a file that reads writes a text that reads into the same table,
// every cell, and that text is the writer's form of the table read back.
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "table_files/table_file.h"

namespace {

bool same_table(const table_files::TRecordTable& a, const table_files::TRecordTable& b) {
    if (a.count() != b.count()) return false;
    for (int row = 1; row <= a.capacity(); ++row)
        for (int field = 1; field <= a.width(); ++field)
            if (a.cell(row, field) != b.cell(row, field)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr int kCapacity = 100, kWidth = 25;
    fuzz::enter_empty_scratch_folder();
    fuzz::write_file("table.prf", fuzz::as_text(data, size));
    table_files::TRecordTable first(kCapacity, kWidth);
    try {
        table_files::read_table("table.prf", first);
    } catch (const runtime::Exception&) {
        return 0;
    }
    const std::string written = table_files::table_file_text(first, kWidth);
    fuzz::write_file("written.prf", written);
    table_files::TRecordTable second(kCapacity, kWidth);
    table_files::read_table("written.prf", second);
    fuzz::check(same_table(first, second), "a record table reads back otherwise from its written form");
    fuzz::check(table_files::table_file_text(second, kWidth) == written, "a written record table is no fixed point");
    return 0;
}
