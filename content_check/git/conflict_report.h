#pragma once
// A file that git left with its conflict marks, as the check reports it:
// one error at each opening mark. Such a file holds two versions at once,
// so nothing else of it is checked.

#include "content_check/report.h"

#include <string>
#include <string_view>

namespace content_check {

// Reports each conflict of the file's bytes; true when there was one.
bool report_merge_conflicts(TReport& report, const std::string& file, std::string_view content);

}  // namespace content_check
