#pragma once
// Windows-1251, the 8-bit code page of every text in the programs' files.
//
// Every byte has a character: 0x00-0x7F are ASCII, 0x98 (which the code
// page leaves undefined) stands for U+0098, so any byte string decodes and
// encodes back to the same bytes.

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

std::u16string decode_ansi(std::string_view bytes);

// The bytes of a text, or nothing when a character has no byte; then
// *unmappable (when given) receives the first such character.
std::optional<std::string> encode_ansi(std::u16string_view text,
                                       char32_t* unmappable = nullptr);

// Windows-1251 bytes as UTF-8, for messages.
std::string ansi_to_utf8(std::string_view bytes);

// UTF-8 text (our own source literals) as Windows-1251 bytes; characters
// without a byte become '?'.
std::string utf8_to_ansi(std::string_view utf8);

}  // namespace runtime
