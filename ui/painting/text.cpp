/*
 * Converts between the widgets' QString and 8-bit or UTF-8 texts, leaving the code page itself to
 * the runtime's encoder and decoder. Encoding can fail: try_to_ansi hands that back as an empty
 * result, while the two to_ansi functions raise ERefused with a message for the user that names
 * the character.
 */
#include "text.h"

#include "runtime/code_page.h"
#include "runtime/exceptions.h"

namespace ui {

namespace {

// The view points into the QString's own buffer, so it must not outlive the text or a change to
// it; the callers use it within one expression.
std::u16string_view utf16_of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

QString describe_character(char32_t character) {
    const QString shown = QString::fromUcs4(&character, 1);
    // Pads to at least four digits: E4 becomes 00E4, while a longer code such as 1F600 stays
    // whole.
    const QString code = QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, u'0');
    return QStringLiteral("«%1» (U+%2)").arg(shown, code);
}

QString to_qstring(std::string_view ansi) {
    const std::u16string text = runtime::decode_ansi(ansi);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<QString> list_entries(std::span<const char* const> utf8_texts) {
    std::vector<QString> entries;
    entries.reserve(utf8_texts.size());
    for (const char* text : utf8_texts) entries.push_back(QString::fromUtf8(text));
    return entries;
}

std::vector<QString> list_entries(std::span<const std::string> utf8_texts) {
    std::vector<QString> entries;
    entries.reserve(utf8_texts.size());
    for (const std::string& text : utf8_texts) entries.push_back(QString::fromStdString(text));
    return entries;
}

std::optional<std::string> try_to_ansi(const QString& text, char32_t* unmappable) {
    return runtime::encode_ansi(utf16_of(text), unmappable);
}

std::string to_ansi(const QString& text) {
    char32_t unmappable = 0;
    // The character is filled in only when encoding fails, so it is read only past this line.
    if (auto bytes = runtime::encode_ansi(utf16_of(text), &unmappable)) return std::move(*bytes);
    throw runtime::ERefused(QStringLiteral("Символ %1 нельзя записать в файл: кодировка "
                                           "Windows-1251 его не содержит. Замените его и "
                                           "сохраните снова.")
                                .arg(describe_character(unmappable))
                                .toStdString());
}

std::string to_ansi_for_reading(const QString& text) {
    char32_t unmappable = 0;
    if (auto bytes = runtime::encode_ansi(utf16_of(text), &unmappable)) return std::move(*bytes);
    // Both values go in through one arg call, so a "%2" typed by the user is not taken for a place
    // to fill.
    throw runtime::ERefused(QStringLiteral("Файл не прочитан: в «%1» есть символ %2, которого нет в кодировке "
                                           "Windows-1251, поэтому файла с таким именем быть не может. "
                                           "Исправьте текст и загрузите снова.")
                                .arg(text, describe_character(unmappable))
                                .toStdString());
}

}  // namespace ui
