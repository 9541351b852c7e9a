#pragma once
// A report as the checker prints it: one line per diagnostic in the form
// compilers use, FILE:LINE[:FIELD]: error|warning: message, then a
// summary line; or one JSON object for tools.

#include "report.h"

#include <ostream>
#include <string>
#include <string_view>

namespace content_check {

enum class Language { Russian, English };
enum class OutputFormat { Text, Json };

const std::string& in_language(const TText& text, Language language);

// The summary line begins with the program's name, as it was started.
void write_report(std::ostream& out, const TReport& report, OutputFormat format, Language language,
                  const std::string& program = "content_check");

// A UTF-8 text as a JSON string, quotes included.
std::string json_string(std::string_view text);

}  // namespace content_check
