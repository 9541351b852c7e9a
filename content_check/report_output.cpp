/*
 * Prints a report as text or as JSON. write_report picks the writer by the format, and both
 * writers take the diagnostics in the order the report holds them, so any sorting has to be done
 * before. Messages follow the chosen language through in_language, while the severity word stays
 * English in both. The program's name reaches only the text form, in its summary line.
 */
#include "report_output.h"

#include "runtime/code_page.h"

#include <cstdio>

namespace content_check {

namespace {

const char* severity_name(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }

// "1 error", "2 errors".
std::string counted(int count, const char* one, const char* many) {
    return num(count) + " " + (count == 1 ? one : many);
}

std::string summary(const TReport& report, Language language, const std::string& program) {
    if (language == Language::English)
        return program + ": " + counted(report.files_checked, "file checked", "files checked") + ", " +
               counted(report.errors(), "error", "errors") + ", " + counted(report.warnings(), "warning", "warnings");
    // The numbers follow their labels here, so no Russian plural form has to be chosen.
    return program + ": проверено файлов: " + num(report.files_checked) + ", ошибок: " + num(report.errors()) +
           ", предупреждений: " + num(report.warnings());
}

void write_text(std::ostream& out, const TReport& report, Language language, const std::string& program) {
    for (const TDiagnostic& d : report.diagnostics()) {
        out << visible_text(d.file) << ':' << d.line;
        // Field 0 stands for the whole line and is left out of the text; the JSON form writes it
        // as 0.
        if (d.field != 0) out << ':' << d.field;
        out << ": " << severity_name(d.severity) << ": " << in_language(d.message, language) << '\n';
    }
    out << summary(report, language, program) << '\n';
}

void write_json(std::ostream& out, const TReport& report, Language language) {
    out << "{\"files_checked\":" << report.files_checked << ",\"errors\":" << report.errors()
        << ",\"warnings\":" << report.warnings() << ",\"diagnostics\":[";
    // Empty before the first object and a comma from then on, so the array has no trailing comma
    // and a report without diagnostics gives [].
    const char* separator = "";
    for (const TDiagnostic& d : report.diagnostics()) {
        // Unlike the text form, the name keeps its control characters: json_string escapes them,
        // so a tool can read back the name as it is.
        out << separator << "{\"file\":" << json_string(runtime::ansi_to_utf8(d.file)) << ",\"line\":" << d.line
            << ",\"field\":" << d.field << ",\"severity\":\"" << severity_name(d.severity)
            << "\",\"message\":" << json_string(in_language(d.message, language)) << '}';
        separator = ",";
    }
    out << "]}\n";
}

}  // namespace

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and pass the test for less
        // than 0x20; as unsigned it is copied, which keeps UTF-8 sequences whole.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

const std::string& in_language(const TText& text, Language language) {
    return language == Language::English ? text.en : text.ru;
}

void write_report(std::ostream& out, const TReport& report, OutputFormat format, Language language,
                  const std::string& program) {
    if (format == OutputFormat::Json) write_json(out, report, language);
    else write_text(out, report, language, program);
}

}  // namespace content_check
