/*
 * Checks which texts are read as integers, how integers are written, and what the error says about
 * a rejected text. The read cases form a table run through try_str_to_int, one test per row, with
 * an empty optional for a rejected text. The failure tests go through str_to_int instead, as only
 * it throws, and compare the complete message.
 */
#include "runtime/exceptions.h"
#include "runtime/int_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

// name becomes part of the test's name, so it must be unique in the table and made of letters and
// digits only. An empty value means the text must be rejected.
struct ReadCase {
    const char* name;
    const char* text;
    std::optional<std::int32_t> value;
};

// Shown beside the case's name in test listings and failures.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << testing::PrintToString(std::string(c.text)) << " -> ";
    if (c.value) *out << *c.value;
    else *out << "rejected";
}

class IntegerReadForm : public testing::TestWithParam<ReadCase> {};

TEST_P(IntegerReadForm, ReadsOrRejects) {
    const auto& c = GetParam();
    // Compares the optionals whole, so a wrong number, an unexpected rejection and an unexpected
    // success all fail here.
    EXPECT_EQ(runtime::try_str_to_int(c.text), c.value) << '"' << c.text << '"';
}

constexpr std::nullopt_t kRejected = std::nullopt;

// Rows near a limit come in pairs, one on each side: 2147483647 is read and 2147483648 is not, and
// eight significant hexadecimal digits pass where nine fail. "$FFFFFFFF" gives -1 because
// hexadecimal digits are a bit pattern, not a magnitude. The function at the end names each test
// after its row.
INSTANTIATE_TEST_SUITE_P(Cases, IntegerReadForm, testing::Values(
    ReadCase{"Zero", "0", 0},
    ReadCase{"Decimal", "42", 42},
    ReadCase{"LeadingZeros", "007", 7},
    ReadCase{"LeadingBlanks", "  3", 3},
    ReadCase{"TrailingBlank", "3 ", kRejected},
    ReadCase{"BlankOnly", " ", kRejected},
    ReadCase{"Empty", "", kRejected},
    ReadCase{"Minus", "-7", -7},
    ReadCase{"Plus", "+7", 7},
    ReadCase{"BlankAfterSign", "- 7", kRejected},
    ReadCase{"TwoSigns", "--7", kRejected},
    ReadCase{"SignOnly", "-", kRejected},
    ReadCase{"LeadingTab", "\t7", kRejected},
    ReadCase{"LetterAfterDigits", "12a", kRejected},
    ReadCase{"PunctuationFirst", "!5", kRejected},
    ReadCase{"DollarHexUpper", "$1F", 31},
    ReadCase{"DollarHexLower", "$1f", 31},
    ReadCase{"XHexLower", "x1f", 31},
    ReadCase{"XHexUpper", "X1F", 31},
    ReadCase{"ZeroXHexLower", "0x1f", 31},
    ReadCase{"ZeroXHexUpper", "0X1F", 31},
    ReadCase{"MinusDollarHex", "-$1F", -31},
    ReadCase{"BlankPlusZeroXHex", " +0x10", 16},
    ReadCase{"DollarOnly", "$", kRejected},
    ReadCase{"ZeroXOnly", "0x", kRejected},
    ReadCase{"DollarNonHexDigit", "$G", kRejected},
    ReadCase{"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
    ReadCase{"HexTopBitIsMinimum", "$80000000", INT32_MIN},
    ReadCase{"HexNineDigitsLeadingZero", "$000000001", 1},
    ReadCase{"HexBeyond32Bits", "$100000000", kRejected},
    ReadCase{"Maximum", "2147483647", INT32_MAX},
    ReadCase{"AboveMaximum", "2147483648", kRejected},
    ReadCase{"Minimum", "-2147483648", INT32_MIN},
    ReadCase{"BelowMinimum", "-2147483649", kRejected},
    ReadCase{"TwentyDigits", "99999999999999999999", kRejected}),
    [](const testing::TestParamInfo<ReadCase>& read_case) { return std::string(read_case.param.name); });

TEST(IntegerWrittenForm, DigitsWithMinusOnly) {
    EXPECT_EQ(runtime::int_to_str(0), "0");
    EXPECT_EQ(runtime::int_to_str(-7), "-7");
    // The minimum has no positive counterpart in 32 bits, so writing it by negating first would
    // fail.
    EXPECT_EQ(runtime::int_to_str(INT32_MIN), "-2147483648");
    EXPECT_EQ(runtime::int_to_str(INT32_MAX), "2147483647");
}

TEST(IntegerReadForm, FailureQuotesTheTextUnchanged) {
    // " 4 " is rejected for its trailing blank, and the message must quote both blanks, not a
    // trimmed text.
    const struct { const char* text; const char* message; } cases[] = {
        {"12a", "'12a' is not a valid integer value"},
        {"", "'' is not a valid integer value"},
        {" 4 ", "' 4 ' is not a valid integer value"},
        {"\xCC\xE5\xF7", "'Меч' is not a valid integer value"},  // Windows-1251 text
    };
    for (const auto& c : cases) {
        try {
            runtime::str_to_int(c.text);
            // Reached only when nothing was thrown; unlike FAIL it does not leave the test, so the
            // remaining rows still run.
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
