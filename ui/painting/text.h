#pragma once
// Conversion between the programs' 8-bit texts (Windows-1251 bytes) and
// the text the widgets show.

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

QString to_qstring(std::string_view ansi);

// The entries of a list built into a program, from its UTF-8 texts.
std::vector<QString> list_entries(std::span<const char* const> utf8_texts);
std::vector<QString> list_entries(std::span<const std::string> utf8_texts);

// The bytes of a typed text that is to be written; a character that
// Windows-1251 cannot hold raises ERefused with a message naming it.
std::string to_ansi(const QString& text);

// The bytes of a typed text that names what is to be read (a map number);
// a character that Windows-1251 cannot hold raises ERefused with a message
// saying that no file of the folder can bear that name.
std::string to_ansi_for_reading(const QString& text);

// The bytes, or nothing when a character has none; then *unmappable (when
// given) receives the first such character.
std::optional<std::string> try_to_ansi(const QString& text, char32_t* unmappable = nullptr);

// A character for a message: «ä» (U+00E4).
QString describe_character(char32_t character);

}  // namespace ui
