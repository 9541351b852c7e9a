/*
 * Prints a finished report in one language, either as lines for a person or as one JSON object.
 * write_report picks the writer, and both walk the diagnostics in their stored order, so any
 * sorting has to come before. The 8-bit file names are turned into UTF-8 on the way out, while the
 * messages are UTF-8 already.
 */
#include "report_output.h"

#include "runtime/code_page.h"

#include <cstdio>

namespace content_check {

namespace {

const char* severity_name(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            // An escape is six characters, and with the terminating zero it takes 7 of the 8
            // bytes.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            // Bytes from 0x80 up pass unchanged, so the text must be UTF-8 by now; write_json
            // converts the file name before it calls this.
            out += c;
        }
    }
    return out + "\"";
}

std::string summary(const TReport& report, Language language) {
    if (language == Language::English)
        return "content_check: " + num(report.files_checked) + " files checked, " + num(report.errors()) +
               " errors, " + num(report.warnings()) + " warnings";
    return "content_check: проверено файлов: " + num(report.files_checked) + ", ошибок: " + num(report.errors()) +
           ", предупреждений: " + num(report.warnings());
}

void write_text(std::ostream& out, const TReport& report, Language language) {
    for (const TDiagnostic& d : report.diagnostics()) {
        out << visible_text(d.file) << ':' << d.line;
        // A diagnostic about a whole line prints as FILE:LINE alone here, while the JSON form
        // still writes its field as 0.
        if (d.field != 0) out << ':' << d.field;
        out << ": " << severity_name(d.severity) << ": " << in_language(d.message, language) << '\n';
    }
    out << summary(report, language) << '\n';
}

void write_json(std::ostream& out, const TReport& report, Language language) {
    out << "{\"files_checked\":" << report.files_checked << ",\"errors\":" << report.errors()
        << ",\"warnings\":" << report.warnings() << ",\"diagnostics\":[";
    // Empty before the first object and a comma from then on, so an empty list gives [] and no
    // comma trails.
    const char* separator = "";
    for (const TDiagnostic& d : report.diagnostics()) {
        out << separator << "{\"file\":" << json_string(runtime::ansi_to_utf8(d.file)) << ",\"line\":" << d.line
            << ",\"field\":" << d.field << ",\"severity\":\"" << severity_name(d.severity)
            << "\",\"message\":" << json_string(in_language(d.message, language)) << '}';
        separator = ",";
    }
    out << "]}\n";
}

}  // namespace

const std::string& in_language(const TText& text, Language language) {
    return language == Language::English ? text.en : text.ru;
}

void write_report(std::ostream& out, const TReport& report, OutputFormat format, Language language) {
    if (format == OutputFormat::Json) write_json(out, report, language);
    else write_text(out, report, language);
}

}  // namespace content_check
