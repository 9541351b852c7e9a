/*
 * Checks the text form of one record in both directions: a comma ends each value instead of
 * separating two. The parser is tested through its returned vector and through its callback, which
 * differ in what the caller has after a failure.
 */
#include "runtime/exceptions.h"
#include "table_files/record_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Values = std::vector<std::int32_t>;

// Text counts as a value only once its comma is found, so "5,7,9" gives two. Blanks may come
// before a number but not after it, and "$1F" and "x10" are hexadecimal 31 and 16.
TEST(ParseRecordLine, OneValuePerComma) {
    const struct { const char* line; std::optional<Values> values; } cases[] = {
        {"5,7,9", Values{5, 7}},              // the 9 has no comma after it
        {" 4,-2,", Values{4, -2}},
        {"4 ,1,", std::nullopt},              // blank after the digits
        {",3,", std::nullopt},                // empty first text
        {"", Values{}},
        {"$1F,x10,-7,", Values{31, 16, -7}},
        {"1,2,text after the last comma!", Values{1, 2}},
        {"1,!2,", std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.values) {
            EXPECT_EQ(table_files::parse_record_line(c.line), *c.values) << c.line;
        } else {
            EXPECT_THROW(table_files::parse_record_line(c.line), runtime::EConvertError) << c.line;
        }
    }
}

// The callback has received 1 and 2 when "x" throws, and the 4 is never reached. read_table relies
// on this for rows that fail part of the way through.
TEST(ParseRecordLine, ValuesBeforeAFailureAreDelivered) {
    Values seen;
    EXPECT_THROW(table_files::parse_record_line("1,2,x,4,", [&](std::int32_t v) { seen.push_back(v); }),
                 runtime::EConvertError);
    EXPECT_EQ(seen, (Values{1, 2}));
}

// Without the comma after the last value, the parser would drop that value on the next read.
TEST(FormatRecordLine, EveryValueEndsWithAComma) {
    EXPECT_EQ(table_files::format_record_line(Values{5, -2, 0}), "5,-2,0,");
    EXPECT_EQ(table_files::format_record_line(Values{}), "");
}

}  // namespace
