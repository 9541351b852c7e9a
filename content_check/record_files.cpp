/*
 * Turns a count line and the record lines after it into lists of values, and reports on the way
 * what a loading program would refuse, skip or drop. check_table_file drives the work:
 * scan_record_file walks the lines and hands each one that is not skipped to a callback, which
 * parses it with read_record_values. Findings go into the caller's TReport, while the return
 * values tell what could be read. A refused count ends the scan before a record line is read; a
 * bad record line leaves just that record without values, and the scan goes on.
 */
#include "record_files.h"

#include "git/conflict_report.h"
#include "line_bytes.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/text_file.h"
#include "table_files/record_line.h"
#include "table_files/table_file.h"

namespace content_check {

namespace {

bool holds_text(std::string_view text) { return !text.empty(); }

}  // namespace

// The pointer leads into records, so it must not be used after that vector is resized or the
// content is gone.
const std::vector<std::int32_t>* TTableContent::record(int r) const {
    // The r < 1 test is what stops 0, whose index r - 1 would wrap round to the largest size_t.
    if (r < 1 || static_cast<std::size_t>(r) > records.size()) return nullptr;
    const auto& values = records[static_cast<std::size_t>(r - 1)];
    return values ? &*values : nullptr;
}

std::optional<std::int32_t> scan_record_file(
    TReport& report, const std::string& file, int capacity,
    const std::function<void(int record, int line, std::string_view text)>& on_record) {
    // An optional lets the reader be built inside the try and still be used after it.
    std::optional<runtime::TextFileReader> reader;
    try {
        reader.emplace(file, runtime::ConflictMarks::Read);
    } catch (const runtime::Exception& failure) {
        report.unreadable(file, failure.what());
        return std::nullopt;
    }
    // Conflict marks would otherwise be taken for a count or for records, so such a file is given
    // up before its first line is parsed.
    if (report_merge_conflicts(report, file, reader->content())) return std::nullopt;
    const std::string_view count_raw = reader->read_raw_line();
    check_line_bytes(report, file, 1, count_raw, TextKind::Numbers);
    const std::string count_text = runtime::line_text(count_raw);
    const std::optional<std::int32_t> count = runtime::try_str_to_int(count_text);
    if (!count) {
        report.error(file, 1, 0,
                     {"число записей " + quoted(count_text) + " не целое число: программа не загрузит файл",
                      "the record count " + quoted(count_text) + " is not an integer: the program refuses the file"});
        return std::nullopt;
    }
    // Both ends are allowed: with a capacity of 100, counts 0 and 100 pass, and -1 and 101 are
    // refused.
    if (*count < 0 || *count > capacity) {
        report.error(file, 1, 0,
                     {"число записей " + num(*count) + " вне пределов от 0 до " + num(capacity) +
                          ": программа не загрузит файл",
                      "the record count " + num(*count) + " lies outside 0 to " + num(capacity) +
                          ": the program refuses the file"});
        return std::nullopt;
    }
    for (int record = 1; record <= *count; ++record) {
        const int line = TTableContent::line_of(record);
        // With a count of 5 and lines for 3 records, this is met at record 4: the message names 3
        // records present and 4 to 5 as unread, and one report covers them all.
        if (reader->at_end()) {
            report.error(file, 1, 0,
                         {"файл кончается после " + num(record - 1) + " записей, а число записей " + num(*count) +
                              ": записи с " + num(record) + " по " + num(*count) + " не читаются",
                          "the file ends after " + num(record - 1) + " records, but the count is " + num(*count) +
                              ": records " + num(record) + " to " + num(*count) + " are not read"});
            break;
        }
        const std::string_view raw = reader->read_raw_line();
        check_line_bytes(report, file, line, raw, TextKind::Numbers);
        const std::string text = runtime::line_text(raw);
        if (table_files::is_skipped_line(text, record)) {
            report.error(file, line, 0,
                         {"в позиции " + num(record) + " строки записи " + num(record) +
                              " стоит \"!\": программа пропускает эту строку",
                          "the line of record " + num(record) + " holds \"!\" at position " + num(record) +
                              ": the program skips the line"});
            // The skipped line still uses up its record number, so later records keep their places
            // and the caller sees a gap in the numbers.
            continue;
        }
        on_record(record, line, text);
    }
    // With a count of 3 the first line looked at is 5. Empty lines pass, and the first line with
    // text is reported once for all that follow. After an early end of the file the loop does
    // nothing.
    for (int line = TTableContent::line_of(*count) + 1; !reader->at_end(); ++line) {
        if (!holds_text(runtime::line_text(reader->read_raw_line()))) continue;
        report.error(file, line, 0,
                     {"строки после последней записи (" + num(*count) + ") не читаются",
                      "the lines after the last record (" + num(*count) + ") are not read"});
        break;
    }
    return count;
}

std::optional<std::vector<std::int32_t>> read_record_values(TReport& report, const std::string& file, int line,
                                                            std::string_view text, int width,
                                                            int fields_written) {
    if (text.empty()) {
        report.error(file, line, 0,
                     {"строка записи пуста: запись сохранит то, что в ней было",
                      "the record's line is empty: the record keeps what it held"});
        return std::nullopt;
    }
    std::vector<std::int32_t> values;
    bool failed = false;
    bool unsaved_told = false;
    const std::string_view tail = table_files::for_each_field_text(text, [&](std::string_view field_text) {
        // Each accepted value is stored before the next call, so the number stored plus one is the
        // field at hand, counted from 1.
        const int field = static_cast<int>(values.size()) + 1;
        if (field > width) {
            report.error(file, line, field,
                         {"значения с " + num(field) + "-го не читаются: в записи " + num(width) + " полей",
                          "the values from field " + num(field) + " on are not read: a record has " + num(width) +
                              " fields"});
            // With a width of 3, the fourth value of "1,2,3,4," ends the walk here, and the three
            // values before it are still returned below.
            failed = true;
            return false;
        }
        const std::optional<std::int32_t> value = runtime::try_str_to_int(field_text);
        if (!value) {
            report.error(file, line, field,
                         {quoted(field_text) + " не целое число: программа прервёт загрузку здесь",
                          quoted(field_text) + " is not an integer: the program stops loading here"});
            failed = true;
            return false;
        }
        // A 0 loses nothing when it is not saved, and the flag keeps the warning to the first such
        // value of the line.
        if (field > fields_written && *value != 0 && !unsaved_told) {
            unsaved_told = true;
            report.warning(file, line, field,
                           {"значение " + num(*value) + " поля " + num(field) +
                                " читается, но при сохранении не пишется и пропадёт",
                            "the value " + num(*value) + " of field " + num(field) +
                                " is read but never saved, and will be lost"});
        }
        values.push_back(*value);
        return true;
    });
    // A walk that was stopped has reported its reason already, so its remaining text is not
    // reported again.
    if (!failed && !tail.empty()) {
        const int field = static_cast<int>(values.size()) + 1;
        report.error(file, line, field,
                     {"текст " + quoted(tail) + " после последней запятой не читается",
                      "the text " + quoted(tail) + " after the last comma is not read"});
    }
    if (failed) {
        // A value beyond the width is not read, and the record keeps the
        // values before it; a value that is not an integer stops the load.
        if (static_cast<int>(values.size()) >= width) return values;
        // Fewer values than the width means that a non-integer stopped the walk, since the other
        // stop needs a full record.
        return std::nullopt;
    }
    return values;
}

TTableContent check_table_file(TReport& report, const TTableShape& shape) {
    TTableContent content;
    if (!runtime::file_exists(shape.file)) return content;
    // Counted before the read, so a file that is then refused is among the checked ones too.
    ++report.files_checked;
    const auto count = scan_record_file(report, shape.file, shape.capacity, [&](int record, int line,
                                                                                std::string_view text) {
        // Growing to the record's own number fills gaps with empty entries: if record 2 was
        // skipped, record 3 finds a size of 1, the resize adds [1] and [2], and back() is [2].
        content.records.resize(static_cast<std::size_t>(record));
        content.records.back() = read_record_values(report, shape.file, line, text, shape.width, shape.fields_written);
    });
    if (!count) return content;
    content.readable = true;
    content.count = *count;
    // Skipped or absent records at the end caused no callback; this adds their empty entries, so
    // that the size equals the count.
    content.records.resize(static_cast<std::size_t>(*count));
    return content;
}

}  // namespace content_check
