/*
 * Decides whether a save may replace a file. A file marked as loaded passes without a look at the
 * disk; otherwise its present content is read, by a rule that depends on its kind. The check
 * methods turn a positive answer into ERefused.
 */
#include "save_guard.h"

#include "runtime/code_page.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/text_file.h"

namespace table_files {

namespace {

[[noreturn]] void refuse(const std::string& file_name) {
    throw runtime::ERefused("Сохранение отменено: файл " + runtime::ansi_to_utf8(file_name) +
                            " содержит данные, которые ещё не загружены полностью, и они были бы "
                            "потеряны. Сначала загрузите файл без ошибок.");
}

bool table_file_holds_records(const std::string& file_name) {
    if (!runtime::file_exists(file_name)) return false;
    runtime::TextFileReader file(file_name);
    const auto count = runtime::try_str_to_int(file.read_line());
    // The order matters: *count is read only when the line was an integer. A count of 0 with more
    // lines after it still counts as data.
    return !count || *count > 0 || !file.at_end();
}

bool file_holds_text(const std::string& file_name) {
    if (!runtime::file_exists(file_name)) return false;
    runtime::TextFileReader file(file_name);
    // Stops at the first line with text, so a file of blank lines alone may be replaced.
    while (!file.at_end())
        if (!file.read_line().empty()) return true;
    return false;
}

}  // namespace

bool TSaveGuard::would_lose_data(const std::string& file_name, FileKind kind) const {
    if (is_loaded(file_name)) return false;
    return kind == FileKind::RecordTable ? table_file_holds_records(file_name) : file_holds_text(file_name);
}

void TSaveGuard::check_table_file(const std::string& file_name) const {
    if (would_lose_data(file_name, FileKind::RecordTable)) refuse(file_name);
}

void TSaveGuard::check_names_file(const std::string& file_name) const {
    if (would_lose_data(file_name, FileKind::Lines)) refuse(file_name);
}

}  // namespace table_files
