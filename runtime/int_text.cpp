/*
 * Converts between 32-bit integers and their text. try_str_to_int skips blanks, takes one sign and
 * chooses parse_hex or parse_decimal by the prefix; both get only the digits and the sign, and
 * give nothing for text they reject. str_to_int wraps it and turns that empty result into
 * EConvertError.
 */
#include "int_text.h"

#include "code_page.h"
#include "exceptions.h"

namespace runtime {

std::string int_to_str(std::int32_t value) { return std::to_string(value); }

namespace {

int hex_digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Two's complement negation of a 32-bit pattern, without signed overflow.
std::int32_t negate_pattern(std::uint32_t pattern) {
    // Done on unsigned values, where wrapping is defined: 0x1F becomes 0xFFFFFFE1, which is -31,
    // and 0x80000000 becomes itself.
    return static_cast<std::int32_t>(~pattern + 1u);
}

std::optional<std::int32_t> parse_hex(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    std::uint32_t pattern = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = hex_digit_value(c);
        if (d < 0) return std::nullopt;
        // Counting starts at the first digit that is not zero, so "000000001" has one significant
        // digit and passes, while "100000000" has nine and is rejected. The limit of eight means
        // the shift below loses no set bits.
        if (significant > 0 || d != 0) ++significant;
        if (significant > 8) return std::nullopt;
        pattern = (pattern << 4) | static_cast<std::uint32_t>(d);
    }
    return negative ? negate_pattern(pattern) : static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> parse_decimal(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    // The negative side reaches one further, so "-2147483648" is read and "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checked after each digit, not at the end: the 64-bit magnitude stays small however long
        // the text is, and cannot overflow.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> try_str_to_int(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // When only blanks or a sign were given, pos equals the size and rest is empty; no prefix
    // matches and parse_decimal rejects it. A second sign or a blank after the sign also ends
    // there as a character that is no digit.
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        return parse_hex(rest.substr(1), negative);
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return parse_hex(rest.substr(2), negative);
    return parse_decimal(rest, negative);
}

std::string not_an_integer_message(std::string_view utf8_text) {
    std::string message = "'";
    message.append(utf8_text);
    message.append("' is not a valid integer value");
    return message;
}

std::int32_t str_to_int(std::string_view text) {
    if (const auto value = try_str_to_int(text)) return *value;
    // Parsing works on the raw bytes; the text is converted to UTF-8 only here, for the message.
    throw EConvertError(not_an_integer_message(ansi_to_utf8(text)));
}

}  // namespace runtime
