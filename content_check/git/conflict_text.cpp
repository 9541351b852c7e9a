/*
 * Holds a merge as a run of segments, joins them into one text, and splits a written text back
 * into lines.
 */
#include "conflict_text.h"

#include "runtime/text_file.h"

namespace content_check::git {

TSegment agreed(std::vector<std::string> lines) { return {std::move(lines), {}, false}; }

TSegment disputed(std::vector<std::string> ours, std::vector<std::string> theirs) {
    return {std::move(ours), std::move(theirs), true};
}

std::string text_with_marks(const std::vector<TSegment>& segments) {
    runtime::TextFileBuilder file;
    const auto write_all = [&](const std::vector<std::string>& lines) {
        for (const std::string& line : lines) file.write_line(line);
    };
    for (const TSegment& segment : segments) {
        if (!segment.conflict) {
            // Agreed lines are kept in ours alone, so theirs is not looked at.
            write_all(segment.ours);
            continue;
        }
        file.write_line("<<<<<<< ours");
        write_all(segment.ours);
        file.write_line("=======");
        write_all(segment.theirs);
        file.write_line(">>>>>>> theirs");
    }
    return file.take();
}

std::vector<std::string> written_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // A last line without CR LF runs to the end of the text: "a\r\nb" gives a and b, "a\r\n"
        // gives only a, and an empty text gives no lines.
        const std::size_t end = std::min(text.find("\r\n", at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

}  // namespace content_check::git
