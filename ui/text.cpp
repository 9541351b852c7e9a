/*
 * Converts between Windows-1251 bytes and QString by way of UTF-16, leaving the code page to
 * decode_ansi and encode_ansi. When encoding fails, to_ansi throws an error that shows the
 * character and its code.
 */
#include "text.h"

#include "runtime/code_page.h"
#include "runtime/exceptions.h"

namespace ui {

QString to_qstring(std::string_view ansi) {
    const std::u16string text = runtime::decode_ansi(ansi);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_ansi(const QString& text) {
    // Borrows the buffer of text without copying it, so it is valid only while text is unchanged.
    const std::u16string_view utf16(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    char32_t unmappable = 0;
    if (auto bytes = runtime::encode_ansi(utf16, &unmappable)) return std::move(*bytes);
    const QString shown = QString::fromUcs4(&unmappable, 1);
    // Pads to at least four digits: 0xE9 becomes 00E9, while 0x1F600 keeps its five.
    const QString code = QString::number(static_cast<uint>(unmappable), 16).toUpper().rightJustified(4, u'0');
    throw runtime::ERefused(QStringLiteral("Символ «%1» (U+%2) нельзя записать в файл: кодировка "
                                           "Windows-1251 его не содержит. Замените его и "
                                           "сохраните снова.")
                                .arg(shown, code)
                                .toStdString());
}

}  // namespace ui
