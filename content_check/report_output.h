#pragma once
// A report as the checker prints it: one line per diagnostic in the form
// compilers use, FILE:LINE[:FIELD]: error|warning: message, then a
// summary line; or one JSON object for tools.

#include "report.h"

#include <ostream>
#include <string>

namespace content_check {

enum class Language { Russian, English };
enum class OutputFormat { Text, Json };

const std::string& in_language(const TText& text, Language language);

void write_report(std::ostream& out, const TReport& report, OutputFormat format, Language language);

}  // namespace content_check
