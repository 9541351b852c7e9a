#pragma once
// Conversion between the programs' 8-bit texts (Windows-1251 bytes) and
// the text the widgets show.

#include <QString>

#include <string>
#include <string_view>

namespace ui {

QString to_qstring(std::string_view ansi);

// The bytes of a typed text; a character that Windows-1251 cannot hold
// raises ERefused with a message naming it.
std::string to_ansi(const QString& text);

}  // namespace ui
