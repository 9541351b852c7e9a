/*
 * Reads a name list into lines numbered from 1; a number outside the list gives an empty text.
 * Lines after `read` are kept too, so that first_text_after can find text there, but their bytes
 * are not checked.
 */
#include "name_files.h"

#include "git/conflict_report.h"
#include "line_bytes.h"
#include "runtime/exceptions.h"
#include "runtime/text_file.h"

namespace content_check {

const std::string& TNameLines::line(int k) const {
    // Static because line() returns a reference, which must outlive the call.
    static const std::string kEmpty;
    if (k < 1 || k > size()) return kEmpty;
    return lines[static_cast<std::size_t>(k - 1)];
}

int TNameLines::first_text_after(int read) const {
    for (int k = read + 1; k <= size(); ++k)
        if (!line(k).empty()) return k;
    return 0;
}

TNameLines read_name_file(TReport& report, const std::string& file, int read) {
    TNameLines names;
    if (!runtime::file_exists(file)) return names;
    ++report.files_checked;
    try {
        runtime::TextFileReader reader(file, runtime::ConflictMarks::Read);
        if (report_merge_conflicts(report, file, reader.content())) return names;
        for (int k = 1; !reader.at_end(); ++k) {
            const std::string_view raw = reader.read_raw_line();
            if (k <= read) check_line_bytes(report, file, k, raw, TextKind::Names);
            names.lines.push_back(runtime::line_text(raw));
        }
    } catch (const runtime::Exception& failure) {
        report.unreadable(file, failure.what());
        return names;
    }
    // Set last: a missing, conflicted or unreadable file leaves it false, even if some lines were
    // already taken.
    names.present = true;
    return names;
}

}  // namespace content_check
