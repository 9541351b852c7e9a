/*
 * Turns the lines that runtime::merge_conflict_lines finds into errors of the report and tells the
 * caller whether there were any.
 */
#include "conflict_report.h"

#include "runtime/merge_conflict.h"

namespace content_check {

bool report_merge_conflicts(TReport& report, const std::string& file, std::string_view content) {
    const std::vector<int> lines = runtime::merge_conflict_lines(content);
    for (const int line : lines)
        report.error(file, line, 0,
                     {"конфликт слияния: между метками git «<<<<<<<» и «>>>>>>>» две версии; программы не "
                      "прочитают файл, пока конфликт не разрешён",
                      "merge conflict: two versions between git's marks <<<<<<< and >>>>>>>; the programs read "
                      "no such file until the conflict is resolved"});
    // An empty list means that no error was added, so the caller can go on to the file's other
    // checks.
    return !lines.empty();
}

}  // namespace content_check
