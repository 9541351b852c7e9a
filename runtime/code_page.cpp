/*
 * Converts text between Windows-1251 bytes and UTF-16 or UTF-8, one character at a time.
 * decode_byte and encode_char are inverse maps between a byte and its Unicode character, and the
 * public functions loop over them. A character without a byte is handled in two ways: encode_ansi
 * gives up and returns nothing, while utf8_to_ansi writes '?' and goes on.
 */
#include "code_page.h"

#include <array>
#include <cstdint>

namespace runtime {

namespace {

// Characters of bytes 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F.
constexpr std::array<char16_t, 64> kHighHalf = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u20AC', u'\u2030', u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F',
    u'\u0452', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C', u'\u045B', u'\u045F',
    u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407',
    u'\u00B0', u'\u00B1', u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u0451', u'\u2116', u'\u0454', u'\u00BB', u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

char16_t decode_byte(unsigned char b) {
    if (b < 0x80) return b;
    if (b >= 0xC0) return static_cast<char16_t>(0x0410 + (b - 0xC0));
    // The returns above leave 0x80 to 0xBF, so the index stays within 0 to 63: byte 0x88 reads
    // entry 8, U+20AC.
    return kHighHalf[static_cast<std::size_t>(b - 0x80)];
}

std::optional<unsigned char> encode_char(char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    // U+0401 and U+0451 lie outside the contiguous block and are found here: U+0451 is entry 56,
    // so its byte is 0x80 + 56 = 0xB8.
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
        if (kHighHalf[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+0416 becomes 0xC0 | 0x10 and 0x80 | 0x16, the bytes D0 96.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos], advancing pos; a broken
// sequence gives U+FFFD for its first byte.
char32_t next_utf8(std::string_view text, std::size_t& pos) {
    // pos must be below text.size() on entry. At least this one byte is consumed, so a loop over
    // the text always ends.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) return lead;
    if ((lead & 0xE0) == 0xC0) { extra = 1; c = lead & 0x1Fu; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; c = lead & 0x0Fu; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; c = lead & 0x07u; }
    else return U'\uFFFD';
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size()) return U'\uFFFD';
        const auto b = static_cast<unsigned char>(text[pos]);
        // pos stays on a byte that does not continue the sequence, so that byte is decoded next as
        // a lead: D0 41 gives U+FFFD, then 'A'.
        if ((b & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (b & 0x3Fu);
        ++pos;
    }
    return c;
}

}  // namespace

std::u16string decode_ansi(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (char b : bytes) text += decode_byte(static_cast<unsigned char>(b));
    return text;
}

std::optional<std::string> encode_ansi(std::u16string_view text, char32_t* unmappable) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const char32_t low = text[i + 1];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. No such character has a
                // byte, but joining the halves lets unmappable receive the whole character. A
                // surrogate without its partner stays as it is and fails in encode_char.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        const auto b = encode_char(c);
        if (!b) {
            if (unmappable) *unmappable = c;
            return std::nullopt;
        }
        bytes += static_cast<char>(*b);
    }
    return bytes;
}

std::string ansi_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char b : bytes) append_utf8(out, decode_byte(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8_to_ansi(std::string_view utf8) {
    std::string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto b = encode_char(next_utf8(utf8, pos));
        // A broken sequence arrives as U+FFFD, which has no byte, and so becomes '?' too.
        out += b ? static_cast<char>(*b) : '?';
    }
    return out;
}

}  // namespace runtime
