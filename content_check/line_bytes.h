#pragma once
// The bytes of a file line that a read drops or that no character stands
// for: a byte 26 (the text of the line ends there), a CR that does not end
// the line (dropped), and 0x98, which Windows-1251 leaves unmapped; in a
// name, also another control character, which a name should not hold.

#include "report.h"

#include <string>
#include <string_view>

namespace content_check {

enum class TextKind {
    Numbers,  // a line of codes or values: an unmapped byte fails its value anyway
    Names,    // a line of text for the user to read
};

// Reports each such byte of the raw line (without its LF) at its line.
void check_line_bytes(TReport& report, const std::string& file, int line, std::string_view raw_line,
                      TextKind kind);

}  // namespace content_check
