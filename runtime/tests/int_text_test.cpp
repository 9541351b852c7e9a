#include "runtime/exceptions.h"
#include "runtime/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

struct ReadCase {
    const char* text;
    std::optional<std::int32_t> value;
};

class IntegerReadForm : public testing::TestWithParam<ReadCase> {};

TEST_P(IntegerReadForm, ReadsOrRejects) {
    const auto& c = GetParam();
    EXPECT_EQ(runtime::try_str_to_int(c.text), c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerReadForm, testing::Values(
    ReadCase{"0", 0}, ReadCase{"42", 42}, ReadCase{"007", 7},
    ReadCase{"  3", 3}, ReadCase{"3 ", std::nullopt}, ReadCase{" ", std::nullopt},
    ReadCase{"", std::nullopt}, ReadCase{"-7", -7}, ReadCase{"+7", 7},
    ReadCase{"- 7", std::nullopt}, ReadCase{"--7", std::nullopt}, ReadCase{"-", std::nullopt},
    ReadCase{"\t7", std::nullopt}, ReadCase{"12a", std::nullopt}, ReadCase{"!5", std::nullopt},
    ReadCase{"$1F", 31}, ReadCase{"$1f", 31}, ReadCase{"x1f", 31}, ReadCase{"X1F", 31},
    ReadCase{"0x1f", 31}, ReadCase{"0X1F", 31}, ReadCase{"-$1F", -31}, ReadCase{" +0x10", 16},
    ReadCase{"$", std::nullopt}, ReadCase{"0x", std::nullopt}, ReadCase{"$G", std::nullopt},
    ReadCase{"$FFFFFFFF", -1}, ReadCase{"$80000000", INT32_MIN}, ReadCase{"$000000001", 1},
    ReadCase{"$100000000", std::nullopt},
    ReadCase{"2147483647", INT32_MAX}, ReadCase{"2147483648", std::nullopt},
    ReadCase{"-2147483648", INT32_MIN}, ReadCase{"-2147483649", std::nullopt},
    ReadCase{"99999999999999999999", std::nullopt}));

TEST(IntegerWrittenForm, DigitsWithMinusOnly) {
    EXPECT_EQ(runtime::int_to_str(0), "0");
    EXPECT_EQ(runtime::int_to_str(-7), "-7");
    EXPECT_EQ(runtime::int_to_str(INT32_MIN), "-2147483648");
    EXPECT_EQ(runtime::int_to_str(INT32_MAX), "2147483647");
}

TEST(IntegerReadForm, FailureQuotesTheTextUnchanged) {
    const struct { const char* text; const char* message; } cases[] = {
        {"12a", "'12a' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {" 4 ", "' 4 ' is not a valid integer value"},
        {"\xCC\xE5\xF7", "'Меч' is not a valid integer value"},  // Windows-1251 text
    };
    for (const auto& c : cases) {
        try {
            runtime::str_to_int(c.text);
            ADD_FAILURE() << c.text;
        } catch (const runtime::EConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// A message travels as a C string: a NUL byte in the rejected text is shown
// as a visible mark, and the text after it still arrives.
TEST(IntegerReadForm, FailureCarriesTextAfterANulByte) {
    using namespace std::string_literals;
    const struct { std::string text; const char* message; } cases[] = {
        {"1\0" "2"s, "'1\u24002' is not a valid integer value"},
        {"\0"s, "'\u2400' is not a valid integer value"},
        {"\xCC\0\xE5\0"s, "'М\u2400е\u2400' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        try {
            runtime::str_to_int(c.text);
            ADD_FAILURE();
        } catch (const runtime::EConvertError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

}  // namespace
