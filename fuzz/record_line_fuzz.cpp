// One record line. Checked: a line that reads whole reads back the same
// from its written form, and reading only its first values gives exactly
// those.
#include "fuzz_support.h"
#include "runtime/exceptions.h"
#include "table_files/record_line.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line = fuzz::as_text(data, size);
    std::vector<std::int32_t> values;
    try {
        values = table_files::parse_record_line(line);
    } catch (const runtime::EConvertError&) {
        return 0;
    }
    fuzz::check(table_files::parse_record_line(table_files::format_record_line(values)) == values,
                "a record line reads back otherwise from its written form");
    const int first = static_cast<int>(values.size() / 2);
    std::vector<std::int32_t> leading;
    table_files::parse_record_line(line, first, [&](std::int32_t value) { leading.push_back(value); });
    fuzz::check(leading == std::vector<std::int32_t>(values.begin(), values.begin() + first),
                "reading the first values of a line gives others");
    return 0;
}
