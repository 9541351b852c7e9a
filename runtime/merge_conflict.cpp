/*
 * Finds unfinished git merges by running a small state machine over the lines of a text, and words
 * the refusal of a file that holds one. A conflict counts only once its closing mark is reached,
 * so a stray mark or a lone row of equals signs is not reported.
 */
#include "merge_conflict.h"

#include "exceptions.h"
#include "file_messages.h"

#include <algorithm>

namespace runtime {

namespace {

// At least seven of the mark's character, then nothing or a blank and a
// label: "<<<<<<<", "<<<<<<< ours". (git makes the marks longer in the
// merges it makes of merges.)
bool is_labelled_mark(std::string_view line, char mark) {
    constexpr std::size_t kShortest = 7;
    std::size_t length = 0;
    while (length < line.size() && line[length] == mark) ++length;
    // "<<<<<<<ours" is no mark: a label needs the blank before it.
    return length >= kShortest && (length == line.size() || line[length] == ' ');
}

bool is_parting_mark(std::string_view line) {
    // Unlike the other two marks this one may carry no label, so a single other character rules
    // the line out.
    return line.size() >= 7 && line.find_first_not_of('=') == std::string_view::npos;
}

}  // namespace

std::vector<int> merge_conflict_lines(std::string_view content) {
    enum class Seen { Nothing, Opening, Parting };
    std::vector<int> found;
    Seen seen = Seen::Nothing;
    int opening_line = 0;
    int line_number = 0;
    for (std::size_t start = 0; start < content.size();) {
        // A last line without a line break ends at the text's size; start then lies beyond it and
        // the loop stops.
        const std::size_t end = std::min(content.find('\n', start), content.size());
        std::string_view line = content.substr(start, end - start);
        // With Windows line ends the carriage return would otherwise keep "=======" from being
        // recognised.
        if (line.ends_with('\r')) line.remove_suffix(1);
        start = end + 1;
        ++line_number;
        if (is_labelled_mark(line, '<')) {
            seen = Seen::Opening;
            opening_line = line_number;
        } else if (seen == Seen::Opening && is_parting_mark(line)) {
            seen = Seen::Parting;
        } else if (seen == Seen::Parting && is_labelled_mark(line, '>')) {
            found.push_back(opening_line);
            seen = Seen::Nothing;
        }
    }
    return found;
}

std::optional<int> first_merge_conflict_line(std::string_view content) {
    const std::vector<int> lines = merge_conflict_lines(content);
    if (lines.empty()) return std::nullopt;
    return lines.front();
}

void refuse_merge_conflict(const std::string& file_name, int line) {
    throw ERefused("Файл " + quoted_file_list({file_name}) +
                   " не прочитан: в нём осталось незавершённое слияние git, две версии сразу.\n"
                   "В папке «" +
                   working_folder() + "», строка " + std::to_string(line) +
                   ": метка конфликта «<<<<<<<». Оставьте между метками нужные строки, уберите метки "
                   "и загрузите снова.");
}

}  // namespace runtime
