/*
 * Reads one layer file into a grid and reports what stops a read or is left out of it.
 * check_map_layer opens the file and hands each of the first 30 lines to check_line_bytes and then
 * to check_map_line, which fills the cells of that row. A bad cell ends its own line but not the
 * check, so one run tells the faults of all the rows; an unreadable file, a merge conflict or a
 * missing line ends it at once. Text beyond the 30 cells or 30 lines is reported but does not
 * withhold the grid.
 */
#include "map_layers.h"

#include "git/conflict_report.h"
#include "line_bytes.h"
#include "runtime/exceptions.h"
#include "runtime/int_text.h"
#include "runtime/text_file.h"

namespace content_check {

namespace {

constexpr int kSide = content::TMapGrid::kSide;

// Checks the cells of line y into the grid; false when the reader stops
// on this line.
bool check_map_line(TReport& report, const std::string& file, int y, std::string_view text, std::size_t code_width,
                    content::TMapGrid& grid) {
    for (int x = 1; x <= kSide; ++x) {
        const std::string_view cell = content::map_cell_text(text, code_width, x);
        // An empty cell means that the line ended too early: 30 characters are needed at width 1,
        // 60 at width 2.
        if (cell.empty()) {
            report.error(file, y, x,
                         {"в строке " + num(static_cast<long long>(text.size())) + " символов, а нужно " +
                              num(static_cast<long long>(code_width) * kSide) + ": чтение карты прервётся здесь",
                          "the line holds " + num(static_cast<long long>(text.size())) + " characters, not " +
                              num(static_cast<long long>(code_width) * kSide) + ": reading the map stops here"});
            return false;
        }
        const auto code = runtime::try_str_to_int(cell);
        if (!code) {
            report.error(file, y, x,
                         {"клетка " + quoted(cell) + " не число: чтение карты прервётся здесь",
                          "the cell " + quoted(cell) + " is not a number: reading the map stops here"});
            return false;
        }
        grid.at(x, y) = *code;
    }
    // Reached only when all 30 cells are numbers. The report points at cell 31, and the line still
    // counts as read.
    if (text.size() > code_width * kSide)
        report.error(file, y, kSide + 1,
                     {"символы после 30-й клетки не читаются", "the characters after cell 30 are not read"});
    return true;
}

}  // namespace

std::optional<content::TMapGrid> check_map_layer(TReport& report, const std::string& file,
                                                   std::size_t code_width) {
    // Counted before the file is opened, so one that cannot be read is counted too.
    ++report.files_checked;
    // An optional, because the reader is built inside the try but used after it.
    std::optional<runtime::TextFileReader> reader;
    try {
        reader.emplace(file, runtime::ConflictMarks::Read);
    } catch (const runtime::Exception& failure) {
        report.unreadable(file, failure.what());
        return std::nullopt;
    }
    // Comes before the cells are read, so that the lines of a conflict are not reported as bad
    // cells as well.
    if (report_merge_conflicts(report, file, reader->content())) return std::nullopt;
    content::TMapGrid grid;
    bool whole = true;
    for (int y = 1; y <= kSide; ++y) {
        // For a file of 12 lines this holds at y = 13, and the message says that it ends after 12.
        if (reader->at_end()) {
            report.error(file, y, 0,
                         {"файл кончается после " + num(y - 1) + " строк, а в карте их 30: чтение прервётся здесь",
                          "the file ends after " + num(y - 1) + " lines, but a map has 30: reading stops here"});
            return std::nullopt;
        }
        const std::string_view raw = reader->read_raw_line();
        check_line_bytes(report, file, y, raw, TextKind::Numbers);
        if (!check_map_line(report, file, y, runtime::line_text(raw), code_width, grid)) whole = false;
    }
    // Empty lines at the end are let pass; the first one with text is reported and ends the
    // search, so there is one report however many follow.
    for (int line = kSide + 1; !reader->at_end(); ++line) {
        if (runtime::line_text(reader->read_raw_line()).empty()) continue;
        report.error(file, line, 0,
                     {"строки после 30-й не читаются", "the lines after the 30th are not read"});
        break;
    }
    if (!whole) return std::nullopt;
    return grid;
}

}  // namespace content_check
