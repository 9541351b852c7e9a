/*
 * Collects diagnostics and prepares the texts they show. error and warning each append one entry
 * and raise one counter, so the two counts add up to the number of entries, and unreadable goes
 * through error to keep it so. Sorting reorders the entries and leaves the counts alone. The text
 * helpers turn a file's 8-bit bytes into UTF-8 that is fit to print, quoted being visible_text
 * with a length limit and quotes.
 */
#include "report.h"

#include "runtime/code_page.h"

#include <algorithm>
#include <tuple>

namespace content_check {

void TReport::error(const std::string& file, int line, int field, TText message) {
    diagnostics_.push_back({file, line, field, Severity::Error, std::move(message)});
    ++errors_;
}

void TReport::warning(const std::string& file, int line, int field, TText message) {
    diagnostics_.push_back({file, line, field, Severity::Warning, std::move(message)});
    ++warnings_;
}

void TReport::unreadable(const std::string& file, const std::string& failure) {
    error(file, 1, 0, {"файл не читается: " + failure, "the file cannot be read: " + failure});
    unreadable_.push_back(file);
}

bool TReport::could_not_read(const std::string& file) const {
    return std::find(unreadable_.begin(), unreadable_.end(), file) != unreadable_.end();
}

void TReport::sort(const std::vector<std::string>& file_order) {
    // A file missing from file_order ranks as file_order.size(), behind every listed one. Several
    // such files share that rank, so their entries are ordered by line and field alone.
    const auto rank = [&](const std::string& file) {
        return std::find(file_order.begin(), file_order.end(), file) - file_order.begin();
    };
    std::stable_sort(diagnostics_.begin(), diagnostics_.end(), [&](const TDiagnostic& a, const TDiagnostic& b) {
        return std::tuple(rank(a.file), a.line, a.field) < std::tuple(rank(b.file), b.line, b.field);
    });
}

std::string num(long long value) { return std::to_string(value); }

std::string visible_text(std::string_view ansi_text) {
    // A control character of a file would act on the terminal or the log
    // that shows the report: each is shown as its visible mark instead.
    std::string shown;
    for (const char c : ansi_text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            // Byte 0x1B gives U+241B, which the next three lines write as E2 90 9B, the three-byte
            // UTF-8 form for this range.
            const char32_t mark = byte == 0x7F ? U'\u2421' : U'\u2400' + byte;
            shown += static_cast<char>(0xE0 | (mark >> 12));
            shown += static_cast<char>(0x80 | ((mark >> 6) & 0x3F));
            shown += static_cast<char>(0x80 | (mark & 0x3F));
        } else {
            shown += runtime::ansi_to_utf8(std::string_view(&c, 1));
        }
    }
    return shown;
}

std::string quoted(std::string_view ansi_text) {
    // A byte of the code page is one character.
    constexpr std::size_t kQuotedCharacters = 80;
    if (ansi_text.size() <= kQuotedCharacters) return "\"" + visible_text(ansi_text) + "\"";
    // The cut comes before the conversion, while a character is still one byte, so it cannot split
    // a UTF-8 sequence.
    return "\"" + visible_text(ansi_text.substr(0, kQuotedCharacters)) + "\u2026\"";
}

}  // namespace content_check
